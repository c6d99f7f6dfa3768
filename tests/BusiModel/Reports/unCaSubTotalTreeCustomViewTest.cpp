/*
 * Tests the custom subtotal tree, whose rows answer quantities as named columns through GetProp
 * instead of one fixed total. Bind sets the levels, binds the summary list and refreshes the rows;
 * Row and Column then read a node by its row index, so they need a Bind before them.
 */
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"

#include "SubTotalScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct SubTotalTreeCustomView : kvld::test::TSubTotalScene {
    TCaSubTotalTreeCustomView FView;

    void Bind(const Texts& Levels)
    {
        FView.SetLevels(Levels);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(FView.BindSummaries(FProject->GetCompSummaryList()), 0);
        ASSERT_EQ(FView.DataBind(), 0);
    }
    TCaSubTotalTreeCustomViewItem& Row(int Index)
    {
        return *dynamic_cast<TCaSubTotalTreeCustomViewItem*>(FView.GetRowObject(Index));
    }
    // The column's text; "<missing>" for a name the row does not answer.
    std::string Column(int Index, const std::string& Name)
    {
        kvld::TVariant value;
        return Row(Index).GetProp(Name, value) == 0 ? value.AsString() : "<missing>";
    }
};

TEST_F(SubTotalTreeCustomView, ANodeAnswersOneColumnPerConditionAndOnePerExpression)
{
    TCaCompSummary* kz = Summary("KZ1", {"清单实体", "模板"});
    kvld::test::TSubTotalComponent* component = Component(kz, "", 12.5);
    component->Quantities["模板"] = 3;
    component->Units["模板"] = "m2";
    Bind({"构件名称"});
    ASSERT_EQ(FView.GetRowCount(), 1);
    EXPECT_EQ(Column(0, "清单实体"), "12.5m3");
    EXPECT_EQ(Column(0, "模板"), "3m2");
    // The expression column is the condition's name followed by 表达式; its text is left open here,
    // and it just has to exist.
    EXPECT_NE(Column(0, "清单实体表达式"), "<missing>");
    EXPECT_NE(Column(0, "模板表达式"), "<missing>");
    EXPECT_EQ(Column(0, "Index"), "1");
    EXPECT_EQ(Column(0, "DisplayName"), Row(0).GetDisplayName());
    EXPECT_EQ(Column(0, "体积"), "<missing>");
    EXPECT_EQ(Column(0, "体积表达式"), "<missing>");
}

TEST_F(SubTotalTreeCustomView, FloorsShowFloorNamesAndSummaryNodesSumAllTheirFloors)
{
    TCaFloorList& floors = *FProject->GetFloorList();
    // A floor named by a bare number is shown in words, "0" as 基础层 and "3" as 3层, while components
    // still match it by the raw name.
    floors.Floors()[0]->SetName("0");
    floors.Floors()[1]->SetName("3");
    TCaCompSummary* kz = Summary("KZ1");
    Component(kz, "0", 1);
    Component(kz, "3", 2);
    Component(kz, "", 4);
    Bind({"楼层", "构件名称"});
    Texts rows;
    for (int i = 0; i < FView.GetRowCount(); ++i)
        rows.push_back(Row(i).GetIndex() + " " + Row(i).GetDisplayName() + " " + Column(i, "清单实体"));
    // The floorless node's results sum the floorless component alone.
    EXPECT_EQ(rows, (Texts{"1 基础层 <missing>", "1.1 KZ1 1m3", "2 3层 <missing>", "2.1 KZ1 2m3", "3 其它楼层 <missing>",
                           "3.1 KZ1 4m3"}));

    // Summaries above floors carry their summary: the total of every floor.
    Bind({"构件名称", "楼层"});
    EXPECT_EQ(Row(0).GetDisplayName(), "KZ1");
    // All floors together, the floorless part included: 1 + 2 + 4 = 7. The row below it is floor
    // "0" with its own 1.
    EXPECT_EQ(Column(0, "清单实体"), "7m3");
    EXPECT_EQ(Column(1, "清单实体"), "1m3");
}

} // namespace
