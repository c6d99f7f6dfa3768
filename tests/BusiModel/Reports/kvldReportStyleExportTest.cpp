/*
 * Exports prepared report pages to a workbook in the look of the report, then reads the file back.
 * The pages are built by hand from framed texts, whose positions decide the rows, columns and
 * merged cells of the sheet. A scene records the messages and the files handed to the opener, so
 * no program is started. One test covers a full export with its filter settings, the other an
 * existing file that the user chooses to keep.
 */
#include "BusiModel/Reports/kvldReportStyleExport.h"

#include "BusiModel/Reports/kvldXlsxFile.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldReportPage.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::TTempFolder;

namespace {

// The height is fixed at 6, so texts whose tops lie 6 apart, such as 20 and 26, form rows that
// touch.
TReportPrimitive Text(double Left, double Top, double Width, std::string Value)
{
    TReportPrimitive item;
    item.FBounds = {Left, Top, Width, 6};
    item.FText = std::move(Value);
    item.FFrame = true;
    return item;
}

// Two pages: a title over the table's two columns, a header row and a row.
TPreparedReport TwoPages()
{
    TPreparedReport report;
    for (const char* name : {"KZ1", "KZ2"}) {
        TReportPage& page = report.FPages.emplace_back();
        // The title runs from 10 to 90 and so covers both columns, 10 to 50 and 50 to 90. This is
        // what makes it a merged cell in the sheet.
        page.FItems = {Text(10, 10, 80, "工程量"), Text(10, 20, 40, "名称"), Text(50, 20, 40, "体积"),
                       Text(10, 26, 40, name), Text(50, 26, 40, "1.5")};
    }
    return report;
}

// Open holds a pointer to this scene and the notifier is set to its Messages, so the scene must
// stay where it was made. The destructor restores the previous notifier while Messages still
// exists.
struct TMessagesScene {
    TTempFolder Folder;
    TRecordingNotifier Messages;
    INotifier* Previous = SetNotifier(&Messages);
    std::vector<fs::path> Opened;
    TFileOpener Open = [this](const fs::path& File) { return Opened.push_back(File), true; };
    ~TMessagesScene() { SetNotifier(Previous); }
};

} // namespace

TEST(ReportStyleExport, ThePagesBecomeOneSheetWithoutBreaksAndTheFileIsOpened)
{
    TMessagesScene scene;
    TXlsExportFilter filter; // as the report manager makes it: page breaks on, nothing opened
    // The starting values are checked because the export must change them; otherwise the checks
    // after it would prove nothing.
    ASSERT_TRUE(filter.PageBreaks);
    ASSERT_FALSE(filter.OpenAfterExport);
    ASSERT_TRUE(ExportReportStyle(TwoPages(), scene.Folder.Path(), false, "工程量", scene.Open, &filter));
    const fs::path file = scene.Folder.Path() / "工程量.xlsx";
    EXPECT_EQ(filter.FileName, file);
    EXPECT_FALSE(filter.PageBreaks);
    EXPECT_FALSE(filter.EmptyLines);
    EXPECT_FALSE(filter.ShowDialog);
    EXPECT_TRUE(filter.OpenAfterExport);
    EXPECT_EQ(scene.Opened, std::vector<fs::path>{file});
    ASSERT_EQ(scene.Messages.FMessages.size(), 1u);
    EXPECT_EQ(scene.Messages.FMessages[0].FText, "报表已成功导出！");
    const TXlsxBook book = ReadXlsxBook(file);
    ASSERT_EQ(book.Sheets.size(), 1u);
    const TXlsxSheet& sheet = book.Sheets[0];
    std::vector<std::string> rows;
    for (int row = 1; row <= sheet.LastRow(); ++row)
        rows.push_back(sheet.Text(row, 1) + "|" + sheet.Text(row, 2));
    // The pages are stacked, so the second page's title and header come again as rows 4 and 5. The
    // merged title's text is in the first column and its second column reads empty.
    EXPECT_EQ(rows, (std::vector<std::string>{"工程量|", "名称|体积", "KZ1|1.5", "工程量|", "名称|体积", "KZ2|1.5"}));
    // Each range is first row, first column, last row, last column: the titles in rows 1 and 4,
    // both over columns 1 and 2.
    EXPECT_EQ(sheet.Merges, (std::vector<TXlsxRange>{{1, 1, 1, 2}, {4, 1, 4, 2}}));
    EXPECT_TRUE(sheet.RowBreaks.empty());
    // Each page gives three rows, so the second page starts at row 4.
    EXPECT_EQ(ReportStyleBook(TwoPages(), "x", true).Sheets[0].RowBreaks, std::vector<int>{4})
        << "with page breaks the second page starts a printed page";
}

TEST(ReportStyleExport, AnExistingFileTheUserKeepsIsNeitherWrittenNorOpened)
{
    TMessagesScene scene;
    const fs::path file = scene.Folder.Path() / "工程量.xlsx";
    // The temporary stream is closed at the end of this statement, so the three bytes are on disk
    // before the export looks for the file.
    std::ofstream(file) << "old";
    // The notifier will answer no to the question whether to overwrite.
    scene.Messages.FAnswer = false;
    EXPECT_FALSE(ExportReportStyle(TwoPages(), scene.Folder.Path(), false, "工程量", scene.Open));
    // Still the three bytes of "old".
    EXPECT_EQ(fs::file_size(file), 3u);
    EXPECT_TRUE(scene.Opened.empty());
    ASSERT_EQ(scene.Messages.FMessages.size(), 1u);
    EXPECT_EQ(scene.Messages.FMessages[0].FText, file.string() + "文件已存在，是否覆盖？");
}
