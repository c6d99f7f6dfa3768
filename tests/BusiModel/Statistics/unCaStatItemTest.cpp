/*
 * Checks how bill items and quotas get their quantities, either summed from linked statistics or
 * calculated from a manual expression. A statistic takes its value from the component summaries of
 * the secondary summary above it; linking it to an item stores the item's path in the statistic
 * and an entry under the statistic's path in the item. The binding tests strip those links and
 * have them rebuilt from the stored paths, as after reading a project. Most tests share a scene
 * whose project owns the lists, while loose statistics are held by the scene itself.
 */
#include "BusiModel/Statistics/unCaStatItem.h"

#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaQuota.h"
#include "Platform/Core/kvldVariant.h"

#include "../../support/TestComponent.h"
#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace stattest {

// A component of a discipline.
class TSpecComponent : public kvld::test::TTestComponent {
    KVLD_CLASS(TSpecComponent, kvld::test::TTestComponent)

public:
    // Reported as the component's discipline; the tests by discipline tell quantities apart by it.
    std::string Spec;
    std::string GetCompSpec() const override { return Spec; }
};

} // namespace stattest

KVLD_DEFINE_CLASS_INLINE(stattest::TSpecComponent, kvld::test::TTestComponent, nullptr, {})

namespace {

using stattest::TSpecComponent;

// A project with a bill item and statistics below secondary summaries whose
// component summaries sum the quantity "清单实体".
struct TStatScene {
    // The member initialisers have already made the project when this body runs, so its lists can
    // be filled here.
    TStatScene()
    {
        FProject->SetName("工程");
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FStats = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FListing = kvld::NewObject<TCaListing>();
        FListing->SetOwner(FProject->GetQDDEItemList());
        FProject->GetQDDEItemList()->Add(FListing);
    }

    // Sets the owner before adding, so that the entry already has its place in the tree when the
    // list receives it. The list may itself be an item or a statistic, which is how nested entries
    // are made.
    template <class T, class TList> T* NewEntry(TList& List)
    {
        T* entry = kvld::NewObject<T>();
        entry->SetOwner(&List);
        List.Add(entry);
        return entry;
    }

    // A statistic of "清单实体" below a new secondary summary over one component
    // of that quantity.
    TCaCompQtyStat* Stat(double Value, const char* Spec = "")
    {
        auto* far = NewEntry<TCaFartherCompSummary>(*FProject->GetFarCompSummaryList());
        auto* summary = NewEntry<TCaCompSummary>(*FProject->GetCompSummaryList());
        // The condition names the quantity to sum. It has to match the key in the component's
        // quantities and the sum code of the statistic below.
        summary->AddSumCond("清单实体");
        auto* component = FComponents->AddNew<TSpecComponent>();
        component->Quantities["清单实体"] = Value;
        component->Spec = Spec;
        summary->AddRelatedComp(component);
        far->AddCompSummary(summary);
        auto stat = kvld::MakeObject<TCaCompQtyStat>();
        // The owner gives the statistic its way up to the secondary summary, and from there to the
        // component quantities.
        stat->SetOwner(far);
        stat->SetSumCode("清单实体");
        // The secondary summary does not list statistics: the scene keeps them.
        FHeld.push_back(std::move(stat));
        // The vector may move its unique pointers as it grows, but the statistics stay where they
        // are, so pointers returned earlier remain valid.
        return FHeld.back().get();
    }

    // Declared before FHeld: members are destroyed in reverse order, so the held statistics go
    // while the project they refer to still exists.
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    kvld::test::TPlainList* FStats;
    TCaListing* FListing;
    std::vector<std::unique_ptr<TCaCompQtyStat>> FHeld;
};

TEST(StatItem, SummingItemAddsTheQuantitiesOfItsStatistics)
{
    TStatScene scene;
    EXPECT_EQ(scene.FListing->GetQty(), 0);
    TCaCompQtyStat* first = scene.Stat(1.2);
    TCaCompQtyStat* second = scene.Stat(3.4);
    EXPECT_TRUE(scene.FListing->HasNoBackedStats());
    // Linking works on both sides: the statistic records the item's path, and the item gains an
    // entry for the statistic.
    first->LinkItem(scene.FListing);
    EXPECT_FALSE(scene.FListing->HasNoBackedStats());
    second->LinkItem(scene.FListing);
    EXPECT_EQ(first->GetItemPath(), scene.FListing->GetIDPathInItemList());
    EXPECT_EQ(scene.FListing->GetStatCount(), 2);
    EXPECT_EQ(scene.FListing->GetStatObject(1), second);
    // An index past the last statistic gives null.
    EXPECT_EQ(scene.FListing->GetStatObject(2), nullptr);
    // 1.2 + 3.4 = 4.6.
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 4.6);

    // Pushing again under the same path keeps one entry with the last value.
    second->PushValue(9);
    EXPECT_EQ(scene.FListing->GetStatCount(), 2);
    EXPECT_EQ(scene.FListing->GetQtySet().GetValue(second->GetOwnIDPath()), 9);
    // The sum reads the statistics, not the values they pushed.
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 4.6);

    // Linking to null undoes both sides: the path is emptied and the item's entry goes, which
    // leaves 3.4.
    first->LinkItem(nullptr);
    EXPECT_EQ(first->GetItemPath(), "");
    EXPECT_EQ(scene.FListing->GetStatCount(), 1);
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 3.4);
}

TEST(StatItem, QuantitiesAndRowsByDiscipline)
{
    TStatScene scene;
    TCaListing& item = *scene.FListing;
    EXPECT_EQ(item.GetPrjSpec(), "");
    TCaCompQtyStat* building = scene.Stat(1.2, "土建");
    TCaCompQtyStat* install = scene.Stat(3.4, "安装");
    building->LinkItem(&item);
    install->LinkItem(&item);
    EXPECT_DOUBLE_EQ(item.GetQtyOfSpec("土建"), 1.2);
    // An empty discipline means all of them here, so 1.2 + 3.4 = 4.6. In HasStatOfSpec below, an
    // empty discipline matches nothing.
    EXPECT_DOUBLE_EQ(item.GetQtyOfSpec(""), 4.6);
    EXPECT_DOUBLE_EQ(item.GetRoundedQtyOfSpec("安装"), 3.4);
    EXPECT_EQ(item.GetQtyOfSpec("市政"), 0);
    EXPECT_TRUE(item.HasStatOfSpec("安装"));
    EXPECT_FALSE(item.HasStatOfSpec(""));
    // With two disciplines linked, the item reports that of the statistic linked first.
    EXPECT_EQ(item.GetPrjSpec(), "土建");
    ASSERT_EQ(item.GetFarSummaryRowCount(), 2);
    // The rows are the component summaries behind the linked statistics, in the order of linking;
    // indexes outside 0 to 1 give null.
    EXPECT_EQ(item.GetFarSummaryRow(1), install->GetFarSummary()->GetCompSummary(0));
    EXPECT_EQ(item.GetFarSummaryRow(2), nullptr);
    EXPECT_EQ(item.GetFarSummaryRow(-1), nullptr);
}

TEST(StatItem, RemovingAnItemDeletesTheStatisticsTiedToIt)
{
    TStatScene scene;
    // This statistic is put in a project list and not in FHeld, because removing the item deletes
    // it and a unique pointer would then delete it a second time.
    auto* stat = scene.NewEntry<TCaCompQtyStat>(*scene.FStats);
    stat->LinkItem(scene.FListing);
    ASSERT_EQ(scene.FListing->GetStatCount(), 1);
    scene.FProject->GetQDDEItemList()->Remove(scene.FListing);
    EXPECT_EQ(scene.FStats->GetCount(), 0);
}

// As after reading: the statistics hold their item paths, but neither the
// references nor the items' value sets are there yet.
TEST(QDDEItemList, BindingRestoresTheLinksOfStatisticsDepthFirst)
{
    TStatScene scene;
    TCaQDDEItemList& bills = *scene.FProject->GetQDDEItemList();
    auto* quota = scene.NewEntry<TCaQuota>(*scene.FListing);
    TCaCompQtyStat* top = scene.Stat(2.5);
    // Both hang below the first statistic, so binding that one must also descend to them. One gets
    // a link and the other stays without a path.
    auto* priced = scene.NewEntry<TCaCompQtyStat>(*top);
    auto* unlinked = scene.NewEntry<TCaCompQtyStat>(*top);
    priced->SetSumCode("清单实体");
    top->LinkItem(scene.FListing);
    priced->LinkItem(quota);
    ASSERT_EQ(priced->GetItemPath(), quota->GetIDPathInItemList());
    for (TCaCompQtyStat* stat : {top, priced}) {
        // The entry has to go before the reference is cleared, since GetItem is the way to the
        // item. The item path in the statistic stays, and binding works from it.
        stat->GetItem()->RemoveStatPath(stat->GetOwnIDPath());
        stat->SetItemRef(nullptr);
    }
    ASSERT_EQ(scene.FListing->GetStatCount(), 0);

    bills.BindQtyStats(top);
    // A null statistic is accepted and changes nothing.
    bills.BindQtyStats(nullptr);
    EXPECT_EQ(top->GetItem(), scene.FListing);
    EXPECT_EQ(priced->GetItem(), quota);
    EXPECT_EQ(unlinked->GetItem(), nullptr);
    EXPECT_EQ(scene.FListing->GetStatObject(0), top);
    // Binding also pushes the value again: 2.5 reaches the bill item and, through the nested
    // statistic, the quota.
    EXPECT_DOUBLE_EQ(scene.FListing->GetQtySet().GetValue(top->GetOwnIDPath()), 2.5);
    EXPECT_DOUBLE_EQ(quota->GetQtySet().GetValue(priced->GetOwnIDPath()), 2.5);
    EXPECT_DOUBLE_EQ(scene.FListing->GetQty(), 2.5);

    // Binding again keeps one entry per statistic.
    bills.BindQtyStats(top);
    EXPECT_EQ(scene.FListing->GetStatCount(), 1);
    EXPECT_EQ(quota->GetStatCount(), 1);

    // A path that names no item of this list leaves the statistic unbound.
    auto other = kvld::MakeObject<TCaQDDEItemList>();
    // Clears the reference first, so that a link left from the binding above cannot pass for a
    // result of the other list.
    top->SetItemRef(nullptr);
    other->BindQtyStats(top);
    EXPECT_EQ(top->GetItem(), nullptr);
}

TEST(QDDEItemList, TheEndOfAProjectFileBindsTheStatisticsOfEverySecondarySummary)
{
    TStatScene scene;
    auto* quota = scene.NewEntry<TCaQuota>(*scene.FListing);
    auto* far = scene.NewEntry<TCaFartherCompSummary>(*scene.FProject->GetFarCompSummaryList());
    // The bill item has one quota below it, so the new statistic gets one child statistic, linked
    // to that quota.
    TCaCompQtyStat* stat = far->GetQtyStatList().AddListing(scene.FListing);
    ASSERT_NE(stat, nullptr);
    ASSERT_EQ(stat->GetCount(), 1);
    // As read: paths only.
    for (TCaCompQtyStat* each : {stat, stat->EntryAt(0)}) {
        each->GetItem()->RemoveStatPath(each->GetOwnIDPath());
        each->SetItemRef(nullptr);
    }
    int action = 0;
    // No statistic is handed over: at the closing element the project has to find them through its
    // secondary summaries.
    scene.FProject->EndElement("CALCEXPRDOC", action);
    EXPECT_EQ(stat->GetItem(), scene.FListing);
    EXPECT_EQ(stat->EntryAt(0)->GetItem(), quota);
    EXPECT_EQ(scene.FListing->GetStatCount(), 1);
    EXPECT_EQ(quota->GetStatCount(), 1);
}

TEST(ListingCompareItemList, OnlyBillItemsWithoutBackingComponentsHandOnTheirSubCodes)
{
    TStatScene scene;
    TCaQDDEItemList& bills = *scene.FProject->GetQDDEItemList();
    scene.FListing->SetSubCode("004");
    // The linked statistic gives this item backing, so its code 004 must not reach its match,
    // which keeps 001.
    scene.Stat(1)->LinkItem(scene.FListing);
    auto* unbacked = scene.NewEntry<TCaListing>(bills);
    unbacked->SetSubCode("007");
    auto* firstMatch = scene.NewEntry<TCaListing>(bills);
    auto* secondMatch = scene.NewEntry<TCaListing>(bills);
    firstMatch->SetSubCode("001");
    secondMatch->SetSubCode("002");

    TCaListingCompareItemList& pairs = bills.GetListingCompareItemList();
    // The first argument hands on its code and the second receives it.
    pairs.AddCompareItem(scene.FListing, firstMatch);
    pairs.AddCompareItem(unbacked, secondMatch);
    pairs.ApplySubCodes();
    EXPECT_EQ(firstMatch->GetSubCode(), "001");
    EXPECT_EQ(secondMatch->GetSubCode(), "007");
}

TEST(StatItem, ManualItemDividesItsExpressionByTheUnitCoefficient)
{
    TStatScene scene;
    TCaListing& item = *scene.FListing;
    // Setting an expression turns the item from summing to manual, so its quantity no longer
    // depends on statistics.
    item.SetCalcExpr("150");
    EXPECT_EQ(item.GetCaStatType(), cstManual);
    item.SetUnitCoef(100);
    // 150 / 100 = 1.5.
    EXPECT_DOUBLE_EQ(item.GetQty(), 1.5);
    // A coefficient of 0 is stored as 1, which keeps the division defined and the state correct.
    item.SetUnitCoef(0);
    EXPECT_EQ(item.GetUnitCoef(), 1);
    EXPECT_EQ(item.GetCalcState(), 0);
    EXPECT_EQ(item.GetErrorPropName(), "");
    // 150 / 7 = 21.4285..., which rounds to 21.43.
    item.SetCalcExpr("150/7");
    EXPECT_DOUBLE_EQ(item.GetQty(), 21.43); // two decimals without a precision rule
}

TEST(StatItem, CalculationStatesOfManualExpressions)
{
    // A division by zero used to be reported as a formula that cannot be
    // calculated.
    const struct {
        const char* FExpr;
        int FState;
        const char* FText;
    } cases[] = {{"2*3", 0, "正确"}, {"1/0", 2, "除数为零"}, {"2*(", 1, "无法计算"}};
    for (const auto& c : cases) {
        auto item = kvld::MakeObject<TCaListing>();
        item->SetCalcExpr(c.FExpr);
        EXPECT_EQ(item->GetCalcState(), c.FState) << c.FExpr;
        EXPECT_EQ(item->GetCalcStateText(), c.FText) << c.FExpr;
        // The property name points to the field in error and is empty while the state is 0.
        EXPECT_EQ(item->GetErrorPropName(), c.FState ? "CalcExpr" : "") << c.FExpr;
    }
    // A summing item is always correct.
    auto item = kvld::MakeObject<TCaListing>();
    item->SetCalcExpr("1/0");
    // Has to follow the expression, because setting an expression makes the item manual.
    item->SetCaStatType(cstSum);
    EXPECT_EQ(item->GetCalcState(), 0);
}

TEST(StatItem, TypeTextsAndTheNotesOfSummingItems)
{
    auto item = kvld::MakeObject<TCaListing>();
    // A new item is summing, and notes given to it in that state are dropped, not stored.
    item->SetNotes("ignored");
    EXPECT_EQ(item->GetStoredNotes(), "");
    item->SetCaStatTypeStr("手填");
    EXPECT_EQ(item->GetCaStatType(), cstManual);
    item->SetNotes("手写");
    EXPECT_EQ(item->GetNotes(), "手写");
    // A text that names no type leaves the type as it was.
    item->SetCaStatTypeStr("其它");
    EXPECT_EQ(item->GetCaStatType(), cstManual);
    EXPECT_EQ(item->GetCaStatTypeStr(), "手填");
    // Back in summing mode the item hides its notes but keeps the stored text for a later return
    // to manual.
    item->SetCaStatTypeStr("汇总");
    EXPECT_EQ(item->GetNotes(), "");
    EXPECT_EQ(item->GetStoredNotes(), "手写");
    kvld::TVariant value;
    item->SetRemark("(备注)");
    item->SetName("矩形柱");
    // GetProp returns 0 on success; the display name is the name followed directly by the remark.
    ASSERT_EQ(item->GetProp("DispName", value), 0);
    EXPECT_EQ(value.AsString(), "矩形柱(备注)");
    ASSERT_EQ(item->GetProp("IsUsed", value), 0);
    EXPECT_FALSE(value.AsBoolean());
}

} // namespace
