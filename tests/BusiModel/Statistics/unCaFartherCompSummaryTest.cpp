/*
 * Checks a secondary summary's display name, the quantities it sums, and what remains reachable
 * after deletions. TSummaries builds the path the numbers take: test components hold quantities,
 * component summaries add those up, and one secondary summary adds up the component summaries. All
 * of them live in lists of the project while the tests keep plain pointers, so a pointer is good
 * only until its list deletes the entry.
 */
#include "BusiModel/Statistics/unCaFartherCompSummary.h"

#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Platform/Core/kvldVariant.h"

#include "../../support/TestComponent.h"
#include "../../support/TestModel.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TTestComponent;

// A project with components in a list of their own, component summaries and
// one secondary summary over them.
struct TSummaries {
    TSummaries()
    {
        FProject->SetName("工程");
        FComponents = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        FFar = NewEntry<TCaFartherCompSummary>(*FProject->GetFarCompSummaryList());
    }

    // The owner is set before the entry joins the list, and the list keeps it from then on; the
    // caller gets a plain pointer.
    template <class T, class TList> T* NewEntry(TList& List)
    {
        T* entry = kvld::NewObject<T>();
        entry->SetOwner(&List);
        List.Add(entry);
        return entry;
    }

    // Makes one component for each value, holding it as 清单实体. Conds are the quantities the summary
    // names, whether or not a component has them. Components of successive calls follow one
    // another in FComponents, so their indexes there run on.
    TCaCompSummary* Summary(std::initializer_list<const char*> Conds, std::initializer_list<double> Values)
    {
        auto* summary = NewEntry<TCaCompSummary>(*FProject->GetCompSummaryList());
        for (const char* cond : Conds)
            summary->AddSumCond(cond);
        for (double value : Values) {
            auto* component = FComponents->AddNew<TTestComponent>();
            component->Quantities["清单实体"] = value;
            summary->AddRelatedComp(component);
        }
        FFar->AddCompSummary(summary);
        return summary;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
    TCaFartherCompSummary* FFar;
};

TEST(FartherCompSummary, DisplayNameIsTheNameElseTheSubClass)
{
    auto summary = kvld::MakeObject<TCaFartherCompSummary>();
    summary->SetCompSubClass("砖墙");
    kvld::TVariant value;
    summary->GetProp("DisplayName", value);
    EXPECT_EQ(value.AsString(), "砖墙");
    // Setting the name is enough to change the answer; the sub-class stays set but no longer
    // shows.
    summary->SetName("M5砖墙");
    EXPECT_EQ(summary->GetDisplayName(), "M5砖墙");
    summary->GetProp("DisplayName", value);
    EXPECT_EQ(value.AsString(), "M5砖墙");
}

TEST(FartherCompSummary, AQuantityIsTheRoundedSumOverItsComponentSummariesOrOneForScaffolding)
{
    TSummaries s;
    EXPECT_EQ(s.FFar->GetCondQtyValue("清单实体"), 0) << "no component summary";

    // The sum is rounded, not its parts: 1.0000004 + 2.0000004 = 3.0000008 gives 3.000001 at six
    // decimals, whereas parts rounded first would give 3.
    TCaCompSummary* summary = s.Summary({"清单实体", "Qty"}, {1.0000004, 2.0000004});
    EXPECT_TRUE(summary->HasSumCond("QTY")) << "names compare without case";
    EXPECT_DOUBLE_EQ(summary->GetCondQtyValue("清单实体"), 3.000001);
    // A summary that does not name the quantity still adds what its components give.
    s.Summary({}, {0.5});
    EXPECT_EQ(s.FFar->CountCompSummaries(), 2);
    EXPECT_DOUBLE_EQ(s.FFar->GetCondQtyValue("清单实体"), 3.500001);
    EXPECT_EQ(s.FFar->GetCondQtyValue("砖基础清单实体"), 0) << "no component summary sums it";
    EXPECT_EQ(s.FFar->GetCondQtyValue("清单实体脚手架"), 1) << "a scaffolding entity counts once";
}

TEST(FartherCompSummary, FreedComponentsAndSummariesAreNoLongerReached)
{
    TSummaries s;
    TCaCompSummary* first = s.Summary({"清单实体"}, {2, 3});
    s.Summary({"清单实体"}, {4});
    ASSERT_EQ(first->CountRelatedComps(), 2);
    EXPECT_EQ(first->GetRelatedComp(1), s.FComponents->GetItem(1));
    // An index past the last component answers null.
    EXPECT_EQ(first->GetRelatedComp(2), nullptr);

    // The freed component keeps its place in the summary: index 0 answers null instead of moving
    // the next one up. The sum passes over it, leaving 3 of 2 + 3.
    s.FComponents->Delete(0);
    EXPECT_EQ(first->GetRelatedComp(0), nullptr) << "the freed component's path resolves no more";
    EXPECT_EQ(first->GetCondQtyValue("清单实体"), 3);

    // A deleted summary leaves its secondary summary on the way out.
    s.FProject->GetCompSummaryList()->Delete(0);
    EXPECT_EQ(s.FFar->CountCompSummaries(), 1);
    EXPECT_EQ(s.FFar->GetCompSummary(0), s.FProject->GetCompSummaryList()->EntryAt(0));
    EXPECT_EQ(s.FFar->GetCondQtyValue("清单实体"), 4);

    first = s.Summary({}, {});
    // Null is accepted and changes nothing.
    first->RemoveRelatedComp(nullptr);
    s.FFar->RemoveCompSummary(first);
    EXPECT_EQ(s.FFar->CountCompSummaries(), 1);
    // Deletes the secondary summary while a component summary still belongs to it; FFar must not
    // be used afterwards.
    s.FProject->GetFarCompSummaryList()->Clear();
    EXPECT_EQ(s.FProject->GetFarCompSummaryList()->GetCount(), 0);
}

} // namespace
