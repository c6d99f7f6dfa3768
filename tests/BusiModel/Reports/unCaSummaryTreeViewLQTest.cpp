/*
 * Checks five tree views on one kind of scene: by bill, by bill and quota, by floor, by location
 * and by quota. A test places components, some as children of others, binds a view to its level
 * names and compares rows, records or nodes. The views differ in whether quotas split a
 * component's records, in which level is outermost, and in whether separate leaves hang below the
 * last level. The beam has two quotas and the slab none, which makes these differences visible.
 */
#include "BusiModel/Reports/unCaSummaryTreeViewLQ.h"

#include "SummaryTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TReportViewComponent;

class SummaryTreeViews : public kvld::test::TSummaryTreeScene {
protected:
    SummaryTreeViews()
    {
        Floors({"1层", "2层"});
        FBeam = &Bill("010503002", "矩形梁");
        // The units carry no multiplier, so quota rows in these tests show their quantities
        // undivided.
        Quota(*FBeam, "A4-21", "现浇矩形梁", "m3");
        Quota(*FBeam, "A4-22", "梁模板", "m2");
        FSlab = &Bill("010505001", "有梁板");
        // Kept in a field because several components are summed into this one beam summary; slab
        // summaries are made in the tests that need them.
        FBeams = &Summary("KL1", {FBeam});
    }

    TCaListing* FBeam = nullptr;
    TCaListing* FSlab = nullptr;
    TCaCompSummary* FBeams = nullptr;
};

TEST_F(SummaryTreeViews, TheBillViewSharesEqualGroupsAndHangsOneLeafPerComponentUnderTheLocation)
{
    Sums(Component("KL1", "1层", "A轴"), *FBeams, 2, 9);
    // Same name, floor and location as the first component, so the groups are shared: 2 + 3 = 5
    // down to the location, and only the leaves show 2 and 3. The quota quantity 9 never appears
    // because this view sums bill quantities.
    Sums(Component("KL1", "1层", "A轴"), *FBeams, 3, 9);
    TCaSummaryTreeViewListing view;
    Bind(view, {"清单", "构件名称", "楼层", "位置"});
    EXPECT_EQ(Rows(view, {"Sno", "Code", "Name", "TotalQty", "CalcExpr"}),
              (std::vector<std::string>{"1|清单|010503002001|5|矩形梁", "1.1|构件名称|KL1|5|", "1.1.1|楼层|1层|5|",
                                        "1.1.1.1|位置|A轴|5|", "1.1.1.1.1|位置|A轴|2|L*2", "1.1.1.1.2|位置|A轴|3|L*2"}))
        << "a bill with quota items still gives one record per component";
    EXPECT_EQ(view.GetRecords().size(), 2u);
    const TCaSummaryBaseViewItem& bill = *view.GetRoot().GetChild(0);
    EXPECT_NE(dynamic_cast<const TCaSummaryTreeViewListingItem*>(&bill), nullptr);
    // From the bill the four steps are name, floor, location and leaf; the leaf repeats the
    // location's name one level deeper.
    const TCaSummaryBaseViewItem& leaf = *bill.GetChild(0)->GetChild(0)->GetChild(0)->GetChild(0);
    EXPECT_EQ(dynamic_cast<const TCaSummaryTreeViewListingItem*>(&leaf), nullptr) << "leaves are plain nodes";
}

TEST_F(SummaryTreeViews, TheBillViewGivesSubComponentsRecordsOfTheirOwn)
{
    TCaCompSummary& slabs = Summary("B1", {FSlab});
    auto& beam = Sums(Component("KL1"), *FBeams, 2, 9);
    // The last argument makes the slab a child of the beam. Its record still comes separately,
    // after its parent's, with the quantity 4 under its own bill.
    auto& slab = Sums(Component("B1", "1层", "A轴", &beam), slabs, 4);
    TCaSummaryTreeViewListing view;
    Bind(view, {"清单", "构件名称", "楼层", "位置"});
    ASSERT_EQ(view.GetRecords().size(), 2u);
    EXPECT_EQ(view.GetRecords()[0]->FComponent, &beam);
    EXPECT_EQ(view.GetRecords()[1]->FComponent, &slab);
    // The key ends at the bill code, as records of this view are not split by quota.
    EXPECT_EQ(view.GetRecords()[1]->FKey, slab.GetID() + ":010505001001");
    ASSERT_EQ(view.GetRoot().ChildCount(), 2);
    EXPECT_EQ(Rows(view, {"Code", "Name", "TotalQty"}).back(), "位置|A轴|4") << "the sub-component's own leaf";
}

// A beam with a slab as its sub-component, both with quantity parameters of
// their own, recalculated: the beam's bill and quota rows carry its own figures.
TEST_F(SummaryTreeViews, AParentOfSubComponentsListsItsOwnBillRowsOnceRecalculated)
{
    TReportViewComponent& beam = Component("KL1");
    FileIn(beam, *FBeams);
    // 1.5*2 gives the bill quantity 3 and is shown as 1.5×2 in the leaf; the 2 on the next line is
    // the quota quantity.
    OwnQuantity(beam, "清单实体", "1.5*2");
    OwnQuantity(beam, "定额实体", "2", "定额工程量");
    TReportViewComponent& slab = Component("B1", "1层", "B轴", &beam);
    FileIn(slab, Summary("B1", {FSlab}));
    OwnQuantity(slab, "清单实体", "4");
    // Runs before the first bind, since the figures above are entered as expressions and the rows
    // list their results.
    ASSERT_EQ(beam.Calculate(), 0);

    TCaSummaryTreeViewLQ both;
    Bind(both, {"清单", "定额", "构件名称", "楼层", "位置"});
    // The beam's bill stays at 3 and not 3 + 4 = 7, because the slab's quantity goes to the slab's
    // bill. Both quotas show 2: the quantity was entered once for their common sum code, not per
    // quota.
    EXPECT_EQ(Rows(both, {"Sno", "Code", "Name", "TotalQty", "CalcExpr"}),
              (std::vector<std::string>{"1|清单|010503002001|3|矩形梁", "1.1|定额|A4-21|2|现浇矩形梁",
                                        "1.1.1|构件名称|KL1|2|", "1.1.1.1|楼层|1层|2|", "1.1.1.1.1|位置|A轴|2|2",
                                        "1.2|定额|A4-22|2|梁模板", "1.2.1|构件名称|KL1|2|", "1.2.1.1|楼层|1层|2|",
                                        "1.2.1.1.1|位置|A轴|2|2", "2|清单|010505001001|4|有梁板"}));
    TCaSummaryTreeViewListing bills;
    Bind(bills, {"清单", "构件名称", "楼层", "位置"});
    EXPECT_EQ(Rows(bills, {"Code", "Name", "TotalQty", "CalcExpr"}),
              (std::vector<std::string>{"清单|010503002001|3|矩形梁", "构件名称|KL1|3|", "楼层|1层|3|",
                                        "位置|A轴|3|", "位置|A轴|3|1.5×2", "清单|010505001001|4|有梁板",
                                        "构件名称|B1|4|", "楼层|1层|4|", "位置|B轴|4|", "位置|B轴|4|4"}));
}

TEST_F(SummaryTreeViews, TheFloorAndLocationViewsPutTheirLevelOutermostAndABillWithoutQuotasEndsBelowIt)
{
    // The component on 2层 is added first, yet 1层 leads the floor view, so floors are sorted there
    // and not kept in order of arrival.
    Sums(Component("KL1", "2层", "A轴"), *FBeams, 2, 1);
    Sums(Component("B1", "1层", "B轴"), Summary("B1", {FSlab}), 4);
    TCaSummaryTreeViewFloor floors;
    Bind(floors, {"楼层", "清单", "定额", "构件名称", "位置"});
    EXPECT_EQ(Rows(floors, {"Code", "Name"}),
              (std::vector<std::string>{"楼层|1层", "清单|010505001001", "楼层|2层", "清单|010503002001", "定额|A4-21",
                                        "构件名称|KL1", "位置|A轴", "定额|A4-22", "构件名称|KL1", "位置|A轴"}));
    TCaSummaryTreeViewLocate places;
    Bind(places, {"位置", "清单", "定额", "构件名称", "楼层"});
    EXPECT_EQ(Rows(places, {"Code", "Name"}),
              (std::vector<std::string>{"位置|A轴", "清单|010503002001", "定额|A4-21", "构件名称|KL1", "楼层|2层",
                                        "定额|A4-22", "构件名称|KL1", "楼层|2层", "位置|B轴", "清单|010505001001"}));
    TCaSummaryTreeViewLQ both;
    Bind(both, {"清单", "定额", "构件名称", "楼层", "位置"});
    // Nine rows for the beam, one bill and four under each of two quotas, plus the slab's single
    // bill row.
    EXPECT_EQ(both.GetRowCount(), 10);
}

// A span made as a copy of its beam line keeps the line's summary without
// being summed there: its quantity is in the line's, and it gives no record.
TEST_F(SummaryTreeViews, ASubComponentItsSummaryDoesNotSumGivesNoRecord)
{
    TReportViewComponent& line = Sums(Component("KL1"), *FBeams, 2, 1);
    TReportViewComponent& span = Component("KL1", "1层", "A轴", &line);
    // Summary and quantities are set directly instead of through Sums, so the span points to a
    // summary that does not count it. If the pointer alone were enough for a record, the bill
    // would total 2 + 1 = 3.
    span.Summary = FBeams;
    span.Quantities = {{"清单实体", 1}, {"定额实体", 0.5}};
    TCaSummaryTreeViewListing bills;
    Bind(bills, {"清单", "构件名称", "楼层", "位置"});
    ASSERT_EQ(bills.GetRecords().size(), 1u);
    EXPECT_EQ(bills.GetRecords()[0]->FComponent, &line);
    TCaSummaryTreeViewLQ both;
    Bind(both, {"清单", "定额", "构件名称", "楼层", "位置"});
    EXPECT_EQ(Rows(both, {"Code", "Name", "TotalQty"}).front(), "清单|010503002001|2");
}

// A floor or a location holding bills of m3 and of m2 adds them up nowhere:
// it is listed without a total, its bills with theirs.
TEST_F(SummaryTreeViews, AFloorOrLocationOfSeveralUnitsIsListedWithoutATotal)
{
    TCaListing& door = Bill("010801001", "木质门", "m2");
    Sums(Component("KL1", "1层", "A轴"), *FBeams, 2, 1);
    Sums(Component("M1", "1层", "A轴"), Summary("M1", {&door}), 1.89);
    // This floor holds m3 alone and keeps its total 3, though the units column of its row stays
    // blank even so.
    Sums(Component("KL1", "2层", "A轴"), *FBeams, 3, 1);
    TCaSummaryTreeViewFloor floors;
    Bind(floors, {"楼层", "清单", "定额", "构件名称", "位置"});
    std::vector<std::string> shown;
    // rfind with position 0 matches only at the start of a row, so floor and bill rows are kept
    // and the quotas, names and locations between them dropped.
    for (const std::string& row : Rows(floors, {"Code", "Name", "TotalQty", "Units"}))
        if (row.rfind("楼层", 0) == 0 || row.rfind("清单", 0) == 0)
            shown.push_back(row);
    EXPECT_EQ(shown, (std::vector<std::string>{"楼层|1层||", "清单|010503002001|2|m3", "清单|010801001001|1.89|m2",
                                               "楼层|2层|3|", "清单|010503002001|3|m3"}));
    TCaSummaryTreeViewLocate places;
    Bind(places, {"位置", "清单", "定额", "构件名称", "楼层"});
    // A轴 holds the beams of both floors and the door, so m3 and m2 meet here and the total is
    // blank.
    EXPECT_EQ(Rows(places, {"Code", "Name", "TotalQty"}).front(), "位置|A轴|");
}

TEST_F(SummaryTreeViews, TheQuotaViewGroupsEveryRecordAtEveryLevelWithALeafEach)
{
    Sums(Component("KL1"), *FBeams, 2, 1);
    // The slab has no quota, yet this view keeps its record in a group with an empty name. That
    // group comes before A4-21 although the slab is added last.
    Sums(Component("B1"), Summary("B1", {FSlab}), 4);
    TCaSummaryTreeViewQuota view;
    Bind(view, {"定额", "构件名称", "楼层", "位置"});
    ASSERT_EQ(view.GetRoot().ChildCount(), 3);
    EXPECT_EQ(view.GetRoot().GetChild(0)->GetName(), "") << "the slab's record, grouped under an empty quota";
    EXPECT_EQ(view.GetRoot().GetChild(0)->GetTotalQty(), "0") << "which sums no quota quantity and is not listed";
    // A leaf of the same name follows the location, so a quota gives five rows: quota, name,
    // floor, location and leaf.
    EXPECT_EQ(Rows(view, {"Code", "Name", "TotalQty"}),
              (std::vector<std::string>{"定额|A4-21|1", "构件名称|KL1|1", "楼层|1层|1", "位置|A轴|1",
                                        "位置|A轴|1", "定额|A4-22|1", "构件名称|KL1|1", "楼层|1层|1", "位置|A轴|1",
                                        "位置|A轴|1"}));
}

} // namespace
