/*
 * Writes a workbook to disk and reads it back to check that cells, styles and page setup survive,
 * then checks how reading and writing fail. Cells refer to styles by an index into the book's
 * style table, so a style is registered in the book before a cell can use it.
 */
#include "BusiModel/Reports/kvldXlsxFile.h"

#include "Platform/Core/kvldErrors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::TTempFolder;

TEST(XlsxFile, AWorkbookReadsBackAsItWasWritten)
{
    TXlsxBook book;
    TXlsxStyle bold;
    bold.FontSize = 16;
    bold.Bold = true;
    bold.HAlign = TXlsxStyle::Centre;
    bold.VAlign = TXlsxStyle::Middle;
    bold.Wrap = true;
    bold.Border = true;
    TXlsxStyle number;
    number.NumberFormat = "0.000";
    const int boldStyle = book.StyleIndex(bold), numberStyle = book.StyleIndex(number);
    TXlsxSheet& first = book.AddSheet("钢筋明细表");
    first.At(1, 2) = {TVariant("钢筋明细表"), boldStyle};
    first.At(2, 2) = {TVariant(12.5), numberStyle};
    // Column 28 is AB (26 + 2), the case in which a column needs two letters.
    first.At(2, 28) = {TVariant("AB列"), 0};
    // Row 1, columns 2 to 6, starting at the title cell.
    first.Merge({1, 2, 1, 6});
    first.RowHeights[1] = 30;
    first.ColumnWidths[2] = 22;
    first.HideColumn(1);
    first.RowBreaks = {10, 20};
    // Filled by position: a field added or moved in the page type would shift these values.
    first.Page = {9, true, 0.394, 0.394, 0.394, 0.394, 0.1, 0.18, "&R第&P页 共&N页", "&C复核人：", "B1:AB40", "$1:$3", false};
    book.AddSheet("第二张").At(1, 1).Value = TVariant("x");
    TTempFolder folder;
    const fs::path file = folder.Path() / "book.xlsx";
    WriteXlsxBook(book, file);

    const TXlsxBook read = ReadXlsxBook(file);
    ASSERT_EQ(read.Sheets.size(), 2u);
    const TXlsxSheet& sheet = read.Sheets[0];
    EXPECT_EQ(sheet.Name, "钢筋明细表");
    EXPECT_EQ(read.Sheets[1].Name, "第二张");
    EXPECT_EQ(sheet.Text(1, 2), "钢筋明细表");
    // Looked up through the table of the book that was read. The index itself is not compared with
    // boldStyle, only the style it leads to.
    EXPECT_EQ(read.Styles.at(static_cast<std::size_t>(sheet.Cell(1, 2)->Style)), bold);
    EXPECT_TRUE(sheet.Cell(2, 2)->Value.IsNumeric());
    EXPECT_EQ(read.Styles.at(static_cast<std::size_t>(sheet.Cell(2, 2)->Style)).NumberFormat, "0.000");
    EXPECT_EQ(sheet.Text(2, 28), "AB列");
    EXPECT_EQ(sheet.Merges, (std::vector<TXlsxRange>{{1, 2, 1, 6}}));
    EXPECT_EQ(sheet.RowHeight(1), 30);
    EXPECT_EQ(sheet.ColumnWidth(2), 22);
    EXPECT_TRUE(sheet.ColumnHidden(1));
    EXPECT_EQ(sheet.RowBreaks, (std::vector<int>{10, 20}));
    EXPECT_TRUE(sheet.Page.Landscape);
    EXPECT_EQ(sheet.Page.Header, "&R第&P页 共&N页");
    EXPECT_EQ(sheet.Page.Footer, "&C复核人：");
    EXPECT_DOUBLE_EQ(sheet.Page.FooterMargin, 0.18);
    EXPECT_EQ(sheet.Page.PrintArea, "B1:AB40");
    EXPECT_EQ(sheet.Page.PrintTitleRows, "$1:$3");
}

TEST(XlsxFile, AFileThatIsNoWorkbookIsRefusedWithItsNameAndAFailedWriteKeepsTheOldFile)
{
    TTempFolder folder;
    const fs::path file = folder.Path() / "坏.xlsx";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the read.
    std::ofstream(file) << "no zip";
    // Caught by hand because the message is checked as well: it has to name the file.
    try {
        ReadXlsxBook(file);
        FAIL() << "read";
    } catch (const EReadError& Error) {
        EXPECT_EQ(std::string(Error.what()), "无法读取Excel文件:" + file.string());
    }
    TXlsxBook book;
    book.AddSheet("a/b?"); // a name no workbook may hold
    EXPECT_THROW(WriteXlsxBook(book, file), EWriteError);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "no zip");
    // The folder holds the old file and nothing else, so the failed write left no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}
