#include "BusiModel/Project/unPrjQDDEShowSummaryView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

constexpr std::string_view kFloorCode = "楼层";
constexpr std::string_view kSummaryCode = "构件名称";
constexpr std::string_view kOtherFloors = "其它楼层";

using TItem = TPrjQDDEShowSummaryViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName, &TItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetUnits>("Units"),
    kvld::Prop<&TItem::GetLocateCompSummay, &TItem::SetLocateCompSummay>("LocateCompSummay"),
    kvld::Prop<&TItem::GetSno>("Sno"),
    kvld::Prop<&TItem::GetTotalQty>("TotalQty"),
};

// The last statistic of the summary, top-level ones and, where those do not
// match, their children, whose display code is the item's (any case).
const TCaCompQtyStat* FindItemStat(TCaCompSummary& Summary, std::string_view DispCode)
{
    const TCaCompQtyStat* found = nullptr;
    TCaCompQtyStatList* stats = Summary.GetCompQtyStatList();
    for (int i = 0; stats && i < stats->GetCount(); ++i) {
        const TCaCompQtyStat* stat = stats->EntryAt(i);
        if (!stat)
            continue;
        if (kvld::SameText(stat->GetDispCode(), DispCode)) {
            found = stat;
            continue;
        }
        for (int j = 0; j < stat->GetCount(); ++j)
            if (const TCaCompQtyStat* child = stat->EntryAt(j); child && kvld::SameText(child->GetDispCode(), DispCode))
                found = child;
    }
    return found;
}

bool IsProjectUnique(std::string_view Code)
{
    const TOptionList* options = GetGlobalOptionList();
    const TOption* unique = options ? options->FindOption("工程唯一性清单") : nullptr;
    return unique && unique->IndexOfCode(Code) >= 0;
}

} // namespace

KVLD_DEFINE_CLASS(TPrjQDDEShowSummaryViewItem, TCaDefaultBaseItemList, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TPrjQDDEShowSummaryView, TBaseDataView, nullptr, {})

// ---- TPrjQDDEShowSummaryViewItem ------------------------------------------

TItem* TItem::Child(int Index) const { return static_cast<TItem*>(GetItem(Index)); }

TItem* TItem::AddChild(std::string_view Code, std::string_view Name, std::string_view DisplayName,
                       TCaBaseFloor* Floor, bool OtherFloors, TCaCompSummary* Summary)
{
    auto child = kvld::MakeObject<TItem>();
    child->SetCode(Code);
    child->SetName(Name);
    child->FDisplayName = DisplayName;
    child->FFloor = Floor;
    child->FOtherFloors = OtherFloors;
    child->FCompSummary = Summary;
    child->SetItemCodes(FItemCode, FItemDispCode);
    child->SetOwner(this);
    Add(child.get());
    return child.release();
}

void TItem::SetItemCodes(std::string_view Code, std::string_view DispCode)
{
    FItemCode = Code;
    FItemDispCode = DispCode;
}

std::string TItem::GetSno() const
{
    const auto* parent = dynamic_cast<const TItem*>(GetOwner());
    if (!parent)
        return {};
    const std::string place = std::to_string(parent->IndexOf(const_cast<TItem*>(this)) + 1);
    const std::string above = parent->GetSno();
    return above.empty() ? place : above + "." + place;
}

bool TItem::Holds(TCaBaseComponent* Component) const
{
    const std::string floor = Component->GetFloorName();
    if (FOtherFloors)
        return !FFloor && floor.empty();
    return !FFloor || floor == FFloor->GetName();
}

int TItem::CountComponents()
{
    int count = 0;
    if (FCompSummary) {
        for (int i = 0; i < FCompSummary->CountRelatedComps(); ++i)
            if (TCaBaseComponent* component = FCompSummary->GetRelatedComp(i); component && Holds(component))
                ++count;
        return count;
    }
    for (int i = 0; i < GetCount(); ++i)
        count += Child(i)->CountComponents();
    return count;
}

double TItem::ComputeQty()
{
    if (!FCompSummary || FCompSummary->CountRelatedComps() == 0)
        return 0;
    std::string sumCode;
    if (const TCaCompQtyStat* stat = FindItemStat(*FCompSummary, FItemDispCode)) {
        sumCode = stat->GetSumCode();
        FUnits = stat->GetUnits();
    }
    double total = 0;
    for (int i = 0; i < FCompSummary->CountRelatedComps(); ++i) {
        TCaBaseComponent* component = FCompSummary->GetRelatedComp(i);
        if (!component || !Holds(component))
            continue;
        if (!FCompSummary->HasSumCond(sumCode))
            break;
        std::int32_t precision = 0;
        std::string text;
        component->GetQtyText(sumCode, precision, text);
        double value = 0;
        if (kvld::TryStrToFloat(text, value)) // "错误" counts as nothing
            total += value;
    }
    return total;
}

std::string TItem::GetTotalQty()
{
    double total = 0;
    if (GetCode() != kFloorCode) {
        total = ComputeQty();
    } else {
        for (int i = 0; i < GetCount(); ++i) {
            total += Child(i)->ComputeQty();
            FUnits = Child(i)->GetUnits();
        }
    }
    if (IsProjectUnique(FItemCode))
        return "1 " + FUnits;
    return kvld::FloatToStr(RoundToDigit(total, -6)) + " " + FUnits;
}

// ---- TPrjQDDEShowSummaryView ----------------------------------------------

TPrjQDDEShowSummaryView::TPrjQDDEShowSummaryView() : FRoot(kvld::MakeObject<TItem>()) {}

TPrjQDDEShowSummaryView::~TPrjQDDEShowSummaryView() { ClearRows(); }

void TPrjQDDEShowSummaryView::SetCompSummaries(const std::vector<TCaCompSummary*>* Summaries)
{
    ClearRows();
    FRoot->Clear();
    FSummaries = Summaries;
    FRoot->SetItemCodes(FItemCode, FItemDispCode);
    if (FSummaries && FProject)
        BuildLevel(*FRoot, nullptr, false, 0, nullptr);
}

void TPrjQDDEShowSummaryView::BuildLevel(TItem& Parent, TCaBaseFloor* Floor, bool OtherFloors, int Depth,
                                         TCaCompSummary* Summary)
{
    if (Depth == 0) {
        if (TCaFloorList* floors = FProject->GetFloorList())
            for (TCaBaseFloor* each : floors->Floors()) {
                const std::string name = each->GetName();
                BuildLevel(*Parent.AddChild(kFloorCode, name, name, each, OtherFloors, Summary), each, OtherFloors,
                           Depth + 1, Summary);
            }
        BuildLevel(*Parent.AddChild(kFloorCode, kOtherFloors, kOtherFloors, nullptr, true, Summary), nullptr, true,
                   Depth + 1, Summary);
    } else if (Depth == 1) {
        for (TCaCompSummary* summary : *FSummaries)
            if (summary)
                Parent.AddChild(kSummaryCode, summary->GetName(), summary->GetDisplayName(), Floor, OtherFloors,
                                summary);
    }
}

int TPrjQDDEShowSummaryView::DataBind()
{
    ClearRows();
    FRoot->Expand(false);
    AddRows(*FRoot);
    return 0;
}

void TPrjQDDEShowSummaryView::AddRows(TItem& Item)
{
    if (!Item.GetExpanded())
        return;
    for (int i = 0; i < Item.GetCount(); ++i) {
        TItem* child = Item.Child(i);
        if (!Accepts(child) || child->CountComponents() <= 0)
            continue;
        FRows.push_back(child);
        if (child->GetCount() > 0)
            AddRows(*child);
    }
}
