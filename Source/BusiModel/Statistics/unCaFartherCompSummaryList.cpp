/*
 * Keeps the secondary summaries and decides which one a component summary belongs to. Regrouping
 * takes the component summary out of its previous group, builds conditions from the component, and
 * joins a matching group or creates a new one, which may then be filled automatically. Groups left
 * without members stay until RemoveEmptySummaries is called. Statistics are added to a group's own
 * list and linked to a listing.
 */
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Statistics/kvldSummaryLists.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaSummaryProjectIntf.h"
#include "Library/BaseItem/kvldPropSort.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaFartherCompSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaFartherCompSummaryList>, {})

void TCaFartherCompSummaryList::Clear()
{
    // Both bases have a Clear of their own, so both are called. The qualified names matter: a
    // plain Clear() would call this method again.
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaFartherCompSummary>::Clear();
}

void TCaFartherCompSummaryList::RemoveEmptySummaries()
{
    kvld::RemoveEmptyEntries(*this, this, [](TCaFartherCompSummary& Summary) { return Summary.CountCompSummaries() == 0; });
}

void TCaFartherCompSummaryList::WriteEntries(kvld::TStream* Stream) { kvld::WriteSummaryEntries(*this, *this, Stream); }

int TCaFartherCompSummaryList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes,
                                            TObject*& Child)
{
    return kvld::ReadSummaryEntry(*this, *this, "FARCOMPSUMMARY", Name, Attributes, Child);
}

void TCaFartherCompSummaryList::SortByProps(const std::vector<std::string>& Names,
                                            const std::vector<bool>& Descending)
{
    FEntries.Sort([&](TObject* A, TObject* B) { return kvld::CompareByProps(A, B, Names, Descending); });
    // The same property names order both levels: first the secondary summaries, then the component
    // summaries inside each one.
    for (int i = 0; i < GetCount(); ++i)
        EntryAt(i)->SortByProps(Names, Descending);
    EntriesChanged();
}

void TCaFartherCompSummaryList::RegroupCompSummary(TCaCompSummary* CompSummary, TCaBaseComponent* Component)
{
    if (!CompSummary || !Component)
        return;
    // The previous group must be read before AddCompSummary overwrites the component summary's
    // path to it. It is also needed later for AutoFill.
    TCaFartherCompSummary* previous = CompSummary->GetFarCompSummary();
    if (previous)
        previous->RemoveCompSummary(CompSummary);
    const auto paramConds = kvld::MakeObject<TCaFarInputParamCondList>();
    const auto summaryConds = kvld::MakeObject<TCaFarInputParamCondList>();
    TCaFartherSummaryCondMediator::BuildParamConds(Component, *paramConds);
    // The summary conditions are built from paramConds, so that list has to be filled first.
    // Matching uses summaryConds; paramConds serves for building the name.
    TCaFartherSummaryCondMediator::BuildSummaryConds(Component, summaryConds.get(), *paramConds);
    // The search runs from the end, so the last matching group wins. That may be the group just
    // left, in which case the component summary simply rejoins it.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaFartherCompSummary* far = EntryAt(i); far && far->MatchesFarConds(*summaryConds)) {
            far->AddCompSummary(CompSummary);
            return;
        }
    // Both pointers were checked above, so CreateFarSummary does not return nullptr here.
    TCaFartherCompSummary* created = CreateFarSummary(CompSummary, Component, *paramConds, summaryConds.get());
    created->AddCompSummary(CompSummary);
    // Reached only for a newly created group; joining an existing one returned above without
    // filling.
    if (kvld::AutoFillQDOption())
        AutoFill(previous, created, Component, CompSummary);
}

TCaFartherCompSummary* TCaFartherCompSummaryList::CreateFarSummary(TCaCompSummary* CompSummary,
                                                                   TCaBaseComponent* Component,
                                                                   TCaFarInputParamCondList& ParamConds,
                                                                   const TCaFarInputParamCondList* SummaryConds)
{
    if (!CompSummary || !Component)
        return nullptr;
    std::unique_ptr<TCaFartherCompSummary> far(kvld::NewObject<TCaFartherCompSummary>());
    far->SetOwner(this);
    Add(far.get());
    TCaFartherCompSummary* created = far.release();
    // A starting name that Describe replaces with the built one; it remains when SummaryConds is
    // null, because Describe then returns early.
    created->SetName(CompSummary->GetName());
    created->Describe(CompSummary, Component, ParamConds, SummaryConds);
    created->SetCompSubClass(Component->GetCompSubClass());
    return created;
}

TCaCompQtyStat* TCaFartherCompSummaryList::AddQtyStat(TCaFartherCompSummary* FarSummary, TCaListing* Listing,
                                                       std::string_view SumCode)
{
    if (!FarSummary)
        return nullptr;
    TCaCompQtyStatList& stats = FarSummary->GetQtyStatList();
    std::unique_ptr<TCaCompQtyStat> stat(kvld::NewObject<TCaCompQtyStat>());
    stat->SetOwner(&stats);
    // The statistic gets its owner and its place in the list before InitStat and LinkItem work on
    // it.
    stats.Add(stat.get());
    TCaCompQtyStat* added = stat.release();
    added->InitStat(SumCode);
    added->LinkItem(Listing);
    return added;
}

TCaQDDEItemList* TCaFartherCompSummaryList::GetItemList()
{
    // The cast gives nullptr when the root is absent or does not implement the project interface,
    // and the caller then gets nullptr.
    const auto* project = dynamic_cast<const ICaSummaryProject*>(GetRoot());
    return project ? project->GetSummaryItemList() : nullptr;
}
