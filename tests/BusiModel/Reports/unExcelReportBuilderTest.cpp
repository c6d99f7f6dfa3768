/*
 * Builds small spreadsheets from a band layout and fake rows, then reads the saved file back to
 * see what was printed. A layout row names its band in column A, and its other cells hold text or
 * fields starting with [!. The builder writes the title, walks the view's rows with heads and feet
 * at group changes, and fills fields from the row or through OnGetValue. Only the finished file is
 * examined, so copying, filling and saving are tested together.
 */
#include "BusiModel/Reports/unExcelReportBuilder.h"

#include "BusiModel/Reports/ExcelReportScene.h"
#include "Platform/Core/kvldDateTime.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::LayoutBook;
using kvld::test::TFakeView;
using kvld::test::TTempFolder;
using kvld::test::WriteLayout;

namespace {

struct TBuildScene {
    TTempFolder Folder;
    TExcelReportBuilder Builder;
    TFakeView View;

    // Handlers, view rows and dynamic columns have to be set before this call, because the report
    // is filled and saved inside it.
    TXlsxSheet Build(const TXlsxBook& Layout, std::uint8_t Flags = TExcelReport::kOutputBook)
    {
        const fs::path layout = WriteLayout(Layout, Folder.Path() / "layout.xlsx");
        const fs::path target = Folder.Path() / "out.xlsx";
        Builder.Build(View, layout, false, Flags, target);
        return ReadXlsxBook(target).Sheets.at(0);
    }
};

// Starts at column B because column A holds the band names in the layout and is empty in the
// output. Rows and columns count from 1.
std::vector<std::string> ColumnB(const TXlsxSheet& Sheet)
{
    std::vector<std::string> texts;
    for (int row = 1; row <= Sheet.LastRow(); ++row)
        texts.push_back(Sheet.Text(row, 2));
    return texts;
}

} // namespace

TEST(ExcelReportBuilder, WithoutGroupHeadsTitleOneDataBandPerRowAndSummaryAreWritten)
{
    TBuildScene scene;
    for (const char* name : {"KZ1", "KZ2", "KL1"})
        scene.View.Row({{"Name", TVariant(name)}});
    int asked = 0;
    // The comma counts the call and then returns false. The count stays 0, so without group heads
    // the filter's answer has no effect on the rows.
    scene.Builder.OnFilterRow = [&](IThunderDataView&, int) { return ++asked, false; };
    const TXlsxSheet out = scene.Build(LayoutBook({{"Title", "构件表"}, {"Data", "[!Name"}, {"Summary", "合计"}}));
    EXPECT_EQ(ColumnB(out), (std::vector<std::string>{"构件表", "KZ1", "KZ2", "KL1", "合计"}));
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(out.Text(2, 1), "");
}

TEST(ExcelReportBuilder, AFloorKeyOfLevelOnePrintsHeadsBeforeRowsOneAndThreeAndItsFootBeforeRowThreeAndAtTheEnd)
{
    TBuildScene scene;
    for (const auto& [floor, name] : {std::pair{"1", "r1"}, std::pair{"1", "r2"}, std::pair{"2", "r3"}})
        scene.View.Row({{"FloorName", TVariant(floor)}, {"Name", TVariant(name)}});
    // The handler compares bare names, without [! or the _CGroup1 suffix. Row is checked for null
    // before it is dereferenced, and the reference cast would throw for a row that is not an
    // IObjOperate.
    scene.Builder.OnGetValue = [](const std::string& Name, TVariant& Value, int, TObject* Row) {
        if (Name == "FloorName" && Row)
            dynamic_cast<IObjOperate&>(*Row).GetProp(Name, Value);
        if (Name == "Foot")
            Value = TVariant("小计");
    };
    // The floors run 1, 1, 2. When 1 turns to 2 the foot closes the old group before the new head
    // is printed; the last group has no following row to close it, so its foot comes at the end.
    const TXlsxSheet out = scene.Build(LayoutBook(
        {{"Title", "T"}, {"GroupHead", "[!FloorName_CGroup1"}, {"Data", "[!Name"}, {"GroupFoot1", "[!Foot"}}));
    EXPECT_EQ(ColumnB(out), (std::vector<std::string>{"T", "1", "r1", "r2", "小计", "2", "r3", "小计"}));
}

TEST(ExcelReportBuilder, AGroupFootWithoutFieldsBreaksThePageBeforeEachNewGroup)
{
    TBuildScene scene;
    for (const auto& [floor, name] : {std::pair{"1", "r1"}, std::pair{"1", "r2"}, std::pair{"2", "r3"}})
        scene.View.Row({{"FloorName", TVariant(floor)}, {"Name", TVariant(name)}});
    const TXlsxSheet out =
        scene.Build(LayoutBook({{"Title", "T"}, {"GroupHead", "[!FloorName"}, {"Data", "[!Name"}, {"GroupFoot", "——"}}),
                    TExcelReport::kOutputBook | TExcelReport::kFootBreak);
    EXPECT_EQ(ColumnB(out), (std::vector<std::string>{"T", "1", "r1", "r2", "2", "r3"}));
    // The last group's foot breaks after the last row, outside the print area.
    EXPECT_EQ(out.RowBreaks, (std::vector<int>{5, 7}));
}

TEST(ExcelReportBuilder, TheSystemDateIsFilledWithoutAnyRow)
{
    TBuildScene scene;
    const TXlsxSheet out = scene.Build(LayoutBook({{"Title", "日期： [!SysDate"}, {"Data", "[!Name"}}));
    EXPECT_EQ(ColumnB(out), (std::vector<std::string>{"日期： " + DateTimeToStr(Date())}));
}

TEST(ExcelReportBuilder, ADynamicFieldAsksForItsBaseNameWithItsOutputColumn)
{
    TBuildScene scene;
    scene.View.Row({{"Name", TVariant("KZ1")}});
    // Handed over by address, so it has to live until Build returns. Two headers turn the single
    // _Dyn column C into columns C and D.
    const TDynamicColumns columns{{"8", {}}, {"12", {}}};
    scene.Builder.SetDynamicColumns(&columns);
    std::vector<std::pair<std::string, int>> asked;
    scene.Builder.OnGetValue = [&](const std::string& Name, TVariant& Value, int Column, TObject*) {
        asked.emplace_back(Name, Column);
        // A value made from the column shows which call filled which cell: 3 * 10 = 30 in C and 4
        // * 10 = 40 in D.
        if (Name == "Weight")
            Value = TVariant(Column * 10.0);
    };
    const TXlsxSheet out =
        scene.Build(LayoutBook({{"Title", "构件", "[!Diameter_Dyn"}, {"Data", "[!Name", "[!Weight_Dyn"}}));
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair<std::string, int>{"Weight", 4}), asked.end());
    EXPECT_EQ(out.Text(1, 4), "12");
    EXPECT_EQ(out.Text(2, 3), "30");
    EXPECT_EQ(out.Text(2, 4), "40");
}
