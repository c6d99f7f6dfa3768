/*
 * Fills a scene with groups and their members, lets the view turn them into numbered rows, and
 * compares those rows as plain strings. The scene is filled first; Rebuilt then builds the tree,
 * binds it and reads the rows back, so one expected list covers order, numbering and visibility at
 * once. The fixture ties its view to the summary list of the scene's project. Node mode, expansion
 * and sorting are set on that view between rebuilds and show in the rows read next.
 */
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"

#include "SummaryListScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TSummaryListScene;

// Each listed row as its Index text and display name.
std::vector<std::string> Rows(TCaFarCompSummaryView& View)
{
    std::vector<std::string> rows;
    for (int i = 0; i < View.GetRowCount(); ++i)
        rows.push_back(View.RowItem(i)->GetIndex() + " " + View.RowItem(i)->GetDisplayName());
    return rows;
}

// BuildTree comes first because DataBind lists the rows of the tree it finds. A failed DataBind is
// reported without ending the test, so the row comparison still runs.
std::vector<std::string> Rebuilt(TCaFarCompSummaryView& View)
{
    View.BuildTree();
    EXPECT_EQ(View.DataBind(), 0);
    return Rows(View);
}

struct TFarCompSummaryView : ::testing::Test {
    // The scene is declared before the view, so the view is destroyed while the list it was given
    // still exists.
    TSummaryListScene FScene;
    TCaFarCompSummaryView FView;

    TFarCompSummaryView() { FView.SetOwnerObject(FScene.FProject->GetFarCompSummaryList()); }
};

TEST_F(TFarCompSummaryView, OtherGroupsComeLastAndGroupsWithoutAcceptedMembersAreAbsent)
{
    // 零星 is added first, so its last place cannot come from the order of insertion.
    TCaFartherCompSummary* other = FScene.Group("零星", "其他土建");
    FScene.Member(*other, "台阶", {{"体积", "m3"}}, {{1}});
    TCaFartherCompSummary* pillars = FScene.Group("柱", "框架柱");
    FScene.Member(*pillars, "KZ1", {{"体积", "m3"}}, {{2}});
    TCaFartherCompSummary* empty = FScene.Group("空", "砖墙");
    FScene.Member(*empty, "Q1", {{"体积", "m3"}}, {});
    FScene.Group("无成员", "梁");
    // A member without components is refused, as the summary list window does.
    FView.OnFilterRow = [](TObject* Object, bool& Accept) {
        // Other objects, such as the groups, leave Accept as the view set it.
        if (auto* summary = dynamic_cast<TCaCompSummary*>(Object))
            Accept = summary->CountRelatedComps() > 0;
    };
    EXPECT_EQ(Rebuilt(FView), (std::vector<std::string>{"1 柱", "1.1 KZ1", "2 零星", "2.1 台阶"}));
}

TEST_F(TFarCompSummaryView, NodeModesNumberTheirRows)
{
    TCaFartherCompSummary* pillars = FScene.Group("柱");
    FScene.Member(*pillars, "KZ1", {{"体积", "m3"}}, {{1}});
    FScene.Member(*pillars, "KZ2", {{"体积", "m3"}}, {{1}});
    TCaFartherCompSummary* beams = FScene.Group("梁");
    FScene.Member(*beams, "KL1", {{"体积", "m3"}}, {{1}});

    EXPECT_EQ(Rebuilt(FView), (std::vector<std::string>{"1 柱", "1.1 KZ1", "1.2 KZ2", "2 梁", "2.1 KL1"}));
    // Only expanded groups show their members; the state outlives a rebuild.
    FView.TopItem(0)->Collapse(false);
    EXPECT_EQ(Rebuilt(FView), (std::vector<std::string>{"1 柱", "2 梁", "2.1 KL1"}));
    FView.SetNodeMode(1);
    EXPECT_EQ(Rebuilt(FView), (std::vector<std::string>{"1 柱", "2 梁"}));
    // Mode 2 drops the group rows and numbers the members straight through: KL1, 2.1 under its
    // group, becomes 3.
    FView.SetNodeMode(2);
    EXPECT_EQ(Rebuilt(FView), (std::vector<std::string>{"1 KZ1", "2 KZ2", "3 KL1"}));
    FView.SetNodeMode(0);
    FView.ExpandAll(true);
    EXPECT_EQ(Rebuilt(FView).size(), 5u);
    // The index counts listed rows from zero: 柱 0, KZ1 1, KZ2 2, 梁 3.
    EXPECT_EQ(FView.IndexOfSummary(beams), 3);
    EXPECT_EQ(FView.IndexOfSummary(nullptr), -1);
}

TEST_F(TFarCompSummaryView, ConditionsJoinLastFirstAndAnswerAsColumns)
{
    TCaFartherCompSummary* slabs = FScene.Group("板");
    FScene.Member(*slabs, "B1", {{"A", "m3"}, {"B", "m3"}}, {{1}, {2}});
    Rebuilt(FView);
    TCaFarCompSummaryItem* member = FView.RowItem(1);
    EXPECT_EQ(member->GetFilterQty(), "B:2m3 / A:1m3");
    kvld::TVariant value;
    // Column names are found without regard to case, and 0 means found. An unknown name answers
    // nonzero and leaves an empty text.
    EXPECT_EQ(member->GetProp("b", value), 0);
    EXPECT_EQ(value.AsString(), "2m3");
    EXPECT_NE(member->GetProp("模板面积", value), 0);
    EXPECT_EQ(value.AsString(), "");
    EXPECT_EQ(FView.RowItem(0)->GetFilterQty(), "B:2m3 / A:1m3") << "the group sums its members";
    EXPECT_EQ(member->GetProp("Index", value), 0);
    EXPECT_EQ(value.AsString(), "1.1");
}

TEST_F(TFarCompSummaryView, ADescendingSortPutsRowsWithoutTheConditionLastAndStoreOrderKeepsIt)
{
    TCaFartherCompSummary* walls = FScene.Group("墙");
    FScene.Member(*walls, "Q1", {{"模板", "m2"}}, {{0}});
    FScene.Member(*walls, "Q2", {{"体积", "m3"}}, {{3}});
    TCaFartherCompSummary* pillars = FScene.Group("柱");
    FScene.Member(*pillars, "KZ1", {{"体积", "m3"}}, {{1}});
    FScene.Member(*pillars, "KZ2", {{"体积", "m3"}}, {{5}});
    FScene.Member(*pillars, "KZ3", {{"体积", "m3"}}, {{2}});
    Rebuilt(FView);

    // The groups sort by their sums, 柱 with 1 + 5 + 2 = 8 before 墙 with 3; the members of 柱 follow
    // as 5, 2, 1.
    FView.SortRows({"体积"}, {true});
    FView.StoreOrder();
    const std::vector<std::string> sorted{"1 柱", "1.1 KZ2", "1.2 KZ3", "1.3 KZ1", "2 墙", "2.1 Q2", "2.2 Q1"};
    EXPECT_EQ(Rebuilt(FView), sorted) << "the stored order, without sorting";
    FView.SortRows({"DisplayName"}, {false});
    // The sort rearranges the tree itself, so binding is enough here and BuildTree is not needed.
    EXPECT_EQ(FView.DataBind(), 0);
    EXPECT_EQ(Rows(FView).front(), "1 墙") << "texts compare by code units";
    FView.SetOwnerObject(nullptr);
    FView.BuildTree();
    EXPECT_EQ(FView.TopCount(), 0) << "no list, no rows";
}

} // namespace
