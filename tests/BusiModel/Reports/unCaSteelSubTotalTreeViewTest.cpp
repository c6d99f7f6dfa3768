/*
 * Tests the steel subtotal trees, which group the summarised bars by a list of levels and total
 * their weights. Rows drives a view through its whole cycle: set the levels, bind the summary
 * list, expand the nodes, then DataBind to turn the nodes into rows that can be read. The tests
 * cover how weights add up, where totals appear, how siblings sort, what a filter removes, and how
 * the bind answers without levels or with a bar that has no component.
 */
#include "BusiModel/Reports/unCaSteelSubTotalTreeView.h"

#include "SteelSubtotalScene.h"

#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

class SteelSubTotalTree : public kvld::test::TSteelSubtotalScene {
protected:
    // Every node, expanded, as "index name total".
    Texts Rows(TCaSteelSubTotalTreeViewDefault& View, const Texts& Levels)
    {
        View.SetLevels(Levels);
        EXPECT_EQ(View.BindSummaries(FProject->GetSteelSummaryList()), 0);
        // Expanding comes after the bind, which makes the nodes, and before DataBind, which lists
        // the rows; a collapsed node would hide its children from the texts.
        View.ExpandAll(true);
        EXPECT_EQ(View.DataBind(), 0);
        Texts rows;
        for (int i = 0; i < View.GetRowCount(); ++i) {
            const auto& node = dynamic_cast<TCaSteelSubTotalViewItem&>(*View.GetRowObject(i));
            rows.push_back(node.GetIndex() + " " + node.GetName() + " " + node.GetTotalWeight());
        }
        return rows;
    }
    // Uses a fresh view; the overload above takes the caller's, so that a filter can be set on it
    // first.
    Texts Rows(const Texts& Levels)
    {
        TCaSteelSubTotalTreeViewDefault view;
        return Rows(view, Levels);
    }
};

TEST_F(SteelSubTotalTree, LeavesBelowFloorAndNameWeighCountTimesWeightTimesFloorsAndTheNodesAboveShowNone)
{
    // Diameter 20 gives (4 * 3 + 2 * 2) * 3 floors = 48, and diameter 8 gives 10 * 1 * 3 = 30. The
    // upper nodes have an empty total, hence the trailing space in their texts.
    FProject->GetFloorList()->FloorAt(1)->SetNum(3);
    TCaComponent& pillar = Named("KZ1", 1);
    Bar(pillar, "20", "4", 3);
    Bar(pillar, "20", "2", 2);
    Bar(pillar, "8", "10", 1, "箍筋", "A");
    const std::string floor = FloorName(1);
    EXPECT_EQ(Rows({"楼层", "构件名称", "钢筋直径"}),
              (Texts{"1 " + floor + " ", "1.1 KZ1 ", "1.1.1 HPB300(A)(8) 30", "1.1.2 HRB400(C)(20) 48"}));
}

TEST_F(SteelSubTotalTree, ComponentsOfDifferentFloorCountsSharingALeafEachCountTheirOwnFloors)
{
    // The floor count is applied per component before the shared leaf adds up: 10 * 1 + 10 * 3 =
    // 40.
    FProject->GetFloorList()->FloorAt(1)->SetNum(3);
    Bar(Named("KZ1", 0), "20", "1", 10);
    Bar(Named("KZ1", 1), "20", "1", 10);
    EXPECT_EQ(Rows({"构件名称", "钢筋直径"}), (Texts{"1 KZ1 ", "1.1 HRB400(C)(20) 40"}));
}

TEST_F(SteelSubTotalTree, DiameterFirstGivesEveryNodeATotalAndTheDiameterNodesSumTheirChildren)
{
    // Floor 0 holds 2 * 3 = 6 and 1 * 4 = 4, together 10; with the 5 of floor 1 the diameter node
    // reads 15.
    Bar(Named("KZ1", 0), "20", "2", 3);
    Bar(Named("KZ2", 0), "20", "1", 4);
    Bar(Named("KZ1", 1), "20", "1", 5);
    const std::string f0 = FloorName(0);
    const std::string f1 = FloorName(1);
    const Texts rows = Rows({"钢筋直径", "楼层", "构件名称"});
    EXPECT_EQ(rows, (Texts{"1 HRB400(C)(20) 15", "1.1 " + f0 + " 10", "1.1.1 KZ1 6", "1.1.2 KZ2 4",
                           "1.2 " + f1 + " 5", "1.2.1 KZ1 5"}));
}

TEST_F(SteelSubTotalTree, SiblingsSortAsFloorsAndBarsWithoutCountOrWeightNeverShow)
{
    // Numeric names compare as numbers and stand before other text; a plain text sort would put 10
    // before 2.
    for (const char* name : {"KZ", "10", "2", "0"})
        Bar(Named(name, 0), "20", "1", 1);
    Bar(Named("无根数", 0), "20", "0", 1);
    Bar(Named("无重量", 0), "20", "3", 0);
    EXPECT_EQ(Rows({"构件名称"}), (Texts{"1 0 ", "2 2 ", "3 10 ", "4 KZ "}));
}

TEST_F(SteelSubTotalTree, TheRangeViewHasOneDiameterNodePerSummaryLineEvenWhereTheFilterRefuses)
{
    TCaComponent& pillar = Named("KZ1", 0);
    // 22 and 25 fall into the same range, so their weights meet in one node: 2 + 3 = 5.
    Bar(pillar, "22", "1", 2);
    Bar(pillar, "25", "1", 3);
    Bar(pillar, "8", "1", 1, "箍筋", "A");
    // Refuses a node by its code, which for a diameter node is the name of its level.
    const auto refuseDiameters = [](TObject* Object, bool& Accept) {
        Accept = dynamic_cast<TCaBaseItem&>(*Object).GetCode() != "钢筋直径";
    };
    TCaSteelSubTotalTreeViewDiameterRange range;
    range.OnFilterRow = refuseDiameters;
    EXPECT_EQ(Rows(range, {"构件名称", "钢筋直径"}),
              (Texts{"1 KZ1 ", "1.1 HPB300(A)(10以内) 1", "1.2 HRB400(C)(20以外) 5"}));
    TCaSteelSubTotalTreeViewDefault byDiameter;
    byDiameter.OnFilterRow = refuseDiameters;
    EXPECT_EQ(Rows(byDiameter, {"构件名称", "钢筋直径"}), (Texts{"1 KZ1 "}));
}

TEST_F(SteelSubTotalTree, ABarThatLostItsComponentIsCountedAndWarnsToRecalculate)
{
    Bar(Named("KZ1", 0), "20", "2", 3);
    // A bar the summary still finds by its path, in no component, of a
    // diameter whose node it makes itself.
    auto* loose = static_cast<TCaDefaultBaseItemList*>(FProject->AdoptList(kvld::NewObject<TCaDefaultBaseItemList>()));
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    bar->SetOwner(loose);
    bar->SetSteelDiameter("25");
    bar->SetSteelLevel("C");
    bar->SetCode("全部纵筋");
    bar->SetSteelRadical("1");
    bar->SetSteelWeight(4);
    TCaBaseCompSteel& lost = *bar;
    // The list takes over the bar here; the reference taken just before stays usable because the
    // object itself does not move.
    loose->Add(bar.release());
    ASSERT_EQ(lost.GetComponent(), nullptr);
    FProject->GetSteelSummaryList()->AddSteel(&lost);
    // Drops messages from the setup, so that the first one found below comes from building the
    // tree.
    FNotifier.FMessages.clear();

    EXPECT_EQ(Rows({"钢筋直径"}), (Texts{"1 HRB400(C)(20) 6", "2 HRB400(C)(25) 4"}));
    ASSERT_FALSE(FNotifier.FMessages.empty());
    EXPECT_EQ(FNotifier.FMessages.front().FText, "钢筋与构件失去关联，请重新计算！");
}

TEST_F(SteelSubTotalTree, WithoutLevelsNothingIsBuilt)
{
    Bar(Named("KZ1", 0), "20", "1", 1);
    TCaSteelSubTotalTreeViewDefault view;
    // A missing level list is answered with 1, not with an error below zero, and DataBind repeats
    // that answer.
    EXPECT_EQ(view.BindSummaries(FProject->GetSteelSummaryList()), 1);
    EXPECT_EQ(view.DataBind(), 1);
    EXPECT_EQ(view.GetRoot()->GetCount(), 0);
}

TEST_F(SteelSubTotalTree, SortByPropsKeepsEachPropertysDirection)
{
    for (const char* name : {"A", "C", "B"})
        Bar(Named(name, 0), "20", "1", 1);
    TCaSteelSubTotalTreeViewDefault view;
    Rows(view, {"构件名称"});
    TCaSteelSubTotalViewItem& root = *view.GetRoot();
    // The flag belongs to the property at the same position, and true means descending. The
    // DataBind that follows must not bring back the ascending order.
    root.SortByProps({"DisplayName"}, {true});
    view.DataBind();
    EXPECT_EQ(root.Node(0)->GetName() + root.Node(1)->GetName() + root.Node(2)->GetName(), "CBA");
    root.SortByProps({"DisplayName"}, {false});
    EXPECT_EQ(root.Node(0)->GetName() + root.Node(1)->GetName() + root.Node(2)->GetName(), "ABC");
}

} // namespace
