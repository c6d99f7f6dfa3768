/*
 * Drives a report step by step and inspects its template, its output sheet or the saved file.
 * Opening prepares the template, including the columns added for dynamic headers, so the settings
 * come before it. A band is then copied first and its fields filled next, because the field text
 * to be replaced arrives with the copy. Page setup follows the last band, and saving ends the run.
 */
#include "BusiModel/Reports/unExcelReport.h"

#include "BusiModel/Reports/ExcelReportScene.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kvld;
namespace fs = std::filesystem;
using kvld::test::LayoutBook;
using kvld::test::TTempFolder;
using kvld::test::WriteLayout;

namespace {

struct TOpened {
    TTempFolder Folder;
    TExcelReport Report;

    TOpened(const TXlsxBook& Layout, std::uint8_t Flags, const TDynamicColumns* Columns = nullptr,
            std::string SheetName = "报表")
    {
        // Flags, sheet name and columns are set before Open; one test reads the widened template
        // right after construction, so Open has to find them in place. Columns is kept as a
        // pointer and must outlive its use by the report.
        Report.SetFlags(Flags);
        Report.SheetName = std::move(SheetName);
        Report.DynamicColumns = Columns;
        Report.Open(WriteLayout(Layout, Folder.Path() / "layout.xlsx"), true);
    }
    const TXlsxSheet& Out() const { return *Report.OutputSheet(); }
};

} // namespace

TEST(ExcelReport, APairOfDataRowsMergedInColumnCIsNeverSplitAcrossPages)
{
    TXlsxBook layout = LayoutBook({{"Title", "钢筋表"}, {"Data", "[!Name", "[!Weight"}, {"Data", "[!Note"}});
    // Rows 2 to 3 of column 3: the two Data rows are joined in column C and form the pair that has
    // to stay on one page.
    layout.Sheets[0].Merge({2, 3, 3, 3});
    // Thirty pairs of two rows at 35 add up to 2100, enough to need several pages and so to
    // produce breaks to check.
    layout.Sheets[0].RowHeights[2] = layout.Sheets[0].RowHeights[3] = 35;
    TOpened scene(layout, TExcelReport::kOutputBook);
    EXPECT_EQ(scene.Report.MergedDataColumn(), 3);
    scene.Report.CopyBand("Title", 0);
    for (int i = 0; i < 30; ++i) {
        scene.Report.CopyBand("Data", 0);
        scene.Report.FillField("[!Weight", TVariant(i * 1.5));
    }
    scene.Report.SetupPage();
    const fs::path target = scene.Folder.Path() / "out.xlsx";
    scene.Report.Save(target);
    EXPECT_FALSE(fs::exists(scene.Folder.Path() / "layout.xlsx"));
    const TXlsxSheet saved = ReadXlsxBook(target).Sheets.at(0);
    // Pairs start at the even rows: a break anywhere else would split one.
    ASSERT_FALSE(saved.RowBreaks.empty());
    for (int row : saved.RowBreaks)
        EXPECT_EQ(row % 2, 0) << row;
    // The first pair starts at row 2 and got 0 * 1.5 = 0; the next starts at row 4.
    EXPECT_EQ(saved.Cell(2, 3)->Value.AsDouble(), 0);
    EXPECT_TRUE(saved.Cell(4, 3)->Value.IsNumeric());
    EXPECT_TRUE(saved.ColumnHidden(1));
    // One title row and 30 * 2 data rows end at row 61. The hidden column A lies outside the area.
    EXPECT_EQ(saved.Page.PrintArea, "B1:C61");
}

TEST(ExcelReport, AFieldAloneTakesTheValueItsTypeAndAFieldInTextIsReplacedInPlace)
{
    TOpened scene(LayoutBook({{"Title", "[!Weight", "重量： [!Weight", "[!weight 吨"}}), TExcelReport::kOutputBook);
    scene.Report.CopyBand("Title", 0);
    // One call fills the cells differently: a cell holding just the token takes the number itself,
    // while a token inside other text is replaced by the number's text.
    scene.Report.FillField("[!Weight", TVariant(12.5));
    EXPECT_TRUE(scene.Out().Cell(1, 2)->Value.IsNumeric());
    EXPECT_EQ(scene.Out().Text(1, 2), "12.5");
    EXPECT_EQ(scene.Out().Text(1, 3), "重量： 12.5");
    // The token is matched exactly, its replacement without regard to case.
    EXPECT_EQ(scene.Out().Text(1, 4), "[!weight 吨");
}

TEST(ExcelReport, EqualValuesOfAMergingColumnBecomeOneCellDownwards)
{
    TOpened scene(LayoutBook({{"Title", "", "名称"}, {"Data", "[!No", "[!Name_CAM"}}), TExcelReport::kOutputBook);
    scene.Report.CopyBand("Title", 0);
    // Rows 2 and 3 both receive A and become one merged cell, the text staying in the upper row
    // and the lower one emptied. B in row 4 differs and stays single.
    for (const char* name : {"A", "A", "B"}) {
        scene.Report.CopyBand("Data", 0);
        scene.Report.FillField("[!Name_CAM", TVariant(name));
    }
    const TXlsxSheet& out = scene.Out();
    ASSERT_NE(out.MergeAt(2, 3), nullptr);
    EXPECT_EQ(*out.MergeAt(2, 3), (TXlsxRange{2, 3, 3, 3}));
    EXPECT_EQ(out.Text(2, 3), "A");
    EXPECT_EQ(out.Text(3, 3), "");
    EXPECT_EQ(out.MergeAt(4, 3), nullptr);
    EXPECT_EQ(out.Text(4, 3), "B");
}

TEST(ExcelReport, OnlyACoverSheetGoesWithoutThePageNumberHeader)
{
    // In a header &R starts the right-hand section, &P is the page number and &N the page count.
    // The header margin is the same with and without a header.
    for (const auto& [sheet, header] : {std::pair{"封面", ""}, std::pair{"钢筋明细表", "&R第&P页 共&N页"}}) {
        TOpened scene(LayoutBook({{"Title", "x"}}), TExcelReport::kOutputBook, nullptr, sheet);
        scene.Report.CopyBand("Title", 0);
        scene.Report.SetupPage();
        EXPECT_EQ(scene.Out().Page.Header, header) << sheet;
        EXPECT_EQ(scene.Out().Page.HeaderMargin, 0.1);
    }
}

TEST(ExcelReport, ThreeDynamicHeadersWidenTheLayoutToThreeNumberedColumns)
{
    const TDynamicColumns columns{{"8", {}}, {"12", {}}, {"25", {}}};
    TOpened scene(LayoutBook({{"Title", "构件", "[!Diameter_Dyn"}, {"Data", "[!Name", "[!Weight_Dyn"}}),
                  TExcelReport::kOutputBook, &columns);
    const TXlsxSheet& layout = scene.Report.TemplateSheet();
    EXPECT_TRUE(scene.Report.HasDynamicColumns());
    const std::vector<std::string> headers{layout.Text(1, 3), layout.Text(1, 4), layout.Text(1, 5)};
    EXPECT_EQ(headers, (std::vector<std::string>{"8", "12", "25"}));
    // The first column keeps the field's name and the added ones get 1 and 2, so the three columns
    // have distinct tokens and can be filled separately.
    const std::vector<std::string> fields{layout.Text(2, 3), layout.Text(2, 4), layout.Text(2, 5)};
    EXPECT_EQ(fields, (std::vector<std::string>{"[!Weight_Dyn", "[!Weight_Dyn1", "[!Weight_Dyn2"}));
}

TEST(ExcelReport, TwentyCharactersInATenWideColumnAtSizeNineNeedFourLines)
{
    TXlsxBook layout = LayoutBook({{"Title", "[!Caption"}});
    TXlsxStyle small;
    small.FontSize = 9;
    layout.Sheets[0].At(1, 2).Style = layout.StyleIndex(small);
    layout.Sheets[0].ColumnWidths[2] = 10;
    TOpened scene(layout, TExcelReport::kOutputBook | TExcelReport::kWrapHeights);
    scene.Report.CopyBand("Title", 0);
    scene.Report.FillField("[!Caption", TVariant("框架柱框架柱框架柱框架柱框架柱框架柱框架")); // 20 characters
    // Four lines mean five characters a line, each taking two of the ten width units: 20 * 2 / 10
    // = 4. A height of 57 is 14.25 a line.
    EXPECT_EQ(scene.Out().RowHeight(1), 57);
}
