/*
 * Checks the page of earthwork base data against the list loaded from the shipped settings file. A
 * test starts with the list loaded but the page unbound; BindData joins the two, the radio buttons
 * choose the grid to show, and UnbindList lets the list go. Row counts of the name-value grid and
 * the material name are compared with the list itself, so they follow the shipped data.
 */
#include "Forms/Navigator/fmEarthWorkData.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Caption(TThunderGrid& Grid, int Column) { return Grid.Columns().GetColumn(Column)->Title().Caption(); }

int Rows(const TThunderGrid& Grid) { return Grid.DataProvider()->GetRowCount(); }

// The text of the data row Row.
std::string Cell(TThunderGrid& Grid, int Column, int Row) { return Grid.GetCellText(Column, Grid.DataRowToGridRow(Row)); }

// The page over the earthwork data the program ships.
struct TEarthWorkPage : ::testing::Test {
    TfrmEarthWorkData FPage;
    TCaEarthWorkBaseDataList FList;

    TEarthWorkPage() { FList.LoadSettings(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "计算设置" / "土方基础数据.xml"); }
};

} // namespace

TEST_F(TEarthWorkPage, BeforeTheFirstBindingEveryGridIsEmpty)
{
    // The list has its data by now, so the zero rows are due to the missing BindData alone.
    for (const TThunderGrid* grid : std::initializer_list<const TThunderGrid*>{FPage.thgBaseSetting, FPage.thgSetSlope,
                                                                                FPage.thgSlotConstruct})
        EXPECT_EQ(Rows(*grid), 0);
    EXPECT_TRUE(FPage.btnRestoreDefault->isHidden());
}

TEST_F(TEarthWorkPage, TheFoundationFaceKeepsTheNameValueGridWithItsOwnCaptionsAndRows)
{
    FPage.BindData(&FList);
    // With an empty list the row comparison would prove nothing, and the cell read below needs a
    // data row.
    ASSERT_GT(FList.GetEarthCubageList()->GetCount(), 0);
    EXPECT_FALSE(FPage.thgBaseSetting->isHidden());
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 1), "属性名称");
    EXPECT_EQ(Rows(*FPage.thgBaseSetting), FList.GetEarthCubageList()->GetCount());
    // Column 0 numbers the rows from 1, so data row 0 reads "1".
    EXPECT_EQ(Cell(*FPage.thgBaseSetting, 0, 0), "1");

    // Both faces share thgBaseSetting, so the switch has to exchange captions and rows in the same
    // grid.
    FPage.rbBaseConstruct->click();
    EXPECT_FALSE(FPage.thgBaseSetting->isHidden());
    EXPECT_TRUE(FPage.thgSetSlope->isHidden());
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 1), "基础材料");
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 2), "每边增加工作面宽度(mm)");
    EXPECT_EQ(Rows(*FPage.thgBaseSetting), FList.GetBaseConstructList()->GetCount());
    // The pointer cast gives null for an item of another class, which the assertion stops before
    // the name is read.
    const auto* first = dynamic_cast<const TCaBaseParamSettingItem*>(FList.GetBaseConstructList()->GetItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Cell(*FPage.thgBaseSetting, 1, 0), first->GetBaseParamName());
}

TEST_F(TEarthWorkPage, EachTableHasItsGridUnderItsGroupCaptionAndNoGridTakesAnEdit)
{
    FPage.BindData(&FList);
    FPage.rbSetSlope->click();
    EXPECT_FALSE(FPage.thgSetSlope->isHidden());
    EXPECT_TRUE(FPage.thgBaseSetting->isHidden());
    EXPECT_GT(Rows(*FPage.thgSetSlope), 0);
    FPage.rbSlotConstruct->click();
    EXPECT_FALSE(FPage.thgSlotConstruct->isHidden());
    EXPECT_GT(Rows(*FPage.thgSlotConstruct), 0);
    struct TGroup {
        TEnhancedThunderGrid* FGrid;
        int FFirst, FLast;
        const char* FCaption;
    };
    for (const TGroup& g : {TGroup{FPage.thgSetSlope, 4, 6, "机械挖土"}, TGroup{FPage.thgSlotConstruct, 2, 5, "管道结构宽(mm)"}}) {
        // Asserted, not just expected, because Items(0) needs a group to return.
        ASSERT_EQ(g.FGrid->Groups().Count(), 1);
        const TThunderColumnGroup* group = g.FGrid->Groups().Items(0);
        EXPECT_EQ(group->StartColIndex(), g.FFirst);
        EXPECT_EQ(group->EndColIndex(), g.FLast);
        EXPECT_EQ(group->DisplayName(), g.FCaption);
    }
    // The options are read from the grid objects, so the check covers the hidden grids as well as
    // the shown one.
    for (TThunderGrid* grid : std::initializer_list<TThunderGrid*>{FPage.thgBaseSetting, FPage.thgSetSlope,
                                                                    FPage.thgSlotConstruct})
        EXPECT_FALSE(grid->Options().Contains(goEditing)) << grid->objectName().toStdString();
    // Unbound, the shown grid empties.
    FPage.UnbindList();
    // This grid was chosen last and had rows above, so zero means that unbinding cleared it.
    EXPECT_EQ(Rows(*FPage.thgSlotConstruct), 0);
}
