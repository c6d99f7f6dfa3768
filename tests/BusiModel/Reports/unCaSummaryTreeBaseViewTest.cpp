/*
 * Pins how a view turns bills, quotas and component quantities into a numbered, nested list. The
 * fixture builds three bills; a test gives components quantities, binds the view to an ordered
 * list of level names and compares the listed rows as text joined by bars. Binding fills records,
 * a node tree and the rows, and a node that is collapsed or has no total hides what lies below it.
 * Several tests therefore look at the tree or the records besides the rows.
 */
#include "BusiModel/Reports/unCaSummaryTreeBaseView.h"

#include "Library/Rules/unOption.h"

#include "SummaryTreeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The order is the nesting order, outermost first. SetLevels receives its address, so it is a
// constant that outlives the views.
const std::vector<std::string> kBillQuotaLevels{"清单", "定额", "构件名称", "楼层", "位置"};

class SummaryTreeBaseView : public kvld::test::TSummaryTreeScene {
protected:
    SummaryTreeBaseView()
    {
        Floors({"2层", "1层", "基础层", "B1层"});
        FBeam = &Bill("010503002", "矩形梁");
        FBeam->SetSubCode("001");
        // The rows show this quota in 10m3, so its quantities are divided by 10, those of the next
        // one by 100.
        Quota(*FBeam, "A4-21", "现浇矩形梁");
        Quota(*FBeam, "A4-22", "梁模板", "100m2");
        FSlab = &Bill("010505001", "有梁板");
        FSlab->SetSubCode("001");
        FColumn = &Bill("010502001", "矩形柱");
        Quota(*FColumn, "A4-10", "现浇矩形柱");
    }

    TCaListing* FBeam = nullptr;
    TCaListing* FSlab = nullptr;
    TCaListing* FColumn = nullptr;
    TCaSummaryTreeBaseView FView;
};

TEST_F(SummaryTreeBaseView, RecordsGroupByBillQuotaNameFloorAndLocationWithNumberedSummedRows)
{
    TCaCompSummary& beams = Summary("KL1", {FBeam});
    // The two numbers are the bill quantity and the quota quantity: 2 and 0.5 here, 3 and 1 for
    // the next component.
    Sums(Component("KL1", "1层", "A轴"), beams, 2, 0.5);
    Sums(Component("KL1", "1层", "B轴"), beams, 3, 1);
    Bind(FView, kBillQuotaLevels);
    // The bill totals 2 + 3 = 5 although two records per component lie under it, so a component
    // counts once and not once per quota. Both quotas sum 0.5 + 1 = 1.5, listed as 1.5 / 10 = 0.15
    // and 1.5 / 100 = 0.015, while the nodes below keep the undivided 1.5.
    EXPECT_EQ(Rows(FView, {"Sno", "Code", "Name", "TotalQty", "Units", "CalcExpr", "StatCode", "SumCode"}),
              (std::vector<std::string>{
                  "1|清单|010503002001|5|m3|矩形梁|010503002001|清单实体",
                  "1.1|定额|A4-21|0.15|10m3|现浇矩形梁|A4-21|定额实体",
                  "1.1.1|构件名称|KL1|1.5|m3|||",
                  "1.1.1.1|楼层|1层|1.5|m3|||",
                  "1.1.1.1.1|位置|A轴|0.5|m3|L*2||",
                  "1.1.1.1.2|位置|B轴|1|m3|L*2||",
                  "1.2|定额|A4-22|0.015|100m2|梁模板|A4-22|定额实体",
                  "1.2.1|构件名称|KL1|1.5|m3|||",
                  "1.2.1.1|楼层|1层|1.5|m3|||",
                  "1.2.1.1.1|位置|A轴|0.5|m3|L*2||",
                  "1.2.1.1.2|位置|B轴|1|m3|L*2||",
              }))
        << "a bill or quota node sums its components' totals of its sum code over the coefficient of its units, "
           "other nodes their children";
    ASSERT_EQ(FView.GetRecords().size(), 4u) << "one record per component, bill and quota";
    // Records run component by component with the quotas inside, so index 1 is the first
    // component's second quota.
    const TCaSimpleComponent& second = *FView.GetRecords()[1];
    EXPECT_EQ(second.FKey, second.FComponent->GetID() + ":010503002001:A4-22");
}

TEST_F(SummaryTreeBaseView, ABillWithoutQuotasEndsAtItsBillNodeAndIsLostBelowAQuotaLevel)
{
    Sums(Component("B1"), Summary("B1", {FSlab}), 4);
    Bind(FView, kBillQuotaLevels);
    EXPECT_EQ(Rows(FView), (std::vector<std::string>{"1|清单|010505001001|4"}));
    ASSERT_EQ(FView.GetRoot().ChildCount(), 1);
    EXPECT_EQ(FView.GetRoot().GetChild(0)->ChildCount(), 0) << "no leaf";

    // With the quota level outermost there is no bill node above it to end at, so the slab leaves
    // no node at all.
    Bind(FView, {"定额", "清单", "构件名称", "楼层", "位置"});
    EXPECT_EQ(FView.GetRoot().ChildCount(), 0);
    EXPECT_EQ(FView.GetRowCount(), 0);
}

TEST_F(SummaryTreeBaseView, FloorsComeByNumberWithTheFoundationFirstAndOthersLast)
{
    TCaCompSummary& columns = Summary("KZ1", {FColumn});
    // This order matches neither the fixture's floor list nor the expected rows, so the result has
    // to come from sorting. 其它 is not in the floor list and goes last.
    for (const char* floor : {"2层", "其它", "1层", "基础层", "B1层"})
        Sums(Component("KZ1", floor), columns, 1, 1);
    Bind(FView, {"楼层", "构件名称"});
    EXPECT_EQ(Rows(FView, {"Name"}),
              (std::vector<std::string>{"基础层", "KZ1", "B1层", "KZ1", "1层", "KZ1", "2层", "KZ1", "其它", "KZ1"}));
}

TEST_F(SummaryTreeBaseView, AnEmptyFloorGroupsUnderOtherFloorsAndAnEmptyLocationIsOtherPlaces)
{
    Sums(Component("KZ1", "", ""), Summary("KZ1", {FColumn}), 1, 1);
    Bind(FView, {"楼层", "位置", "构件名称"});
    EXPECT_EQ(Rows(FView, {"Name"}), (std::vector<std::string>{"其他层", "其它位置", "KZ1"}));
}

TEST_F(SummaryTreeBaseView, ANodeWithoutTotalIsNotListedNorAnythingBelowIt)
{
    TCaCompSummary& beams = Summary("KL1", {FBeam});
    // Bill quantity 0 and quota quantity 3 put a zero parent above non-zero children. The slab's
    // bill then gets serial number 1 although its node is the root's second child: numbering
    // counts listed nodes only.
    Sums(Component("KL1"), beams, 0, 3);
    Sums(Component("KL2"), Summary("KL2", {FSlab}), 2);
    Bind(FView, kBillQuotaLevels);
    EXPECT_EQ(Rows(FView), (std::vector<std::string>{"1|清单|010505001001|2"}))
        << "the beam's bill totals 0: its quotas of 3 are not listed";
    EXPECT_EQ(FView.GetRoot().GetChild(0)->GetName(), "010503002001") << "the node is there, only not listed";
}

TEST_F(SummaryTreeBaseView, HandEnteredBillsTotalOneAndMeasuresCountOnceOverTheirCoefficient)
{
    TOptionList& options = *GetGlobalOptionList();
    TOption* manual = options.FindOption("默认手填量清单");
    // The option list is global and may already hold this option, so it is looked up before it is
    // added.
    if (!manual)
        manual = options.AddOption("默认手填量清单");
    ASSERT_NE(manual, nullptr);
    manual->AddItem("010505001", "有梁板");
    TCaListing& night = Bill("cs0108", "夜间施工", "10项");
    night.SetSubCode("001");
    TCaListing& winter = Bill("cs0109", "冬雨季施工");
    // The quantity 7 must not appear. The slab's bill is entered in the option as 010505001, its
    // listed code without the 001 suffix, and totals 1. The night measure gives 1 / 10 = 0.1
    // because of its 10项 units.
    Sums(Component("B1"), Summary("B1", {FSlab, &night, &winter}), 7);
    Bind(FView, {"清单", "构件名称"});
    EXPECT_EQ(Rows(FView, {"Name", "TotalQty"}),
              (std::vector<std::string>{"010505001001|1", "cs0108001|0.1", "cs0109001|1"}))
        << "the slab's code less its suffix is listed; the measures total 1 over the coefficient";
    // The option list outlives the test, and an item left in it would change slab totals
    // elsewhere. The EXPECT checks above do not return early, so this line is reached even after a
    // mismatch.
    manual->DeleteItem("010505001");
}

TEST_F(SummaryTreeBaseView, AStatisticWithoutCoefficientCountsItAsOne)
{
    Sums(Component("KL1"), Summary("KL1", {FBeam}), 2, 1);
    TCaSimpleComponent record;
    record.FBillCode = "010503002001";
    record.FBillSumCode = "清单实体";
    record.FBillUnitCoef = 0;
    record.FComponent = dynamic_cast<TCaBaseComponent*>(FProject->GetComponentList()->GetItem(0));
    auto node = kvld::MakeObject<TCaSummaryBaseViewItem>();
    node->SetCode("清单");
    node->SetRecord(&record);
    EXPECT_EQ(node->SumQty(), 2);
    EXPECT_EQ(node->GetTotalQty(), "2");
}

TEST_F(SummaryTreeBaseView, CollapsingALevelHidesWhatIsBelowAtTheNextBindForEveryViewOfTheList)
{
    Sums(Component("KL1"), Summary("KL1", {FBeam}), 2, 1);
    Bind(FView, kBillQuotaLevels);
    // One bill row, then quota, name, floor and location for each of two quotas: 1 + 2 * 4 = 9.
    // Row 1, counted from 0, is therefore the first quota.
    ASSERT_EQ(FView.GetRowCount(), 9);
    auto* quota = dynamic_cast<TCaSummaryBaseViewItem*>(FView.GetRowObject(1));
    ASSERT_NE(quota, nullptr);
    quota->Collapse(false);
    EXPECT_EQ(Field(quota, "Expanded"), "False");
    // A new view never saw the collapse, so the state must be kept outside FView. The three rows
    // under A4-21 are missing: 9 - 3 = 6.
    TCaSummaryTreeBaseView other;
    Bind(other, kBillQuotaLevels);
    EXPECT_EQ(Rows(other, {"Sno", "Name"}), (std::vector<std::string>{"1|010503002001", "1.1|A4-21", "1.2|A4-22",
                                                                       "1.2.1|KL1", "1.2.1.1|1层", "1.2.1.1.1|A轴"}))
        << "the record of the first quota keeps its level collapsed";
}

TEST_F(SummaryTreeBaseView, WithoutLevelsExpansionListOrProjectTheViewStaysEmpty)
{
    Sums(Component("KL1"), Summary("KL1", {FBeam}), 2, 1);
    TCaSummaryTreeBaseView noLevels;
    noLevels.SetExpandList(FExpands.get());
    noLevels.SetOwnerObject(FProject.get());
    EXPECT_EQ(noLevels.DataBind(), 0);
    EXPECT_EQ(noLevels.GetRowCount(), 0);
    EXPECT_TRUE(noLevels.GetRecords().empty());

    TCaSummaryTreeBaseView noExpands;
    noExpands.SetLevels(&kBillQuotaLevels);
    noExpands.SetOwnerObject(FProject.get());
    EXPECT_EQ(noExpands.DataBind(), 0);
    EXPECT_EQ(noExpands.GetRowCount(), 0);

    Bind(FView, kBillQuotaLevels);
    EXPECT_GT(FView.GetRowCount(), 0);
    // The view is full at this point, so a bind without a project has to clear the old rows and
    // nodes, not merely add none.
    FView.SetOwnerObject(nullptr);
    EXPECT_EQ(FView.DataBind(), 0);
    EXPECT_EQ(FView.GetRowCount(), 0);
    EXPECT_EQ(FView.GetRoot().ChildCount(), 0);
}

} // namespace
