#include "Forms/Common/kvldExportGridToExcel.h"

#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include "support/TempFolder.h"
#include "support/XlsxReadBack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

// A grid of fixed texts: column c of row r (title row 0) shows FCells[r - 1][c];
// the tree level of row r is FLevels[r - 1].
class TTextGrid : public TThunderGrid {
public:
    std::vector<Texts> FCells;
    std::vector<int> FLevels;

    void AddColumn(const std::string& Field, const std::string& Caption, int Width)
    {
        TThunderColumn* column = Columns().Add();
        column->SetFieldName(Field);
        column->Title().SetCaption(Caption);
        column->SetWidth(Width);
    }
    std::string GetCellText(int ACol, int ARow) override
    {
        return FCells.at(static_cast<std::size_t>(ARow - 1)).at(static_cast<std::size_t>(ACol));
    }
    int GetGridRowLayer(int ARow) override
    {
        return FLevels.empty() ? 0 : FLevels.at(static_cast<std::size_t>(ARow - 1));
    }
    int GetRowCount() override { return static_cast<int>(FCells.size()) + 1; }
};

struct ExportGridToExcel : ::testing::Test {
    kvld::test::TTempFolder FDir;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::vector<std::optional<fs::path>> FChoices;
    int FAsked = 0;
    kvld::TExcelFileChooser FPreviousChooser;
    TTextGrid FGrid;

    ExportGridToExcel()
    {
        FPreviousChooser = kvld::SetExcelFileChooser([this](const std::string&) {
            const std::size_t asked = static_cast<std::size_t>(FAsked++);
            return asked < FChoices.size() ? FChoices[asked] : std::nullopt;
        });
    }
    ~ExportGridToExcel() override
    {
        kvld::SetExcelFileChooser(FPreviousChooser);
        kvld::SetNotifier(FPrevious);
    }

    int Export(bool Indent, bool Numbers, const Texts* Fields = nullptr)
    {
        return ExportThunderGridToExcel(FGrid, "工程1_土建小计表", false, Indent, true, Numbers, Fields);
    }
    Texts Messages() const
    {
        Texts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }
};

TEST_F(ExportGridToExcel, TheSheetHoldsTitleCaptionsAndRowsWithTheirFormats)
{
    FGrid.AddColumn("Index", "序号", 100);
    FGrid.AddColumn("DisplayName", "名称", 200);
    FGrid.AddColumn("TotalQty", "工程量", 289);
    FGrid.AddColumn("Hidden", "隐藏", 500);
    FGrid.Columns().GetColumn(3)->SetVisible(false);
    FGrid.FCells = {{"1", "C20", "12.50", "x"}, {"1.1", "KZ1", "7", "x"}};
    const fs::path file = FDir.Path() / "小计.xlsx";
    FChoices = {file};
    ASSERT_EQ(Export(false, true), 0);
    const kvld::test::TXlsxSheet sheet = kvld::test::ReadXlsx(file);
    EXPECT_EQ(sheet.Name, "工程1_土建小计表");
    EXPECT_EQ(sheet.Merges, Texts{"A1:C1"});
    EXPECT_EQ(sheet.Cell("A1")->Text, "工程1_土建小计表");
    EXPECT_TRUE(sheet.Cell("A1")->Bold);
    EXPECT_EQ(sheet.Cell("B2")->Text, "名称");
    EXPECT_EQ(sheet.Cell("D2"), nullptr);
    // 589 pixels: portrait.
    EXPECT_EQ(sheet.Orientation, "portrait");
    // "12.50" is the number 12.5 shown with two decimals, "7" a plain number, "C20" text.
    const kvld::test::TXlsxCell& decimal = *sheet.Cell("C3");
    EXPECT_TRUE(decimal.Number);
    EXPECT_EQ(decimal.Text, "12.5");
    EXPECT_EQ(decimal.NumberFormat, "0.00");
    EXPECT_TRUE(sheet.Cell("C4")->Number);
    EXPECT_EQ(sheet.Cell("C4")->NumberFormat, "General");
    EXPECT_FALSE(sheet.Cell("B3")->Number);
    EXPECT_EQ(sheet.Cell("B3")->Text, "C20");
    EXPECT_FALSE(sheet.Cell("B3")->Bold);

    // One pixel more: landscape.
    FGrid.Columns().GetColumn(0)->SetWidth(101);
    FChoices.push_back(FDir.Path() / "宽.xlsx");
    ASSERT_EQ(Export(false, true), 0);
    EXPECT_EQ(kvld::test::ReadXlsx(FDir.Path() / "宽.xlsx").Orientation, "landscape");
}

TEST_F(ExportGridToExcel, TheTreeColumnIsIndentedByLevelOnceATopRowWasMet)
{
    FGrid.AddColumn("Index", "", 60);
    FGrid.AddColumn("DisplayName", "", 200);
    FGrid.SetDrawExpandCellCol(1);
    FGrid.FCells = {{"1", "5"}, {"2", "KZ1"}, {"3", "KL1"}};
    FGrid.FLevels = {2, 0, 2};
    const fs::path file = FDir.Path() / "树.xlsx";
    FChoices = {file};
    ASSERT_EQ(Export(true, true), 0);
    const kvld::test::TXlsxSheet sheet = kvld::test::ReadXlsx(file);
    // No caption: the data start in row 2, which keeps the captions' bold.
    EXPECT_EQ(sheet.Cell("B2")->Text, "  5");
    EXPECT_FALSE(sheet.Cell("B2")->Number);
    EXPECT_TRUE(sheet.Cell("B2")->Bold);
    EXPECT_EQ(sheet.Cell("B3")->Text, "KZ1");
    EXPECT_EQ(sheet.Cell("B4")->Text, "    KL1");
    EXPECT_FALSE(sheet.Cell("B4")->Bold);
}

TEST_F(ExportGridToExcel, WideTablesScaleTheirColumnsAndMergeTheTitleOverAllOfThem)
{
    EXPECT_DOUBLE_EQ(kvld::SpreadsheetColumnWidth(160, 1700), 11.45);
    EXPECT_DOUBLE_EQ(kvld::SpreadsheetColumnWidth(80, 850), 11.45);
    for (int i = 0; i < 27; ++i)
        FGrid.AddColumn("F" + std::to_string(i), "列", 30);
    FGrid.FCells = {Texts(27, "x")};
    const fs::path file = FDir.Path() / "宽表.xlsx";
    FChoices = {file};
    ASSERT_EQ(Export(false, false), 0);
    EXPECT_EQ(kvld::test::ReadXlsx(file).Merges, Texts{"A1:AA1"});
}

TEST_F(ExportGridToExcel, CancelNothingToExportAndAFileInUseWriteNothing)
{
    FGrid.AddColumn("Index", "序号", 60);
    FGrid.FCells = {{"1"}};
    FChoices = {std::nullopt};
    EXPECT_EQ(Export(false, false), -1);
    EXPECT_TRUE(fs::is_empty(FDir.Path()));

    // A field list that names no visible column: told, and no file is asked for.
    const Texts fields{"Missing"};
    EXPECT_EQ(CountExportColumns(FGrid, &fields), 0);
    FAsked = 0;
    EXPECT_EQ(Export(false, false, &fields), -1);
    EXPECT_EQ(FAsked, 0);
    EXPECT_EQ(Messages(), Texts{"没有可以导出的列！"});

    // An existing file: asked; No asks for the file again; a locked one is named.
    const fs::path file = FDir.Path() / "旧.xlsx";
    std::ofstream(file) << "old";
    std::ofstream(FDir.Path() / ".~lock.旧.xlsx#") << "lock";
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = false;
    FAsked = 0;
    FChoices = {file, std::nullopt};
    EXPECT_EQ(Export(false, false), -1);
    EXPECT_EQ(FAsked, 2);
    EXPECT_EQ(Messages(), Texts{"当前文件已存在，是否覆盖？"});
    FNotifier.FMessages.clear();
    FNotifier.FAnswer = true;
    FAsked = 0;
    EXPECT_EQ(Export(false, false), -1);
    EXPECT_EQ(Messages(), (Texts{"当前文件已存在，是否覆盖？", file.string() + "\r\n已经被打开，无法被覆盖。"}));
    EXPECT_TRUE(IsFileLocked(file));
    fs::remove(FDir.Path() / ".~lock.旧.xlsx#");
    EXPECT_FALSE(IsFileLocked(file));
    EXPECT_FALSE(IsFileLocked(FDir.Path() / "无.xlsx"));
    FAsked = 0;
    EXPECT_EQ(Export(false, false), 0);
    EXPECT_EQ(kvld::test::ReadXlsx(file).Cell("A3")->Text, "1");
}

TEST(ExportGridHelpers, DecimalFormatsAndColumnSearch)
{
    EXPECT_EQ(DecimalNumberFormat("12.50"), "0.00");
    EXPECT_EQ(DecimalNumberFormat("3.1"), "0.0");
    EXPECT_EQ(DecimalNumberFormat("7"), "");
    TThunderGrid grid;
    grid.Columns().Add()->SetFieldName("A");
    grid.Columns().Add()->SetFieldName("B");
    EXPECT_EQ(FindColumnByFieldName(grid.Columns(), "B"), 1);
    EXPECT_EQ(FindColumnByFieldName(grid.Columns(), "b"), -1);
}

} // namespace
