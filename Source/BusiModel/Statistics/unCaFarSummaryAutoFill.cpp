// The automatic bill filling of a new secondary summary: members of
// TCaFartherCompSummaryList.
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Statistics/kvldBillCodeTable.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaSysCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Gives nullptr for a missing statistic as well as for one whose item is not a bill item, so
// callers need just one test.
TCaListing* ListingOf(const TCaCompQtyStat* Stat) { return Stat ? dynamic_cast<TCaListing*>(Stat->GetItem()) : nullptr; }

// The previous summary's statistic whose bill item has the code of Stat's.
TCaCompQtyStat* StatOfSameCode(TCaFartherCompSummary& Prev, const TCaCompQtyStat& Stat)
{
    const TCaListing* listing = ListingOf(&Stat);
    if (!listing)
        return nullptr;
    TCaCompQtyStatList& stats = Prev.GetQtyStatList();
    // The match is by bill code alone; the quantity code of the statistic plays no part.
    const int index = stats.IndexOfItemCode(listing->GetCode());
    return index >= 0 ? stats.EntryAt(index) : nullptr;
}

// A new bill item gets the new summary's sum characters as its conditions and
// its summary feature text as remark.
void DescribeListing(TCaListing& Listing, TCaFartherCompSummary& New)
{
    // The same sum characters are passed to FindItemForConditions when a bill item is looked up,
    // so the conditions stored here belong to the search that later summaries make.
    Listing.AssignInputParamConds(&New.GetSumCharacterConds());
    Listing.SetRemark(New.GetSummaryFeatureText());
}

// The parameter result of the code; empty when the component has none.
std::string ParamResult(TCaBaseComponent& Component, std::string_view Code)
{
    TCaCompParamList* params = Component.GetParamList();
    TCaCompParam* param = params ? params->FindParamByCode(Code) : nullptr;
    return param ? param->GetParamResult() : std::string();
}

// The project's bill item of the code for the new summary's conditions, else
// a new one from the bill database (Made), described by the new summary;
// nullptr when the database has none.
TCaListing* ListingForConds(TCaQDDEItemList& Items, TCaFartherCompSummary& New, std::string_view Code, bool& Made)
{
    // The project's own items come first, so summaries with matching conditions share one bill
    // item instead of each adding another.
    auto* listing = dynamic_cast<TCaListing*>(
        Items.FindItemForConditions(Code, &New.GetFarInputParamConds(), &New.GetSumCharacterConds()));
    // Made says only that the project had no such item. It is also true when the database has none
    // either, so callers test the returned pointer before they rely on it.
    Made = !listing;
    if (Made) {
        listing = Items.AddListingFromSystemDB(Code);
        if (listing)
            DescribeListing(*listing, New);
    }
    return listing;
}

TCaGuidItem* GuidOfCode(TCaGuidItemList& Guids, std::string_view Code)
{
    // The first item with the code wins and empty entries are skipped. GuidOfName searches in the
    // same way by name.
    for (int i = 0; i < Guids.GetCount(); ++i)
        if (TCaGuidItem* guid = Guids.GetGuidItem(i); guid && guid->GetListCode() == Code)
            return guid;
    return nullptr;
}

TCaGuidItem* GuidOfName(TCaGuidItemList& Guids, std::string_view Name)
{
    for (int i = 0; i < Guids.GetCount(); ++i)
        if (TCaGuidItem* guid = Guids.GetGuidItem(i); guid && guid->GetName() == Name)
            return guid;
    return nullptr;
}

// Of the GUID items of one quantity, the one a wall's scaffolding is billed
// by: an outer wall's by the outer scaffolding, any other wall's by the inner
// one. Nil for other quantities and components without a wall position.
TCaGuidItem* ScaffoldGuidOf(TCaGuidItemList& Guids, std::string_view SumCode, TCaBaseComponent& Component)
{
    // The wall position must exist as a parameter, not merely have a value. A wall whose position
    // is there but empty still counts as "not an outer wall" and gets the inner scaffolding.
    TCaCompParamList* params = Component.GetParamList();
    if (SumCode != "清单脚手架" || !params || !params->FindParamByCode("墙位置"))
        return nullptr;
    return GuidOfName(Guids, ParamResult(Component, "墙位置") == "外墙" ? "外脚手架" : "里脚手架");
}

bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    for (std::string_view each : Texts)
        if (Text == each)
            return true;
    return false;
}

} // namespace

void TCaFartherCompSummaryList::AutoFill(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                         TCaBaseComponent* Component, TCaCompSummary* CompSummary)
{
    // The two ways exclude each other: the GUID items are consulted only when the previous summary
    // has no bill item to carry over.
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
        // Only a statistic whose bill item had its sub-code changed is carried over, and the first
        // such statistic ends the search. The previous summary's other bill items follow through
        // CopyQuotasOf.
        if (!listing || !previous->GetIsListingSubCodeChanged())
            continue;
        // The new statistic is given the same bill item object, not a copy, so the remark set
        // below also shows wherever the previous summary uses that item.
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
    // A GUID item found here also proves that Component and CompSummary are set, since
    // ChooseGuidItem returns nullptr without them. The uses of Component further down rely on
    // this.
    TCaGuidItem* guid = New && items ? ChooseGuidItem(New, CompSummary, Component) : nullptr;
    if (!guid)
        return;
    bool made = false;
    TCaListing* listing = ListingForConds(*items, *New, guid->GetListCode(), made);
    if (!listing)
        return;
    TCaCompQtyStat* stat = AddQtyStat(New, listing, guid->GetSumCode());
    // Only a newly made bill item brings along the previous quotas, the combined parameters and
    // the brick foundation. A bill item the project already had just gets one more statistic.
    if (made) {
        CopyQuotasOf(Prev, New, stat);
        if (dynamic_cast<TCaComponent*>(Component) && Component->HasCombinParam())
            AddCombinParamStats(New, CompSummary, Component);
        if (Component->HasBrickFoundationInfo())
            AddBrickFoundationStat(New, CompSummary, "砖基础", "砖基础", Component);
    }
    // Runs last and for both cases, because it bills what the statistics added so far do not yet
    // measure.
    AddOtherQuantityStats(New, CompSummary, Component);
}

void TCaFartherCompSummaryList::AddOtherQuantityStats(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                                      TCaBaseComponent* Component)
{
    TCaQDDEItemList* items = GetItemList();
    if (!New || !CompSummary || !Component || !items)
        return;
    // The GUID items of one quantity are alternatives (a rectangular or an
    // odd-shaped pillar), of which the choice above took one; a quantity no
    // statistic measures yet (the formwork beside the volume) is billed by
    // its first GUID item, a wall's scaffolding by the wall's position. A
    // quantity the component does not have is billed by nothing.
    TCaCompParamList* params = Component->GetParamList();
    // Collects the quantity codes that already have a statistic. The list grows in the loop below,
    // which makes the first GUID item of a quantity shut out its later alternatives.
    std::vector<std::string> measured;
    TCaCompQtyStatList& stats = New->GetQtyStatList();
    for (int i = 0; i < stats.GetCount(); ++i)
        if (const TCaCompQtyStat* stat = stats.EntryAt(i))
            measured.push_back(stat->GetSumCode());
    TCaGuidItemList& guids = CompSummary->GetGuidItemList();
    for (int i = 0; i < guids.GetCount(); ++i) {
        TCaGuidItem* guid = guids.GetGuidItem(i);
        const std::string sumCode = guid ? guid->GetSumCode() : std::string();
        // With GUID items for volume, volume, formwork, formwork and a statistic on the volume,
        // the first two are skipped, the third is billed and the fourth is skipped as measured. A
        // component without a parameter list adds nothing.
        if (sumCode.empty() || std::ranges::find(measured, sumCode) != measured.end()
            || !params || !params->FindParamByCode(sumCode))
            continue;
        // The quantity counts as measured before its bill item is looked up, so no alternative is
        // tried when the database lacks the code.
        measured.push_back(sumCode);
        // The replacement changes only which bill code is used; the statistic keeps the quantity
        // code of the loop. When no GUID item has the scaffolding's name, the first one of the
        // quantity stays.
        if (TCaGuidItem* scaffold = ScaffoldGuidOf(guids, sumCode, *Component))
            guid = scaffold;
        bool made = false;
        if (TCaListing* listing = ListingForConds(*items, *New, guid->GetListCode(), made))
            AddQtyStat(New, listing, sumCode);
    }
}

void TCaFartherCompSummaryList::CopyQuotasOf(TCaFartherCompSummary* Prev, TCaFartherCompSummary* New,
                                             TCaCompQtyStat* Stat)
{
    if (!Prev || !New || !Stat)
        return;
    TCaCompQtyStat* previous = StatOfSameCode(*Prev, *Stat);
    // Without a statistic of the same code in the previous summary nothing is copied, and its
    // other bill items are not brought over either.
    if (!previous)
        return;
    // Quotas of a code the bill item holds are shared, so that a bill item
    // carried over keeps one quota per code.
    Stat->CopyQuotaStatsFrom(previous);
    RecordReplacement(previous, Stat);
    // The statistic just handled is passed along as the exception, so its bill item is not added
    // to the new summary a second time.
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
        // Three sources are tried in turn: a project item that fits the new summary's conditions,
        // then the project's unique item of that code, and last a copy of the old item.
        auto* listing = dynamic_cast<TCaListing*>(
            items->FindItemForConditions(code, &New->GetFarInputParamConds(), &New->GetSumCharacterConds()));
        if (!listing)
            listing = items->FindProjectUniqueListing(code);
        const bool made = !listing;
        if (made) {
            // The copy is held by the unique_ptr until the list has taken it, so it is freed if
            // one of the steps before the release throws.
            std::unique_ptr<TCaListing> copy(kvld::NewObject<TCaListing>());
            copy->SetOwner(items);
            copy->AssignWithoutQuotas(oldListing);
            items->Add(copy.get());
            listing = copy.release();
            // The copy starts with the old item's conditions and remark, so it is described again
            // by the new summary.
            DescribeListing(*listing, *New);
        }
        TCaCompQtyStat* stat = AddQtyStat(New, listing, old->GetSumCode());
        // A copied bill item was made without quotas and gets new ones of its own, and the
        // replacement is recorded. An item the project already had takes over the old statistic's
        // quotas by the ordinary copy, and no replacement is recorded.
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
    // The item list is fetched only when both statistics have a bill item, so one test covers a
    // missing item on either side and a missing list.
    if (TCaQDDEItemList* items = oldListing && newListing ? GetItemList() : nullptr)
        items->GetListingCompareItemList().AddCompareItem(oldListing, newListing);
}

TCaGuidItem* TCaFartherCompSummaryList::ChooseGuidItem(TCaFartherCompSummary*, TCaCompSummary* CompSummary,
                                                       TCaBaseComponent* Component)
{
    if (!CompSummary || !Component)
        return nullptr;
    TCaGuidItemList& guids = CompSummary->GetGuidItemList();
    // The rules read the component's parameters through the callback, and a parameter the
    // component lacks reaches them as an empty text.
    const std::string code = kvld::ChooseBillCode(
        Component->GetCompSubClass(), [Component](std::string_view Code) { return ParamResult(*Component, Code); },
        BillYear());
    // An empty code means that no rule applies, and the first GUID item serves as the default. A
    // code that was chosen but is not among the GUID items gives nullptr, and FillFromGuidItems
    // then adds no statistic.
    if (code.empty())
        return guids.GetCount() > 0 ? guids.GetGuidItem(0) : nullptr;
    return GuidOfCode(guids, code);
}

std::string TCaFartherCompSummaryList::BillYear()
{
    // Without a project at the root the year falls back to "2008", which also steers the bedding
    // codes in ChooseGuidItemForCombin.
    const auto* project = AsIntf<ICaProject>(GetRoot());
    return project ? project->GetQDYear() : "2008";
}

TCaGuidItem* TCaFartherCompSummaryList::ChooseGuidItemForCombin(TCaFartherCompSummary*, TCaCompSummary* CompSummary,
                                                                std::string_view GroupName,
                                                                TCaBaseComponent* Component)
{
    if (!CompSummary || !Component)
        return nullptr;
    TCaGuidItemList& guids = CompSummary->GetGuidItemList();
    // Tested before the earthwork names, so a group whose name holds both "垫层" and "土方" is handled
    // as bedding.
    if (GroupName.find("垫层") != std::string_view::npos) {
        const std::string year = BillYear();
        if (kvld::SameText(year, "2008"))
            return GuidOfCode(guids, "010401006");
        if (kvld::SameText(year, "2013")) {
            TCaCompParamList* params = Component->GetParamList();
            // A component without the material parameter counts as concrete. One that has the
            // parameter must give exactly "砼"; another result, even an empty one, takes the second
            // code.
            const bool concrete = !params || !params->FindParamByCode("垫层材质")
                                  || ParamResult(*Component, "垫层材质") == "砼";
            return GuidOfCode(guids, concrete ? "010501001" : "010404001");
        }
        // Any year other than the two above takes the first GUID item, so a new year needs a
        // branch of its own to get a particular code.
        return guids.GetCount() > 0 ? guids.GetGuidItem(0) : nullptr;
    }
    if (GroupName.find("土方") == std::string_view::npos)
        return nullptr;
    // From here the full group name has to match. A name that contains "土方" but is not listed
    // gives nullptr, and AddCombinParamStats then adds no statistic for that group.
    if (IsOneOf(GroupName, {"挖基础梁土方", "挖砼条基土方", "挖砖条基土方"}))
        return GuidOfName(guids, "挖沟槽土方");
    if (IsOneOf(GroupName, {"挖独立基础土方", "挖承台土方"}))
        return GuidOfName(guids, "挖基坑土方");
    if (GroupName == "挖地沟土方")
        return GuidOfName(guids, "地沟开挖");
    return nullptr;
}

TCaGuidItem* TCaFartherCompSummaryList::ChooseGuidItemForBrickWall(TCaFartherCompSummary*,
                                                                   TCaCompSummary* CompSummary,
                                                                   std::string_view ItemName,
                                                                   TCaBaseComponent* Component)
{
    if (!CompSummary || !Component || !kvld::SameText(Component->GetCompSubClass(), "砖墙"))
        return nullptr;
    // The GUID item is found by exact name, so ItemName must be written as in the summary's GUID
    // list.
    return GuidOfName(CompSummary->GetGuidItemList(), ItemName);
}

// Asks the bill database each time instead of first searching the project as ListingForConds does.
// New is used without a test, so callers check it beforehand.
TCaCompQtyStat* TCaFartherCompSummaryList::AddGuidItemStat(TCaFartherCompSummary* New, TCaGuidItem& Guid,
                                                            TCaSysCompSummary* SysSummary, std::string_view Remark)
{
    TCaQDDEItemList* items = GetItemList();
    TCaListing* listing = items ? items->AddListingFromSystemDB(Guid.GetListCode()) : nullptr;
    if (!listing)
        return nullptr;
    // Conditions and remark are set only with a system summary. An empty remark leaves the bill
    // item's own text in place.
    if (SysSummary) {
        listing->AssignInputParamConds(&SysSummary->GetInputParamCondList());
        if (!Remark.empty())
            listing->SetRemark(Remark);
    }
    TCaCompQtyStat* stat = AddQtyStat(New, listing, Guid.GetSumCode());
    // Name and units come from the GUID item, so the statistic shows the combined part or
    // foundation under its own name.
    stat->SetDisplayName(Guid.GetName());
    stat->SetUnits(Guid.GetUnits());
    return stat;
}

void TCaFartherCompSummaryList::AddCombinParamStats(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                                    TCaBaseComponent* Component)
{
    if (!New || !CompSummary || !Component)
        return;
    for (TObject* entry : Component->GetCombinParamCollect()) {
        auto* group = dynamic_cast<TCaBaseItem*>(entry);
        if (!group)
            continue;
        const std::string name = group->GetName();
        // The group name serves twice: it selects the GUID item and names the system summary. When
        // no system summary is found, the statistic is still added, just without input conditions.
        if (TCaGuidItem* guid = ChooseGuidItemForCombin(New, CompSummary, name, Component))
            AddGuidItemStat(New, *guid, kvld::FindSysSummary(name), {});
    }
}

void TCaFartherCompSummaryList::AddBrickFoundationStat(TCaFartherCompSummary* New, TCaCompSummary* CompSummary,
                                                       std::string_view ItemName, std::string_view SysSummaryName,
                                                       TCaBaseComponent* Component)
{
    // The cast also rejects a null component, so no separate test is needed before the calls
    // below.
    if (!New || !dynamic_cast<TCaComponent*>(Component))
        return;
    TCaGuidItem* guid = ChooseGuidItemForBrickWall(New, CompSummary, ItemName, Component);
    if (!guid)
        return;
    // ItemName selects the GUID item, while SysSummaryName selects the conditions and the kind of
    // remark. FillFromGuidItems passes the same text for both.
    TCaSysCompSummary* sys = kvld::FindSysSummary(SysSummaryName);
    std::string remark;
    if (sys)
        GetBrickFoundationRemark(Component, SysSummaryName, remark, ItemName);
    AddGuidItemStat(New, *guid, sys, remark);
}

void TCaFartherCompSummaryList::GetBrickFoundationRemark(TCaBaseComponent* Component, std::string_view KindName,
                                                         std::string& Remark, std::string_view)
{
    Remark.clear();
    if (!Component)
        return;
    TCaCompParamList* params = Component->GetParamList();
    TCaCompParam* grade = params ? params->FindParamByCode("砖基础强度等级") : nullptr;
    // The grade is read as the expression that was entered, not as its result, and only for a
    // brick wall's "砖基础".
    const std::string expr = grade && Component->GetCompSubClass() == "砖墙" && KindName == "砖基础"
                                 ? grade->GetParamExpr()
                                 : std::string();
    // An expression "M5" gives the remark "(M5)". Without an expression the component's own
    // feature text is used, so the remark is empty only when that text is.
    Remark = expr.empty() ? Component->GetSummaryFeatureText() : "(" + expr + ")";
}
