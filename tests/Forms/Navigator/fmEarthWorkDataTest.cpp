#include "Forms/Navigator/fmEarthWorkData.h"

#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Caption(const QTableWidget& Grid, int Column)
{
    return Grid.horizontalHeaderItem(Column)->text().toStdString();
}

// The page over the earthwork data the program ships.
struct TEarthWorkPage : ::testing::Test {
    TfrmEarthWorkData FPage;
    TCaEarthWorkBaseDataList FList;

    TEarthWorkPage() { FList.LoadSettings(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "计算设置" / "土方基础数据.xml"); }
};

} // namespace

TEST_F(TEarthWorkPage, BeforeTheFirstBindingEveryGridIsEmpty)
{
    for (const QTableWidget* grid : {FPage.thgBaseSetting, FPage.thgSetSlope, FPage.thgSlotConstruct})
        EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(FPage.btnRestoreDefault->isHidden());
}

TEST_F(TEarthWorkPage, TheFoundationFaceKeepsTheNameValueGridWithItsOwnCaptionsAndRows)
{
    FPage.BindData(&FList);
    ASSERT_GT(FList.GetEarthCubageList()->GetCount(), 0);
    EXPECT_FALSE(FPage.thgBaseSetting->isHidden());
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 1), "属性名称");
    EXPECT_EQ(FPage.thgBaseSetting->rowCount(), FList.GetEarthCubageList()->GetCount());
    EXPECT_EQ(FPage.thgBaseSetting->item(0, 0)->text(), "1");

    FPage.rbBaseConstruct->click();
    EXPECT_FALSE(FPage.thgBaseSetting->isHidden());
    EXPECT_TRUE(FPage.thgSetSlope->isHidden());
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 1), "基础材料");
    EXPECT_EQ(Caption(*FPage.thgBaseSetting, 2), "每边增加工作面宽度(mm)");
    EXPECT_EQ(FPage.thgBaseSetting->rowCount(), FList.GetBaseConstructList()->GetCount());
    const auto* first = dynamic_cast<const TCaBaseParamSettingItem*>(FList.GetBaseConstructList()->GetItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FPage.thgBaseSetting->item(0, 1)->text().toStdString(), first->GetBaseParamName());
}

TEST_F(TEarthWorkPage, EachTableHasItsGridAndNoGridTakesAnEdit)
{
    FPage.BindData(&FList);
    FPage.rbSetSlope->click();
    EXPECT_FALSE(FPage.thgSetSlope->isHidden());
    EXPECT_TRUE(FPage.thgBaseSetting->isHidden());
    EXPECT_GT(FPage.thgSetSlope->rowCount(), 0);
    FPage.rbSlotConstruct->click();
    EXPECT_FALSE(FPage.thgSlotConstruct->isHidden());
    EXPECT_GT(FPage.thgSlotConstruct->rowCount(), 0);
    for (const QTableWidget* grid : {FPage.thgBaseSetting, FPage.thgSetSlope, FPage.thgSlotConstruct}) {
        EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_FALSE(grid->item(row, 1)->flags() & Qt::ItemIsEditable);
    }
    // Unbound, the shown grid empties.
    FPage.UnbindList();
    EXPECT_EQ(FPage.thgSlotConstruct->rowCount(), 0);
}
