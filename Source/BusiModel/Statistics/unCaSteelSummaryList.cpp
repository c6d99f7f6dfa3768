/*
 * Sorts bars into summaries by condition and makes a new summary when none fits. AddSteel first
 * takes the bar out of the summary its stored path leads to, so a bar filed again is not counted
 * in two places. Summaries left without bars stay until RemoveEmptySummaries is called.
 */
#include "BusiModel/Statistics/unCaSteelSummaryList.h"

#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"
#include "BusiModel/Statistics/unCaSteelSummaryItemIntf.h"
#include "BusiModel/Foundation/kvldKeptPaths.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldFastCast.h"

KVLD_DEFINE_CLASS(TCaSteelSummaryList, kvld::TGuidFileList, kvld::NewModelObject<TCaSteelSummaryList>, {})

bool TCaSteelSummaryList::AddSteel(TObject* Steel)
{
    // Asked for every bar a calculation files.
    auto* bar = kvld::FastCast<ICaSteelSummaryItem>(Steel);
    if (!bar || !kvld::BaseItemOf(Steel))
        return false;
    TObject* root = GetRoot();
    const std::string held = bar->GetSummaryIDPath();
    if (auto* old = root && !held.empty() ? kvld::FastCast<TCaSteelSummary>(kvld::FindByIDPathKept(root, held)) : nullptr) {
        old->RemoveSteel(Steel);
        bar->SetSummaryIDPath({});
    }
    TCaSteelSummary* target = nullptr;
    // The bar's condition is made once for all the summaries it is compared
    // with (they grow with the floors of the building).
    const std::unique_ptr<TCaBaseSteelSumCond> condition =
        GetCount() > 0 ? TCaSteelSummary::ConditionOf(Steel) : nullptr;
    // Searches from the end, so if several summaries match, the one with the highest index gets
    // the bar.
    for (int i = GetCount() - 1; i >= 0 && !target; --i)
        if (EntryAt(i)->MatchesCondition(condition.get()))
            target = EntryAt(i);
    if (!target)
        target = CreateForSteel(Steel);
    target->AddSteel(Steel);
    return true;
}

TCaSteelSummary* TCaSteelSummaryList::CreateForSteel(TObject* Steel)
{
    auto summary = kvld::MakeObject<TCaSteelSummary>();
    summary->SetOwner(this);
    if (const TCaBaseItem* item = kvld::BaseItemOf(Steel))
        summary->SetName(item->GetName());
    summary->InitFromSteel(Steel);
    // Released only after Add has returned, so the summary is still freed if Add throws.
    Add(summary.get());
    return summary.release();
}

void TCaSteelSummaryList::RemoveEmptySummaries()
{
    // Backwards, so Delete does not shift entries still to be visited. The count covers only bars
    // that can be found, so a summary with nothing but dead paths goes too.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (EntryAt(i)->GetSteelCount() == 0)
            Delete(i);
}

void TCaSteelSummaryList::Clear()
{
    kvld::TGuidFileList::Clear();
    kvld::TEntryList<TCaSteelSummary>::Clear();
}

int TCaSteelSummaryList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!kvld::SameText(Name, "STEELSUMMARY"))
        return kvld::TGuidFileList::StartElement(Name, Attributes, Child);
    auto summary = kvld::MakeObject<TCaSteelSummary>();
    // The owner comes before the attributes, because reading them looks the bar paths up from the
    // root and drops those it cannot find.
    summary->SetOwner(this);
    TObject* none = nullptr;
    summary->StartElement({}, Attributes, none);
    Add(summary.get());
    Child = summary.release();
    return saxContinue;
}

void TCaSteelSummaryList::WriteEntries(kvld::TStream* Stream)
{
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, EntryAt(i), "STEELSUMMARY");
}
