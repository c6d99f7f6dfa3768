/*
 * Tests the subtotal tree that sums one named quantity of the components over levels such as floor
 * and component name. Bind sets levels and quantity name, binds the summary list and refreshes the
 * rows, and Rows writes the visible rows as text. The tests follow totals through different level
 * orders, the answers to unusable settings, the division by floor count, and how collapsing and
 * filtering change rows and their numbers.
 */
#include "BusiModel/Reports/unCaSubTotalTreeView.h"

#include "SubTotalScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct SubTotalTreeView : kvld::test::TSubTotalScene {
    TCaSubTotalTreeView FView;

    // Returns the answer of BindSummaries. DataBind runs whatever that answer is, so the rows
    // match the latest settings even when nothing could be bound.
    int Bind(const Texts& Levels, const std::string& QtyName = "清单实体")
    {
        FView.SetLevels(Levels);
        FView.QtyName = QtyName;
        const int result = FView.BindSummaries(FProject->GetCompSummaryList());
        FView.DataBind();
        return result;
    }

    TCaSubTotalViewItem& Row(int Index) { return *dynamic_cast<TCaSubTotalViewItem*>(FView.GetRowObject(Index)); }

    // Each row as "Index DisplayName TotalQty".
    Texts Rows()
    {
        Texts rows;
        for (int i = 0; i < FView.GetRowCount(); ++i)
            rows.push_back(Row(i).GetIndex() + " " + Row(i).GetDisplayName() + " " + Row(i).GetTotalQty());
        return rows;
    }
};

TEST_F(SubTotalTreeView, FloorsHoldTheirSummariesAndOtherFloorsTheFloorlessComponents)
{
    TCaCompSummary* kz = Summary("KZ1");
    TCaCompSummary* kl = Summary("KL1");
    // These two share floor and summary and meet in one leaf: 1.5 + 2.25 = 3.75. With the 4 of the
    // second floor, KZ1 alone reads 7.75.
    Component(kz, "1层", 1.5);
    Component(kz, "1层", 2.25);
    Component(kz, "2层", 4);
    Component(kl, "", 3);
    ASSERT_EQ(Bind({"楼层", "构件名称"}), 0);
    // KL1 has nothing on the floors and KZ1 nothing floorless: both are absent there.
    EXPECT_EQ(Rows(), (Texts{"1 1层 ", "1.1 KZ1 3.75", "2 2层 ", "2.1 KZ1 4", "3 其它楼层 ", "3.1 KL1 3"}));
    EXPECT_EQ(Row(1).GetUnits(), "m3");
    EXPECT_EQ(Row(2).GetCalcExpr(), "");

    // Summaries first: a summary node sums its floors' and carries no summary.
    Bind({"构件名称", "楼层"});
    EXPECT_EQ(Rows(), (Texts{"1 KZ1 ", "1.1 1层 3.75", "1.2 2层 4", "2 KL1 ", "2.1 其它楼层 3"}));
    // One level alone: its own totals.
    Bind({"构件名称"});
    EXPECT_EQ(Rows(), (Texts{"1 KZ1 7.75", "2 KL1 3"}));
    // Levels the tree does not know give nothing.
    EXPECT_EQ(Bind({"专业"}), 0);
    EXPECT_EQ(FView.GetRowCount(), 0);
}

TEST_F(SubTotalTreeView, TheBindAnswersForTheWrongObjectAndMissingSettings)
{
    Component(Summary("KZ1"), "1层", 1);
    FView.SetLevels({"楼层"});
    FView.QtyName = "清单实体";
    // A wrong object gives -1 and is not kept as owner, whereas a missing quantity name gives 1,
    // which DataBind then repeats.
    EXPECT_EQ(FView.BindSummaries(FProject.get()), -1);
    EXPECT_EQ(FView.GetOwnerObject(), nullptr);
    FView.QtyName.clear();
    EXPECT_EQ(FView.BindSummaries(FProject->GetCompSummaryList()), 1);
    EXPECT_EQ(FView.DataBind(), 1);
    EXPECT_EQ(FView.GetRowCount(), 0);
}

TEST_F(SubTotalTreeView, QtyDividesByTheFloorCountUnlessItIsZero)
{
    struct TCase {
        int FloorCount;
        const char* Qty;
    };
    for (const TCase& c : {TCase{2, "2.5"}, TCase{0, "5"}, TCase{1, "5"}}) {
        // Empties the list so that a case sees its own component alone.
        FProject->GetCompSummaryList()->Clear();
        // A total of 5 over 2 floors gives a Qty of 2.5; a count of 0 leaves 5 undivided.
        // GetTotalQty is not divided in either case.
        Component(Summary("KZ1"), "", 5)->FloorCount = c.FloorCount;
        Bind({"构件名称"});
        ASSERT_EQ(FView.GetRowCount(), 1);
        EXPECT_EQ(Row(0).GetTotalQty(), "5");
        EXPECT_EQ(Row(0).GetQty(), c.Qty) << c.FloorCount;
    }
}

TEST_F(SubTotalTreeView, ErrorsCountNothingAndAMissingConditionShowsNothing)
{
    TCaCompSummary* kz = Summary("KZ1");
    Component(kz, "", 2);
    Component(kz, "", 0)->Texts["清单实体"] = "错误";
    Bind({"构件名称"});
    EXPECT_EQ(Row(0).GetTotalQty(), "2");
    // A summary lacking the condition still gets its node, but with empty texts rather than 0.
    Bind({"构件名称"}, "模板");
    ASSERT_EQ(FView.GetRowCount(), 1);
    EXPECT_EQ(Row(0).GetTotalQty(), "");
    EXPECT_EQ(Row(0).GetQty(), "");
}

TEST_F(SubTotalTreeView, ACollapsedFloorKeepsItsStateAndTheNumbersAcrossBinds)
{
    TCaCompSummary* kz = Summary("KZ1");
    Component(kz, "1层", 1);
    Component(kz, "2层", 2);
    Bind({"楼层", "构件名称"});
    // A collapse shows in the rows after the next DataBind. It also survives binding the same
    // levels again, and the second floor keeps its number 2.
    Row(0).Collapse(false);
    FView.DataBind();
    EXPECT_EQ(Rows(), (Texts{"1 1层 ", "2 2层 ", "2.1 KZ1 2"}));
    Bind({"楼层", "构件名称"});
    EXPECT_EQ(Rows(), (Texts{"1 1层 ", "2 2层 ", "2.1 KZ1 2"}));
    FView.ExpandAll(true);
    FView.DataBind();
    EXPECT_EQ(FView.GetRowCount(), 4);
    FView.CollapseAll(true);
    FView.DataBind();
    EXPECT_EQ(Rows(), (Texts{"1 1层 ", "2 2层 "}));
}

TEST_F(SubTotalTreeView, FilteredRowsAreLeftOutWithTheirSubtrees)
{
    Component(Summary("KZ1"), "1层", 1);
    Component(Summary("KL1"), "2层", 1);
    FView.OnFilterRow = [](TObject* Object, bool& Accept) {
        // The test is by name, so KZ1 itself would pass; it goes because its floor is refused.
        // Numbers are given to the rows that stay, which makes 2层 number 1.
        Accept = static_cast<TCaSubTotalViewItem*>(Object)->GetName() != "1层";
    };
    Bind({"楼层", "构件名称"});
    EXPECT_EQ(Rows(), (Texts{"1 2层 ", "1.1 KL1 1"}));
}

} // namespace
