/*
 * Checks how a quota finds its component summary, collects concrete grade adjustments, takes its
 * discipline number from an option and loads itself from a database. Each test builds its own
 * objects and reads results back through the quota's getters. The discipline test also changes the
 * global option list, which outlives the test, and the loading test works on a Firebird file made
 * in a test folder.
 */
#include "BusiModel/Statistics/unCaQuota.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaConcreteAdjust.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Library/Database/FbTestDatabase.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldStream.h"

#include "../../support/TestComponent.h"
#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace quotatest2 {

// A component that knows its current component summary.
class TSummarisedComponent : public kvld::test::TTestComponent {
    KVLD_CLASS(TSummarisedComponent, kvld::test::TTestComponent)

public:
    // Set by the test and not owned here. It must be reset before the summary it points to is
    // removed and looked up again.
    TObject* Summary = nullptr;
    TObject* GetCompSummaryObj() override { return Summary; }
};

} // namespace quotatest2

KVLD_DEFINE_CLASS_INLINE(quotatest2::TSummarisedComponent, kvld::test::TTestComponent, nullptr, {})

namespace {

TEST(Quota, TheAssignedSummaryIsFoundAgainThroughItsComponentsAfterRegrouping)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetName("工程");
    auto* components = static_cast<kvld::test::TPlainList*>(project->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    auto* component = components->AddNew<quotatest2::TSummarisedComponent>();
    TCaCompSummaryList& summaries = *project->GetCompSummaryList();
    // Stands in for one grouping run: the summary gets its owner before it is listed, then
    // component and summary are pointed at each other. A second call therefore moves the component
    // on to the newer summary.
    auto newSummary = [&] {
        auto* summary = kvld::NewObject<TCaCompSummary>();
        summary->SetOwner(&summaries);
        summaries.Add(summary);
        summary->AddRelatedComp(component);
        component->Summary = summary;
        return summary;
    };
    TCaCompSummary* first = newSummary();
    TCaQDDEItemList& list = *project->GetQDDEItemList();
    auto* bill = kvld::NewObject<TCaListing>();
    bill->SetOwner(&list);
    list.Add(bill);
    auto* quota = kvld::NewObject<TCaQuota>();
    quota->SetOwner(bill);
    bill->Add(quota);
    quota->SetCompSummaryIDPath(first->GetIDPath());
    EXPECT_EQ(quota->GetRelatedCompCount(), 1);
    EXPECT_EQ(quota->GetCompSummary(project.get()), first);

    // The quota still holds the path of the removed summary, so the next lookup has to go through
    // the component, whose summary is by then the second one.
    summaries.Remove(first);
    TCaCompSummary* second = newSummary();
    EXPECT_EQ(quota->GetCompSummary(project.get()), second);
    // The lookup above also replaced the stored path, so this check has to come after it.
    EXPECT_EQ(quota->GetCompSummaryIDPath(), second->GetIDPath());
    // Now neither the stored path nor the component leads to a summary, and the lookup ends in
    // null. A null project gives null as well.
    component->Summary = nullptr;
    summaries.Remove(second);
    EXPECT_EQ(quota->GetCompSummary(project.get()), nullptr);
    EXPECT_EQ(quota->GetCompSummary(nullptr), nullptr);
}

TEST(Quota, EachDistinctGradeOfItsStatisticsAddsOneConcreteAdjustment)
{
    auto quota = kvld::MakeObject<TCaQuota>();
    quota->SetName("C25混凝土 矩形柱");
    EXPECT_EQ(quota->GetConcreteGradeInName(), "C25");
    quota->SetStatValue("1\\2", "C30", 1);
    // The same grade under another path adds nothing: the count stays at 1.
    quota->SetStatValue("1\\3", "C30", 2);
    ASSERT_EQ(quota->GetAdjustList().GetCount(), 1);
    // Path 1\2 changes from C30 to C35. The C35 adjustment is added and the C30 one stays, so the
    // list holds two.
    quota->SetStatValue("1\\2", "C35", 1);
    ASSERT_EQ(quota->GetAdjustList().GetCount(), 2);
    auto* adjust = dynamic_cast<TCaConcreteAdjust*>(quota->GetAdjustList().GetItem(0));
    ASSERT_TRUE(adjust);
    EXPECT_EQ(adjust->GetName(), "C30");
    EXPECT_EQ(adjust->GetExpr(), "C30");
    EXPECT_EQ(adjust->GetQuotaAdjustType(), qatConcreteAdj);
    EXPECT_EQ(quota->GetConcrete(), "C35");
    // C30 is already there at index 0 and the call returns 0 without adding; an empty grade is
    // refused with -1.
    EXPECT_EQ(quota->AddConcreteAdjust("C30"), 0);
    EXPECT_EQ(quota->AddConcreteAdjust(""), -1);
    // The grade of the name itself needs no adjustment.
    quota->SetStatValue("1\\4", "C25", 1);
    EXPECT_EQ(quota->GetAdjustList().GetCount(), 2);

    auto plain = kvld::MakeObject<TCaQuota>();
    plain->SetName("砖墙");
    // A name without a grade gives nothing to adjust, so C30 leaves the list empty.
    plain->SetStatValue("1\\2", "C30", 1);
    EXPECT_EQ(plain->GetAdjustList().GetCount(), 0);
    auto ranged = kvld::MakeObject<TCaQuota>();
    ranged->SetName("商品砼C20~30");
    EXPECT_EQ(ranged->GetConcreteGradeInName(), "C20~30");
}

TEST(Quota, DisciplineNumberComesFromTheProgramOption)
{
    auto quota = kvld::MakeObject<TCaQuota>();
    quota->SetSpec("土建");
    EXPECT_EQ(quota->GetSpecNo(), "");
    TOptionList* options = GetGlobalOptionList();
    ASSERT_TRUE(options);
    // The option list is global, so the test puts in its own mapping from discipline to number and
    // takes it out again at the end.
    options->DeleteOption("定额专业编号"); // start-up made it empty
    options->AddOption("定额专业编号")->AddItem("土建", "A");
    EXPECT_EQ(quota->GetSpecNo(), "A");
    quota->SetSpec("安装");
    EXPECT_EQ(quota->GetSpecNo(), "");
    options->DeleteOption("定额专业编号");
}

TEST(Quota, ConcreteAdjustmentWritesItsExchangeElement)
{
    TCaConcreteAdjust adjust;
    adjust.SetExpr("C30&\"");
    // The ampersand and the quotation mark in the expression must come out escaped, or the element
    // would not be well-formed.
    kvld::TMemoryStream stream;
    adjust.WriteQueltoDoc(&stream);
    EXPECT_EQ(stream.Text(), R"(<concreteAdj expr="C30&amp;&quot;" />)");
}

TEST(Quota, AnUnknownCodeMakesASupplementaryQuota)
{
    kvld::test::TFbTestFolder folder;
    const auto file = folder.Path() / "定额数据库.FDB";
    // A4-16 is in "Quato" and A4-9 in "Listing", so each code can come from one table alone.
    // Quoted names keep their case in Firebird, which makes "Qno" and "QNo" two columns.
    ASSERT_NO_FATAL_FAILURE(kvld::test::CreateDatabase(file, R"(
        CREATE TABLE "Listing" ("No" VARCHAR(20), "Name" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Listing" VALUES ('A4-9', '旧库定额', 'm2');
        CREATE TABLE "Quato" ("No" VARCHAR(20), "Qno" VARCHAR(20), "QNo" VARCHAR(20), "QName" VARCHAR(100), "Unit" VARCHAR(20));
        INSERT INTO "Quato" VALUES ('A4-16', 'A4-16', 'A4-16', '矩形柱 C25', '10m3');)"));
    auto known = kvld::MakeObject<TCaQuota>();
    EXPECT_TRUE(known->LoadFromQuotaTable(file.string(), "Quato", "土建", "A4-16"));
    EXPECT_EQ(known->GetName(), "矩形柱 C25");
    EXPECT_EQ(known->GetUnits(), "10m3");
    EXPECT_EQ(known->GetLibName(), "土建");
    EXPECT_EQ(known->GetDataSrc(), dsSysDB);

    auto fallback = kvld::MakeObject<TCaQuota>();
    // "Quato" has no A4-9, so the row comes from "Listing", and the library name is then not the
    // one passed in.
    EXPECT_TRUE(fallback->LoadFromTable(file.string(), "Quato", "土建", "A4-9"));
    EXPECT_EQ(fallback->GetName(), "旧库定额");
    EXPECT_EQ(fallback->GetLibName(), "闽土建2005");

    // Both loaders return false for X-1 but still fill the quota with the code, a placeholder name
    // and a unit. A false result does not mean an untouched object.
    for (bool table : {false, true}) {
        auto unknown = kvld::MakeObject<TCaQuota>();
        EXPECT_FALSE(table ? unknown->LoadFromTable(file.string(), "Quato", "土建", "X-1")
                           : unknown->LoadFromListingDB(file.string(), "X-1", "土建"));
        EXPECT_EQ(unknown->GetCode(), "X-1");
        EXPECT_EQ(unknown->GetName(), "补充定额");
        EXPECT_EQ(unknown->GetUnits(), "m");
        EXPECT_EQ(unknown->GetDataSrc(), dsNone);
    }
}

} // namespace
