/*
 * Builds the data top down: a group comes first, then its component summaries, each with freshly
 * made test components carrying the quantities. Group and Member register what they make in the
 * project's own lists through NewEntry, so a test keeps the scene alive while it uses the returned
 * pointers.
 */
#pragma once
// A project of test components grouped into secondary summaries of component
// summaries, as the civil summary list tests need it.
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCompSummaryList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "support/TestComponent.h"
#include "support/TestModel.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace kvld::test {

struct TSummaryListScene {
    struct TCond {
        const char* FName;
        const char* FUnits;
    };

    TSummaryListScene()
    {
        FProject->SetName("工程");
        FComponents = static_cast<TPlainList*>(FProject->AdoptList(kvld::NewObject<TPlainList>()));
    }

    // Sets the owner before the entry joins the list; the pointer returned is for use, and nothing
    // here deletes it.
    template <class T, class TList> static T* NewEntry(TList& List)
    {
        T* entry = kvld::NewObject<T>();
        entry->SetOwner(&List);
        List.Add(entry);
        return entry;
    }

    TCaFartherCompSummary* Group(const char* Name, const char* SubClass = "")
    {
        auto* group = NewEntry<TCaFartherCompSummary>(*FProject->GetFarCompSummaryList());
        group->SetName(Name);
        group->SetCompSubClass(SubClass);
        return group;
    }

    // A component summary of Group named Name whose components give each
    // condition the values listed for it, one component per value of the first.
    TCaCompSummary* Member(TCaFartherCompSummary& Group, const char* Name, std::initializer_list<TCond> Conds,
                           std::initializer_list<std::initializer_list<double>> Values)
    {
        auto* summary = NewEntry<TCaCompSummary>(*FProject->GetCompSummaryList());
        summary->SetName(Name);
        for (const TCond& cond : Conds)
            summary->AddSumCond(cond.FName, cond.FUnits);
        // The first row sets the number of components; with no rows the summary still joins the
        // group, but without components.
        std::size_t count = Values.size() == 0 ? 0 : Values.begin()->size();
        for (std::size_t c = 0; c < count; ++c) {
            auto* component = FComponents->AddNew<TTestComponent>();
            component->SetName(Name);
            auto cond = Conds.begin();
            for (const auto& values : Values) {
                // Values is read by column: conditions A, B with {{1, 2}, {10, 20}} give one
                // component A=1, B=10 and another A=2, B=20. No row may be shorter than the first,
                // and there may not be more rows than conditions, or these iterators run past the
                // end.
                component->Quantities[cond->FName] = *(values.begin() + static_cast<std::ptrdiff_t>(c));
                ++cond;
            }
            summary->AddRelatedComp(component);
        }
        Group.AddCompSummary(summary);
        return summary;
    }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    // Set in the constructor body, once FProject exists to adopt the list.
    TPlainList* FComponents;
};

} // namespace kvld::test
