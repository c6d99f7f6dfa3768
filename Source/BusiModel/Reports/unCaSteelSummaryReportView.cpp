/*
 * Sums the bars of a steel summary list into a tree of weights in tonnes: groups by component
 * sub-class, below them one row per steel level, and in each row one column per diameter.
 * SetOwnerObject drives it: it empties the view, sends each bar through AddSteel, then has
 * AddTotals add up the finished rows. Weights are stored unrounded and rounded only when read, so
 * sums must be built from the stored values.
 */
#include "BusiModel/Reports/unCaSteelSummaryReportView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUnitExchange.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Reports/kvldSteelReportKit.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaSteelSummary.h"
#include "BusiModel/Statistics/unCaSteelSummaryList.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>

namespace {

using TItem = TCaSteelSummaryReportViewItem;

constexpr std::string_view kSubClassCode = "构件小类";
constexpr std::string_view kLevelCode = "钢筋级别";
constexpr std::string_view kTotals = "合计";

const kvld::TPropInfo kColItemProps[] = {
    kvld::Prop<&TCaColItem::GetSteelWeight, &TCaColItem::SetSteelWeight>("SteelWeight"),
    kvld::Prop<&TCaColItem::GetSteelDiameter, &TCaColItem::SetSteelDiameter>("SteelDiameter"),
};

// SumWeight is published without a setter: it can be read by name but changes only through the
// item's own methods.
const kvld::TPropInfo kViewItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName, &TItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetSteelLevel, &TItem::SetSteelLevel>("SteelLevel"),
    kvld::Prop<&TItem::GetSumWeight>("SumWeight"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaColItem, TCaBaseItem, kvld::NewModelObject<TCaColItem>, kColItemProps)
KVLD_DEFINE_CLASS(TCaColItemList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaColItemList>, {})
KVLD_DEFINE_CLASS(TCaSteelSummaryReportViewItem, TCaSubTotalBaseViewItem,
                  kvld::NewModelObject<TCaSteelSummaryReportViewItem>, kViewItemProps)
KVLD_DEFINE_CLASS(TCaSteelSummaryReportView, TCaSubTotalBaseView, kvld::NewOnHeap<TCaSteelSummaryReportView>, {})

double TCaColItem::GetSteelWeight() const { return RoundToDigit(FSteelWeight, FWeightDigit); }

// Copies the stored weight, not the rounded one the getter returns. A source of another class
// leaves these three fields as they were.
void TCaColItem::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    if (auto* other = dynamic_cast<TCaColItem*>(Source)) {
        FSteelWeight = other->FSteelWeight;
        FSteelDiameter = other->FSteelDiameter;
        FWeightDigit = other->FWeightDigit;
    }
}

// Keeps the columns in ascending diameter: adding 10 to 8, 12, 16 returns index 1. Equal diameters
// are not merged here, so callers try FindByDiameter first. On -1 the item was not inserted.
int TCaColItemList::Add(TObject* Item)
{
    auto* column = dynamic_cast<TCaColItem*>(Item);
    if (!column)
        return -1;
    const double diameter = column->GetSteelDiameter();
    const int index =
        kvld::LowerBound(GetCount(), [&](int i) { return GetColumn(i)->GetSteelDiameter() < diameter; });
    column->SetOwner(this);
    Insert(index, column);
    return index;
}

TCaColItem* TCaColItemList::FindByDiameter(double Diameter) const
{
    // Diameters are compared exactly, so two values differing in the last digit get separate
    // columns.
    for (int i = 0; i < GetCount(); ++i)
        if (GetColumn(i)->GetSteelDiameter() == Diameter)
            return GetColumn(i);
    return nullptr;
}

void TCaColItemList::MergeFrom(const TCaColItemList& Other)
{
    for (int i = 0; i < Other.GetCount(); ++i) {
        const TCaColItem& column = *Other.GetColumn(i);
        if (TCaColItem* same = FindByDiameter(column.GetSteelDiameter())) {
            same->SetSteelWeight(same->GetStoredWeight() + column.GetStoredWeight());
            continue;
        }
        // The column belongs to Other, so a copy is added and Other stays unchanged.
        auto copy = kvld::MakeObject<TCaColItem>();
        copy->Assign(const_cast<TCaColItem*>(&column));
        Add(copy.release());
    }
}

TCaSteelSummaryReportViewItem::TCaSteelSummaryReportViewItem() : FColumns(kvld::NewObject<TCaColItemList>())
{
    FColumns->SetOwner(this);
}

TCaSteelSummaryReportViewItem::~TCaSteelSummaryReportViewItem() { delete FColumns; }

// Children are ordered by the text of their steel level, whatever order they arrive in.
int TCaSteelSummaryReportViewItem::Add(TObject* Item)
{
    auto* item = dynamic_cast<TItem*>(Item);
    if (!item)
        return -1;
    const std::string level = item->GetSteelLevel();
    const int index = kvld::LowerBound(GetCount(), [&](int i) { return GetChild(i)->GetSteelLevel() < level; });
    item->SetOwner(this);
    Insert(index, item);
    return index;
}

// Rounding the finished sum keeps small parts: with three decimals, 0.0004 and 0.0004 give 0.001,
// where rounding each first would give 0.
double TCaSteelSummaryReportViewItem::GetSumWeight() const { return RoundToDigit(FSumWeight, FWeightDigit); }

void TCaSteelSummaryReportViewItem::AddWeight(double Tonnes, double Diameter)
{
    if (TCaColItem* column = FColumns->FindByDiameter(Diameter))
        column->SetSteelWeight(column->GetStoredWeight() + Tonnes);
    else {
        auto added = kvld::MakeObject<TCaColItem>();
        added->SetSteelWeight(Tonnes);
        added->SetSteelDiameter(Diameter);
        // The column takes the row's digits at this moment, so they must be set before the first
        // weight arrives, as NewItem does.
        added->SetWeightDigit(FWeightDigit);
        FColumns->Add(added.release());
    }
    FSumWeight += Tonnes;
}

TCaSteelSummaryReportViewItem* TCaSteelSummaryReportViewItem::FindLevel(std::string_view Level) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetChild(i)->GetSteelLevel() == Level)
            return GetChild(i);
    return nullptr;
}

std::unique_ptr<TItem> TCaSteelSummaryReportView::NewItem(std::string_view Code, std::string_view DisplayName,
                                                          std::string_view Level) const
{
    auto item = kvld::MakeObject<TItem>();
    item->SetCode(Code);
    item->SetDisplayName(DisplayName);
    item->SetSteelLevel(Level);
    item->SetWeightDigit(FWeightDigit);
    return item;
}

void TCaSteelSummaryReportView::SetOwnerObject(TObject* Object)
{
    // AddSteel adds to whatever nodes it finds, so without this clearing a second call would count
    // the bars twice.
    ClearRows();
    FRoot->Clear();
    FLevelList.clear();
    FProject = nullptr;
    auto* list = dynamic_cast<TCaSteelSummaryList*>(Object);
    TCaSubTotalBaseView::SetOwnerObject(list);
    if (!list)
        return;
    FProject = dynamic_cast<TCaProject*>(list->GetOwner());
    // Must precede the bars, since each new item copies the digits. An empty list keeps the
    // previous setting.
    if (list->GetCount() > 0)
        FWeightDigit = static_cast<std::int8_t>(list->GetSummary(0)->GetPrecision("ParamValue", "t"));
    kvld::ForEachSummarySteel(*list, [this](TCaSteelSummary&, TCaBaseCompSteel& Steel) { AddSteel(Steel); });
    AddTotals();
}

void TCaSteelSummaryReportView::AddSteel(TCaBaseCompSteel& Steel)
{
    // A bar without a readable count and diameter adds nothing, not even an empty group.
    const std::optional<kvld::TSteelCountAndDiameter> read = kvld::ReadCountAndDiameter(Steel);
    if (!read)
        return;
    TCaBaseComponent* component = Steel.GetComponent();
    const std::string subClass = component ? component->GetCompSubClass() : std::string();
    const std::string level = Steel.GetSteelLevel();
    auto* group = dynamic_cast<TItem*>(FRoot->FindByName(subClass));
    if (!group) {
        auto made = NewItem(kSubClassCode, subClass, level);
        // FindByName finds the group again by this name; level rows need none, as FindLevel looks
        // them up.
        made->SetName(subClass);
        group = made.get();
        FRoot->Add(made.release());
    }
    TItem* row = group->FindLevel(level);
    if (!row) {
        auto made = NewItem(kLevelCode, subClass, level);
        row = made.get();
        group->Add(made.release());
        // Only a new row can bring in a new level. The check keeps levels distinct across groups,
        // which AddTotals relies on.
        if (std::find(FLevelList.begin(), FLevelList.end(), level) == FLevelList.end())
            FLevelList.push_back(level);
    }
    // Weight of one bar times floors times count: 2 kg on 3 floors with count 10 is 60 kg, stored
    // as 0.06 t.
    const double tonnes = Steel.GetSteelWeight() * kvld::SteelFloorNum(Steel) * read->Count
                          * kvld::GetUnitExchanger().GetConversionFactor("kg", "t");
    row->AddWeight(tonnes, read->Diameter);
}

void TCaSteelSummaryReportView::AddTotals()
{
    TItem* totals = nullptr;
    for (const std::string& level : FLevelList) {
        auto row = NewItem({}, kTotals, level);
        double sum = 0;
        // From the second level on, this loop also meets the totals node, but that holds only
        // earlier levels, so nothing is counted twice.
        for (int i = 0; i < FRoot->GetCount(); ++i)
            if (const TItem* same = FRoot->GetChild(i)->FindLevel(level)) {
                sum += same->GetStoredSum();
                row->GetColumns().MergeFrom(same->GetColumns());
            }
        // Made with the first level, so a view without bars gets no totals node.
        if (!totals) {
            auto made = NewItem({}, kTotals, {});
            totals = made.get();
            FRoot->Add(made.release());
        }
        // MergeFrom fills only the columns, so the row's sum has to be set separately.
        row->SetStoredSum(sum);
        totals->Add(row.release());
        // Add places the totals node by its level text; the move puts it behind all groups.
        FRoot->Move(FRoot->IndexOf(totals), FRoot->GetCount() - 1);
    }
}
