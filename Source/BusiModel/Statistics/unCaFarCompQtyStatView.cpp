/*
 * Shows a statistic list as bill rows with quota rows below them, in two separate steps.
 * BuildItems makes the tree of items and the placeholders for new entries; DataBind then flattens
 * that tree into FRows according to what is expanded, and can be repeated without a rebuild. FRows
 * holds bare pointers to the items, the placeholders and the model's own creators, so it is
 * emptied before the view frees its objects. The items keep a bare pointer to their statistic, so
 * a change to the statistic list calls for BuildItems before the rows are used again.
 */
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"

#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaCreatorSupportIntf.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Platform/Core/kvldProps.h"

#include <algorithm>
#include <exception>

namespace {

using TItem = TCaFarCompQtyStatViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetAdjCoefExpr, &TItem::SetAdjCoefExpr>("AdjCoefExpr"),
    kvld::Prop<&TItem::GetDisplayName, &TItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetUnits, &TItem::SetUnits>("Units"),
    kvld::Prop<&TItem::GetSumCode, &TItem::SetSumCode>("SumCode"),
    kvld::Prop<&TItem::GetDisPlayMathExpr>("DisPlayMathExpr"),
};

TObject* CreatorOf(TObject* Object)
{
    auto* support = dynamic_cast<ICaCreatorSupport*>(Object);
    return support ? support->GetCreator() : nullptr;
}

// Asks Filter (when set) about Object; a missing object is refused.
bool Accepted(const TBaseDataView::TFilterRowEvent& Filter, TObject* Object)
{
    // The filter is asked only about an existing object and starts from true, so a handler that
    // leaves the flag alone accepts the row.
    bool accept = Object != nullptr;
    if (accept && Filter)
        Filter(Object, accept);
    return accept;
}

// A placeholder of the view: it names the statistic or list a new item would
// join without taking an ID in the project, as it is no member of that owner.
class TStatPlaceholder : public TCaItemCreator {
public:
    explicit TStatPlaceholder(TObject* Owner)
    {
        RecordOwner(Owner);
        SetItemClass(&TCaCompQtyStat::StaticClassInfo());
    }
};

} // namespace

KVLD_DEFINE_CLASS(TCaFarCompQtyStatViewItem, TCaBaseItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaFarCompQtyStatView, TCaPlCompDataView, nullptr, {})

// ---- TCaFarCompQtyStatViewItem -------------------------------------------------

TItem::~TCaFarCompQtyStatViewItem() { ClearEntries(); }

std::string TItem::GetName() const { return FStat ? FStat->GetName() : std::string(); }
void TItem::SetName(std::string_view Value)
{
    if (FStat)
        FStat->SetName(Value);
}
std::string TItem::GetDispCode() const { return FStat ? FStat->GetDispCode() : std::string(); }
void TItem::SetDispCode(std::string_view Value)
{
    if (FStat)
        FStat->SetDispCode(Value);
}
std::string TItem::GetAdjCoefExpr() const { return FStat ? FStat->GetAdjCoefExprText() : std::string("1"); }
void TItem::SetAdjCoefExpr(std::string_view Value)
{
    if (FStat)
        FStat->SetAdjCoefExprText(Value);
}
std::string TItem::GetDisplayName() const { return FStat ? FStat->GetDisplayName() : std::string(); }
void TItem::SetDisplayName(std::string_view Value)
{
    if (FStat)
        FStat->SetDisplayName(Value);
}
std::string TItem::GetUnits() const { return FStat ? FStat->GetUnits() : std::string(); }
void TItem::SetUnits(std::string_view Value)
{
    if (FStat)
        FStat->SetUnits(Value);
}
std::string TItem::GetSumCode() const { return FStat ? FStat->GetSumCode() : std::string(); }
void TItem::SetSumCode(std::string_view Value)
{
    if (FStat)
        FStat->SetSumCode(Value);
}

std::string TItem::GetDisPlayMathExpr()
{
    // A bill row is owned by the view and a quota row by its bill row, so one step up from a quota
    // row is enough to reach the view.
    TObject* owner = GetOwner();
    if (auto* parent = dynamic_cast<TItem*>(owner))
        owner = parent->GetOwner();
    auto* view = dynamic_cast<TCaFarCompQtyStatView*>(owner);
    TObject* summary = view ? view->GetSummary() : nullptr;
    if (!summary || !FStat)
        return "0";
    if (dynamic_cast<TCaCompSummary*>(summary))
        return FStat->GetSummaryQtyText(summary);
    return FStat->GetDisPlayMathExpr();
}

int TItem::ReadProp(std::string_view Name, kvld::TVariant& Value)
{
    // Reads go straight to the statistic, past this row's own property table; a row without a
    // statistic gives -1.
    return FStat ? FStat->ReadProp(Name, Value) : -1;
}

// ---- TCaFarCompQtyStatView -----------------------------------------------------

TCaFarCompQtyStatView::~TCaFarCompQtyStatView()
{
    FRows.clear();
    FTopItems.clear();
    FPlaceholders.clear();
}

TCaFarCompQtyStatViewItem* TCaFarCompQtyStatView::TopItem(int Index) const
{
    return Index >= 0 && Index < TopCount() ? FTopItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

void TCaFarCompQtyStatView::BuildItems()
{
    FRows.clear();
    FTopItems.clear();
    FPlaceholders.clear();
    auto* list = dynamic_cast<TCaCompQtyStatList*>(GetOwnerObject());
    if (!list)
        return;
    try {
        // A statistic refused by the filter is left out together with its quota statistics, since
        // AddStatItem is not reached for it.
        for (int i = 0; i < list->GetCount(); ++i)
            if (TObject* stat = list->GetItem(i); Accepted(OnFilterItem, stat))
                AddStatItem(dynamic_cast<TCaCompQtyStat*>(stat));
        if (NewBillRow && !CreatorOf(list))
            AddPlaceholder(list);
    } catch (const std::exception&) {
        // A failure part way leaves no half-built tree: the view ends up with no items, and the
        // exception goes no further.
        FTopItems.clear();
    }
}

TCaItemCreator* TCaFarCompQtyStatView::AddPlaceholder(TObject* Owner)
{
    FPlaceholders.push_back(kvld::MakeObject<TStatPlaceholder>(Owner));
    return FPlaceholders.back().get();
}

TObject* TCaFarCompQtyStatView::CreatorRowOf(TObject* Object) const
{
    // The model's creator comes first. A placeholder is made only where CreatorOf gave null at
    // build time, and is found again by the owner it recorded.
    if (TObject* creator = CreatorOf(Object))
        return creator;
    for (const auto& placeholder : FPlaceholders)
        if (placeholder->GetOwner() == Object)
            return placeholder.get();
    return nullptr;
}

void TCaFarCompQtyStatView::AddStatItem(TCaCompQtyStat* Stat)
{
    if (!Stat)
        return;
    auto item = kvld::MakeObject<TCaFarCompQtyStatViewItem>();
    item->SetStat(Stat);
    item->SetOwner(this);
    for (int i = 0; i < Stat->GetCount(); ++i) {
        TCaCompQtyStat* sub = Stat->EntryAt(i);
        if (!Accepted(OnFilterItem, sub))
            continue;
        auto child = kvld::MakeObject<TCaFarCompQtyStatViewItem>();
        child->SetStat(sub);
        // GetDisPlayMathExpr climbs this link to the view. The parent's address stays the same
        // when its unique_ptr is moved into FTopItems below.
        child->SetOwner(item.get());
        item->Add(child.get());
        // Released only after Add, so that the child is still freed if Add throws; from here on
        // the parent's entry list owns it.
        child.release();
    }
    // A new quota goes under a bill, never under a quota.
    if (NewQuotaRows && dynamic_cast<TCaListing*>(Stat->GetItem()) && !CreatorOf(Stat))
        AddPlaceholder(Stat);
    FTopItems.push_back(std::move(item));
}

int TCaFarCompQtyStatView::DataBind()
{
    FRows.clear();
    try {
        // Say bill A is expanded with two quota rows and a creator, bill B is collapsed, and the
        // list has a creator: the rows are A, its two quotas, A's creator, B and the list's
        // creator, six in all. A creator of B stays hidden until B is expanded.
        for (const auto& top : FTopItems) {
            FRows.push_back(top.get());
            if (!top->GetExpanded())
                continue;
            for (int i = 0; i < top->GetCount(); ++i)
                FRows.push_back(top->Child(i));
            if (TObject* creator = CreatorRowOf(top->GetStat()))
                FRows.push_back(creator);
        }
        if (TObject* creator = CreatorRowOf(GetOwnerObject()))
            FRows.push_back(creator);
    } catch (const std::exception&) {
        return -1;
    }
    return 0;
}

bool TCaFarCompQtyStatView::IsTopRow(int Row)
{
    TObject* rowObject = GetRowObject(Row);
    if (!rowObject)
        return false;
    // The row object is known to be non-null here, so a list without a creator, for which
    // CreatorRowOf gives null, cannot match by accident.
    if (rowObject == CreatorRowOf(GetOwnerObject()))
        return true;
    return std::any_of(FTopItems.begin(), FTopItems.end(), [&](const auto& Top) { return Top.get() == rowObject; });
}

int TCaFarCompQtyStatView::IndexOfRowObject(TObject* Object)
{
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row) {
        TObject* rowObject = FRows[static_cast<std::size_t>(row)];
        if (rowObject == Object)
            return row;
        // Callers can pass the model's statistic as well as the row item. A quota statistic under
        // a collapsed bill has no row and gives -1.
        if (auto* item = dynamic_cast<TCaFarCompQtyStatViewItem*>(rowObject); item && item->GetStat() == Object)
            return row;
    }
    return -1;
}
