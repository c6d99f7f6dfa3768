// The automatic bill filling of a new secondary summary: members of
// TCaFartherCompSummaryList.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Statistics/kvldBillCodeTable.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"

#include <memory>
#include <string>

namespace {

TCaListing* ListingOf(const TCaCompQtyStat* Stat) { return Stat ? dynamic_cast<TCaListing*>(Stat->GetItem()) : nullptr; }

// The previous summary's statistic whose bill item has the code of Stat's.
TCaCompQtyStat* StatOfSameCode(TCaFartherCompSummary& Prev, const TCaCompQtyStat& Stat)
{
    const TCaListing* listing = ListingOf(&Stat);
    if (!listing)
        return nullptr;
    TCaCompQtyStatList& stats = Prev.GetQtyStatList();
    const int index = stats.IndexOfItemCode(listing->GetCode());
    return index >= 0 ? stats.EntryAt(index) : nullptr;
}

// A new bill item gets the new summary's sum characters as its conditions and
// its summary feature text as remark.
void DescribeListing(TCaListing& Listing, TCaFartherCompSummary& New)
{
    Listing.AssignInputParamConds(&New.GetSumCharacterConds());
    Listing.SetRemark(New.GetSummaryFeatureText());
}

} // namespace

void TCaFartherCompSummaryList::AutoFill(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                         TCaBaseComponent* Component, TCaCompSummary* CompSummary)
{
    if (!CarryOver(Prev, New, Component, CompSummary))
        FillFromGuidItems(Prev, New, Component, CompSummary);
}

bool TCaFartherCompSummaryList::CarryOver(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                          TCaBaseComponent*, TCaCompSummary*)
{
    if (!Prev || !New)
        return false;
    TCaCompQtyStatList& stats = Prev->GetQtyStatList();
    for (int i = 0; i < stats.GetCount(); ++i) {
        TCaCompQtyStat* previous = stats.EntryAt(i);
        TCaListing* listing = ListingOf(previous);
        if (!listing || !previous->GetIsListingSubCodeChanged())
            continue;
        TCaCompQtyStat* stat = AddQtyStat(New, listing, previous->GetSumCode());
        stat->SetIsListingSubCodeChanged(true);
        listing->SetRemark(New->GetSummaryFeatureText());
        CopyQuotasOf(Prev, New, stat);
        return true;
    }
    return false;
}

void TCaFartherCompSummaryList::FillFromGuidItems(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                                  TCaBaseComponent* Component, TCaCompSummary* CompSummary)
{
    TCaQDDEItemList* items = GetItemList();
    TCaGuidItem* guid = New && items ? ChooseGuidItem(New, CompSummary, Component) : nullptr;
    if (!guid)
        return;
    const std::string code = guid->GetListCode();
    auto* listing = dynamic_cast<TCaListing*>(
        items->FindItemForConditions(code, &New->GetFarInputParamConds(), &New->GetSumCharacterConds()));
    const bool made = !listing;
    if (made) {
        listing = items->AddListingFromSystemDB(code);
        if (!listing)
            return;
        DescribeListing(*listing, *New);
    }
    TCaCompQtyStat* stat = AddQtyStat(New, listing, guid->GetSumCode());
    if (made)
        CopyQuotasOf(Prev, New, stat);
}

void TCaFartherCompSummaryList::CopyQuotasOf(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                             TCaCompQtyStat* Stat)
{
    if (!Prev || !New || !Stat)
        return;
    TCaCompQtyStat* previous = StatOfSameCode(*Prev, *Stat);
    if (!previous)
        return;
    // Quotas of a code the bill item holds are shared, so that a bill item
    // carried over keeps one quota per code.
    Stat->CopyQuotaStatsFrom(previous);
    RecordReplacement(previous, Stat);
    CopyOtherListings(Prev, New, previous);
}

void TCaFartherCompSummaryList::CopyOtherListings(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                                  TCaCompQtyStat* ExceptStat)
{
    TCaQDDEItemList* items = GetItemList();
    if (!Prev || !New || !items)
        return;
    TCaCompQtyStatList& stats = Prev->GetQtyStatList();
    for (int i = 0; i < stats.GetCount(); ++i) {
        TCaCompQtyStat* old = stats.EntryAt(i);
        TCaListing* oldListing = ListingOf(old);
        if (old == ExceptStat || !oldListing)
            continue;
        const std::string code = oldListing->GetCode();
        auto* listing = dynamic_cast<TCaListing*>(
            items->FindItemForConditions(code, &New->GetFarInputParamConds(), &New->GetSumCharacterConds()));
        if (!listing)
            listing = items->FindProjectUniqueListing(code);
        const bool made = !listing;
        if (made) {
            std::unique_ptr<TCaListing> copy(kvld::NewObject<TCaListing>());
            copy->SetOwner(items);
            copy->AssignWithoutQuotas(oldListing);
            items->Add(copy.get());
            listing = copy.release();
            DescribeListing(*listing, *New);
        }
        TCaCompQtyStat* stat = AddQtyStat(New, listing, old->GetSumCode());
        if (made) {
            stat->CopyQuotaStatsWithNewQuotas(old);
            RecordReplacement(old, stat);
        } else {
            stat->CopyQuotaStatsFrom(old);
        }
    }
}

void TCaFartherCompSummaryList::RecordReplacement(TCaCompQtyStat* OldStat, TCaCompQtyStat* NewStat)
{
    TCaListing* oldListing = ListingOf(OldStat);
    TCaListing* newListing = ListingOf(NewStat);
    if (TCaQDDEItemList* items = oldListing && newListing ? GetItemList() : nullptr)
        items->GetListingCompareItemList().AddCompareItem(oldListing, newListing);
}

TCaGuidItem* TCaFartherCompSummaryList::ChooseGuidItem(TCaFartherCompSummary*, TCaCompSummary* CompSummary,
                                                       TCaBaseComponent* Component)
{
    if (!CompSummary || !Component)
        return nullptr;
    TCaGuidItemList& guids = CompSummary->GetGuidItemList();
    const auto* project = AsIntf<ICaProject>(GetRoot());
    const std::string year = project ? project->GetQDYear() : "2008";
    TCaCompParamList* params = Component->GetParamList();
    const std::string code = kvld::ChooseBillCode(
        Component->GetCompSubClass(),
        [params](std::string_view Code) {
            TCaCompParam* param = params ? params->FindParamByCode(Code) : nullptr;
            return param ? param->GetParamResult() : std::string();
        },
        year);
    if (code.empty())
        return guids.GetCount() > 0 ? guids.GetGuidItem(0) : nullptr;
    for (int i = 0; i < guids.GetCount(); ++i)
        if (TCaGuidItem* guid = guids.GetGuidItem(i); guid && guid->GetListCode() == code)
            return guid;
    return nullptr;
}
