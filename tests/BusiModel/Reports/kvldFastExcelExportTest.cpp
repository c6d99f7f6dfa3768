/*
 * Runs the fast Excel export over a fake list of reports and reads the written workbooks back. A
 * fake host owns the list entries with their views, the export asks it for the shown, checked or
 * listed ones, and a recording notifier keeps the messages shown to the user. The scene joins
 * these with a temporary folder and a connected store. Most tests make one FastExport call and
 * then check the messages, the files in the folder and the cells. The others call single steps,
 * such as building the dynamic columns or asking for one sheet value, and for these they set the
 * current report name or group themselves where it matters.
 */
#include "BusiModel/Reports/kvldFastExcelExport.h"

#include "BusiModel/Reports/ExcelReportScene.h"
#include "BusiModel/Reports/unCaExcelFilesExAndImport.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::TFakeView;
using kvld::test::TTempFolder;

namespace {

// Plays the list of reports the export walks. Loading an entry only selects it, and CurrentView
// then answers with that entry's view, so what the export reads depends on the last LoadEntry.
class TFakeHost : public TFastExportHost {
public:
    struct TEntry {
        std::string Text;
        bool Checked = false;
        TFakeView View;
    };

    // Entries are held by pointer, so the reference returned here, and that of its View, stays
    // valid when later entries make the vector grow.
    TEntry& Entry(std::string Text, bool Checked = false)
    {
        FEntries.push_back(std::make_unique<TEntry>());
        FEntries.back()->Text = std::move(Text);
        FEntries.back()->Checked = Checked;
        return *FEntries.back();
    }

    int EntryCount() override { return static_cast<int>(FEntries.size()); }
    std::string EntryText(int Index) override { return FEntries[static_cast<std::size_t>(Index)]->Text; }
    bool EntryChecked(int Index) override { return FEntries[static_cast<std::size_t>(Index)]->Checked; }
    int SelectedEntry() override { return FSelected; }
    bool LoadEntry(int Index) override
    {
        FSelected = Index;
        return true;
    }
    IThunderDataView* CurrentView() override
    {
        // The emptiness test comes first because FSelected starts at 0, which would index past the
        // end of an empty list.
        return FEntries.empty() || FNoData ? nullptr : &FEntries[static_cast<std::size_t>(FSelected)]->View;
    }
    bool FirstPageLandscape() override { return false; }
    TVariant AdapterValue(const std::string& Name) override { return TVariant(Name == "ProjectName" ? "办公楼" : ""); }
    // Keeps the calls in order, so a test can see the export switched off first and on again at
    // the end.
    void SetExportEnabled(bool Enabled) override { FEnabled.push_back(Enabled); }

    std::vector<bool> FEnabled;
    bool FNoData = false; // a report whose build fails

private:
    std::vector<std::unique_ptr<TEntry>> FEntries;
    int FSelected = 0;
};

// The member order matters: Messages exists before SetNotifier gets its address, and Host and
// Store exist before Export is made from them. The destructor's body puts the previous notifier
// back before any member is destroyed, so no notifier stays set that points into a dead scene.
struct TExportScene {
    TTempFolder Folder;
    TRecordingNotifier Messages;
    INotifier* Previous = SetNotifier(&Messages);
    TFakeHost Host;
    TCaExcelFilesExAndImport Store;
    TFastExcelExport Export{Host, Store};

    TExportScene()
    {
        Store.Folder = KVLD_BUILD_LIBRARY_ROOT;
        Store.Connect();
    }
    ~TExportScene() { SetNotifier(Previous); }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& message : Messages.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

// Gives each column as one text: its plain text if it has no headers, otherwise the first two
// headers joined by a comma, as in "A,16". A column with headers must therefore have at least two.
std::vector<std::string> Headers(const TDynamicColumns& Columns)
{
    std::vector<std::string> texts;
    for (const TDynamicColumn& column : Columns)
        texts.push_back(column.Headers.empty() ? column.Text : column.Headers[0] + "," + column.Headers[1]);
    return texts;
}

} // namespace

TEST(FastExcelExport, DiametersAndPlantingPairsOrderTheDynamicColumns)
{
    TExportScene scene;
    TFakeView view;
    // The 8 given twice must make one column, and the order must be by number: sorted as texts,
    // "12" and "25" would come before "8".
    for (double diameter : {25.0, 8.0, 12.0, 8.0})
        view.Row({}).Child({{"SteelDiameter", TVariant(diameter)}});
    scene.Export.CurrentReportName = "01.钢筋统计汇总表";
    scene.Export.BuildDynamicColumns(view);
    EXPECT_EQ(Headers(scene.Export.DynamicColumns()), (std::vector<std::string>{"8", "12", "25"}));
    // No column 10 exists, so this refusal is not that of a duplicate.
    EXPECT_FALSE(scene.Export.InsertDiameter("Φ10"));

    TFakeView planting;
    // The pairs sort by level first and by diameter within the level: A,16 comes before B,8
    // although 16 is the larger, and B,8 before B,12.
    for (const auto& [level, diameter] : {std::pair{"B", 12.0}, std::pair{"A", 16.0}, std::pair{"B", 8.0}})
        planting.Row({}).Child({{"SteelLevel", TVariant(level)}}).Child({{"SteelDiameter", TVariant(diameter)}});
    scene.Export.CurrentReportName = "05.植筋楼层构件类型级别直径汇总表";
    // A second scene starts without columns, so the expected ones come from the planting view
    // alone.
    TExportScene fresh;
    fresh.Export.CurrentReportName = scene.Export.CurrentReportName;
    fresh.Export.BuildDynamicColumns(planting);
    EXPECT_EQ(Headers(fresh.Export.DynamicColumns()), (std::vector<std::string>{"A,16", "B,8", "B,12"}));
    // The pair B,8 is already a column, and a second one is refused.
    EXPECT_FALSE(fresh.Export.InsertLevelDiameter("B", "8"));
}

TEST(FastExcelExport, TheShownSteelSummaryFillsItsLayoutWithOneColumnPerDiameter)
{
    TExportScene scene;
    // The list shows the group in brackets before the report's name. Only the name after the
    // brackets becomes the name of the sheet.
    auto& row = scene.Host.Entry("【钢筋汇总表】01.钢筋统计汇总表")
                    .View.Row({{"DisplayName", TVariant("柱")}, {"SteelLevel", TVariant("A")},
                               {"SumWeight", TVariant(1.5)}});
    row.Child({{"SteelDiameter", TVariant(12.0)}, {"SteelWeight", TVariant(1.0)}});
    row.Child({{"SteelDiameter", TVariant(8.0)}, {"SteelWeight", TVariant(0.5)}});
    // Scope 0 exports the shown entry, 1 the checked ones and 2 the whole list.
    scene.Export.FastExport(0, scene.Folder.Path(), false, false, TFastExcelExport::kOneWorkbook, "汇总");
    EXPECT_EQ(scene.Texts(), std::vector<std::string>{"报表已成功导出！"});
    EXPECT_EQ(scene.Host.FEnabled, (std::vector<bool>{false, true}));
    const TXlsxSheet sheet = ReadXlsxBook(scene.Folder.Path() / "汇总.xlsx").Sheets.at(0);
    EXPECT_EQ(sheet.Name, "01.钢筋统计汇总表");
    EXPECT_EQ(sheet.Text(2, 3), "办公楼");
    EXPECT_EQ(sheet.Text(3, 5), "8");
    EXPECT_EQ(sheet.Text(3, 6), "12");
    const std::vector<std::string> data{sheet.Text(4, 2), sheet.Text(4, 3), sheet.Text(4, 4), sheet.Text(4, 5),
                                        sheet.Text(4, 6)};
    // The children came as 12 and then 8, but each weight stands under its own diameter: 0.5 in
    // column 5 under "8", and 1 in column 6 under "12". Column 4 holds the row's SumWeight.
    EXPECT_EQ(data, (std::vector<std::string>{"柱", "A", "1.5", "0.5", "1"}));
    EXPECT_EQ(sheet.Page.Footer, "&C第&P页 共&N页");
    // The three heading rows repeat on each printed page; the data begins in row 4.
    EXPECT_EQ(sheet.Page.PrintTitleRows, "$1:$3");
}

// An export that fails half-way leaves the file of the last export of that
// name as it was, whichever road it took, and no scratch file beside it.
TEST(FastExcelExport, AFailedExportKeepsThePreviousFile)
{
    struct TCase {
        int Scope;
        std::uint8_t Workbooks;
        const char* File;
    };
    // The cases cover the three scopes with one workbook, and the list with a workbook per report.
    // The last file takes the report's name instead of the name passed to FastExport.
    for (const TCase& c : {TCase{0, TFastExcelExport::kOneWorkbook, "汇总.xlsx"},
                           TCase{2, TFastExcelExport::kOneWorkbook, "汇总.xlsx"},
                           TCase{1, TFastExcelExport::kOneWorkbook, "汇总.xlsx"},
                           TCase{2, TFastExcelExport::kOwnWorkbooks, "01.钢筋统计汇总表.xlsx"}}) {
        TExportScene scene;
        // Checked, so that scope 1 finds it too and really tries the export.
        scene.Host.Entry("【钢筋汇总表】01.钢筋统计汇总表", true);
        // CurrentView now answers null, which makes the export fail after it has begun.
        scene.Host.FNoData = true;
        const fs::path previous = scene.Folder.Write(c.File, "the last export");
        scene.Export.FastExport(c.Scope, scene.Folder.Path(), false, true, c.Workbooks, "汇总");
        EXPECT_EQ(TTempFolder::Read(previous), "the last export") << c.Scope << " " << int(c.Workbooks);
        // The one file counted is the earlier export itself, so any scratch file left behind would
        // make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(scene.Folder.Path()), fs::directory_iterator()), 1)
            << c.Scope << " " << int(c.Workbooks);
        const std::vector<std::string> told = scene.Texts();
        // Only the success message is ruled out; what else the export tells about the failure is
        // left open.
        EXPECT_EQ(std::count(told.begin(), told.end(), "报表已成功导出！"), 0);
    }
}

TEST(FastExcelExport, TwoReportsOfOneRunIntoOneWorkbookEachNumberTheirRowsFromOne)
{
    TExportScene scene;
    for (const char* entry : {"【钢筋明细表】钢筋明细表", "【钢筋明细表】钢筋形状统计明细表"}) {
        TFakeView& view = scene.Host.Entry(entry).View;
        view.Row({{"Level", TVariant("A")}});
        view.Row({{"Level", TVariant("B")}});
    }
    scene.Export.FastExport(2, scene.Folder.Path(), false, false, TFastExcelExport::kOneWorkbook, "工程");
    EXPECT_EQ(scene.Texts(), std::vector<std::string>{"报表已成功导出！"});
    const TXlsxBook book = ReadXlsxBook(scene.Folder.Path() / "工程.xlsx");
    ASSERT_EQ(book.Sheets.size(), 2u);
    for (const TXlsxSheet& sheet : book.Sheets) {
        // Column 2 holds the row number. If the count ran on from the first report, the second
        // sheet would begin with 3 instead of 1.
        EXPECT_EQ(sheet.Text(4, 2), "1") << sheet.Name;
        EXPECT_EQ(sheet.Text(5, 2), "2") << sheet.Name;
    }
    EXPECT_EQ(book.Sheets[1].Name, "钢筋形状统计明细表");
    // The layout copies were the export's scratch files.
    EXPECT_EQ(std::distance(fs::directory_iterator(scene.Folder.Path()), fs::directory_iterator()), 1);
}

// A run over the list names the reports without a layout in the one message
// that ends it, whether or not another report went out.
TEST(FastExcelExport, ARunOverTheListNamesTheReportsWithoutALayoutInOneMessage)
{
    // With a layout among the reports the message starts with the success line and the left out
    // names follow it. Without one it is the names alone, and no workbook may appear.
    for (const bool withLayout : {true, false}) {
        TExportScene scene;
        if (withLayout)
            scene.Host.Entry("【钢筋明细表】钢筋明细表").View.Row({{"Level", TVariant("A")}});
        for (const char* entry : {"【自定义】甲表", "【自定义】乙表"})
            scene.Host.Entry(entry).View.Row({});
        scene.Export.FastExport(2, scene.Folder.Path(), false, false, TFastExcelExport::kOneWorkbook, "工程");
        const std::string leftOut = "以下报表还没有导出样式，未导出：\r\n甲表\r\n乙表";
        EXPECT_EQ(scene.Texts(), std::vector<std::string>{withLayout ? "报表已成功导出！\r\n" + leftOut : leftOut});
        EXPECT_EQ(fs::exists(scene.Folder.Path() / "工程.xlsx"), withLayout);
    }
}

TEST(FastExcelExport, AJointTotalOfZeroLeavesTheCellEmpty)
{
    // A count of 0 must show as an empty text rather than "0", while 3 shows as "3" without
    // decimals.
    for (const auto& [count, shown] : {std::pair{0.0, ""}, std::pair{3.0, "3"}}) {
        TExportScene scene;
        TFakeView& view = scene.Host.Entry("【钢筋汇总表】02.钢筋接头汇总表").View;
        auto& row = view.Row({{"JointType", TVariant("绑扎")}, {"FloorName", TVariant("首层")}});
        row.Child({{"SteelDiameter", TVariant(12.0)}, {"SteelJointCount", TVariant(count)}});
        scene.Export.CurrentReportName = "02.钢筋接头汇总表";
        scene.Export.BuildDynamicColumns(view);
        // The row's joint type and floor are asked for first, so the total is asked for a row
        // whose leading fields have been read.
        for (const char* field : {"JointType", "FloorName"}) {
            TVariant value;
            scene.Export.SheetValue(field, value, -1, &row);
        }
        TVariant total;
        scene.Export.SheetValue("Total", total, 5, &row);
        EXPECT_EQ(total.AsString(), shown) << count;
    }
}

TEST(FastExcelExport, CheckedScopeWithNothingCheckedWritesNothingAndTellsNothing)
{
    TExportScene scene;
    // Entry leaves the report unchecked by default, so scope 1 has nothing to export.
    scene.Host.Entry("【钢筋明细表】钢筋明细表").View.Row({});
    scene.Export.FastExport(1, scene.Folder.Path(), false, false, TFastExcelExport::kOneWorkbook, "工程");
    EXPECT_TRUE(fs::is_empty(scene.Folder.Path()));
    EXPECT_TRUE(scene.Messages.FMessages.empty());
    // The export is enabled again even though the run did nothing.
    EXPECT_EQ(scene.Host.FEnabled, (std::vector<bool>{false, true}));
}

TEST(FastExcelExport, QuantityReportsEndTheirPrintAreaOneRowShortAndOtherRowsWeighNothing)
{
    TExportScene scene;
    scene.Export.CurrentGroup = "工程量计算";
    // Only the row number of the area's end drops by one. The second case has a column of two
    // letters, which must stay whole: AB40 becomes AB39.
    for (const auto& [area, shortened] : {std::pair{"B1:H40", "B1:H39"}, std::pair{"B1:AB40", "B1:AB39"}}) {
        TXlsxPageSetup page;
        page.PrintArea = area;
        scene.Export.SheetSetup(page);
        EXPECT_EQ(page.PrintArea, shortened);
        EXPECT_EQ(page.Footer, "&L主管：&C复核人：&R计算：" + std::string(18, ' '));
        EXPECT_EQ(page.Header, "&R第&P页 共&N页");
    }
    scene.Host.Entry("【钢筋明细表】钢筋明细表").View.Row({{"TotalWeight", TVariant(2000.0)}});
    TVariant weight;
    // The view does hold a total of 2000, but the value is asked for without a row, and the answer
    // must then be 0.
    scene.Export.SheetValue("PRJTOTALWEIGHT", weight, -1, nullptr);
    EXPECT_EQ(weight.AsDouble(), 0);
}
