/*
 * Builds and orders a two-level list: top rows over secondary summaries, child rows over the
 * component summaries in them. BuildTree turns the owner list into items held by FTopItems,
 * DataBind flattens those items into FRows by node mode and expansion state, and SortRows and
 * StoreOrder put a new order first into the items and then into the model. FRows points into the
 * items, so it is cleared before they are rebuilt, sorted or destroyed, and a DataBind has to
 * follow. Expansion states are kept apart from the items, by summary ID, and so outlast a rebuild.
 */
#include "BusiModel/Statistics/unCaFarCompSummaryView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Rules/kvldWallScaffoldPosition.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummaryList.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <array>
#include <exception>
#include <variant>

namespace {

using TItem = TCaFarCompSummaryItem;

// A field that FindProp does not know is taken by ReadSortKey for a condition name and sorted as a
// number, so a new text column needs an entry here to sort by its own value.
const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetCheckList>("CheckList"),
    kvld::Prop<&TItem::GetCompSpec>("CompSpec"),
    kvld::Prop<&TItem::GetFilterQty>("FilterQty"),
    kvld::Prop<&TItem::GetIndex, &TItem::SetIndex>("Index"),
};

// The wall position ("墙位置") of a summary's first component; empty for a
// component without one. A row leaves out the other position's scaffolding,
// which is always 0.
std::string PositionOf(TCaCompSummary* Summary)
{
    // Only the first related component is asked; its position stands for the whole summary. A null
    // summary, one without components and a component without parameters all end in an empty text.
    TCaBaseComponent* component = Summary && Summary->CountRelatedComps() > 0 ? Summary->GetRelatedComp(0) : nullptr;
    TCaCompParamList* params = component ? component->GetParamList() : nullptr;
    return params && params->FindParamByCode("墙位置") ? params->GetParamResultByCode("墙位置") : std::string();
}

// The sub-classes whose groups are listed after all others.
constexpr std::array<std::string_view, 4> kOtherSubClasses{"其他", "其他土建", "其他装饰", "其它"};

bool IsOtherGroup(const TCaFartherCompSummary& Summary)
{
    // Whole names are compared, so a sub-class that merely contains "其他" stays among the ordinary
    // groups.
    const std::string subClass = Summary.GetCompSubClass();
    return std::any_of(kOtherSubClasses.begin(), kOtherSubClasses.end(),
                       [&](std::string_view Other) { return kvld::SameText(subClass, Other); });
}

// One row's sort key for one field: a number, a text, or nothing (a kind that
// does not sort); read once, so the comparison is a strict weak order.
using TSortKey = std::variant<std::monostate, double, std::string>;

TSortKey ReadSortKey(TItem& Item, const std::string& Field)
{
    // Published fields are read through GetProp, and any other name is taken as a condition column
    // whose quantity is already a number. A row without that condition gets 0 and so still has a
    // comparable key.
    const kvld::TPropInfo* info = Item.ClassInfo().FindProp(Field);
    if (!info)
        return Item.GetCondValue(Field);
    kvld::TVariant value;
    try {
        if (Item.GetProp(Field, value) != 0)
            value = kvld::TVariant();
        // The declared kind of the property, not the value that was read, picks the type of the
        // key. After a failed read the value is an empty variant, so a numeric field falls back to
        // 0.0 and keeps the same key type as the other rows.
        switch (info->FKind) {
        case kvld::tkString:
        case kvld::tkLString:
        case kvld::tkWString:
        case kvld::tkUString:
            return value.AsString();
        case kvld::tkUnknown:
        case kvld::tkInteger:
        case kvld::tkChar:
        case kvld::tkEnumeration:
        case kvld::tkFloat:
        case kvld::tkWChar:
        case kvld::tkInt64:
            return value.IsNumeric() ? value.AsDouble() : 0.0;
        default:
            return std::monostate();
        }
    } catch (const std::exception&) {
        return std::monostate();
    }
}

int CompareKeys(const TSortKey& A, const TSortKey& B)
{
    if (A.index() != B.index())
        return 0;
    if (const auto* a = std::get_if<double>(&A)) {
        const double b = std::get<double>(B);
        return *a < b ? -1 : (*a > b ? 1 : 0);
    }
    // Texts compare character by character without regard to numbers in them: "10" comes before
    // "9", and "1.10" before "1.2".
    if (const auto* a = std::get_if<std::string>(&A))
        return a->compare(std::get<std::string>(B)) < 0 ? -1 : (*a == std::get<std::string>(B) ? 0 : 1);
    // Two keys without a value tie, which leaves the decision to the next field or, after the last
    // one, to the earlier order.
    return 0;
}

// Orders Items by the fields' keys, read once per item.
template <class TItems>
void SortItems(TItems& Items, const std::vector<std::string>& Fields, const std::vector<bool>& Descending)
{
    // The sort works on positions with their keys instead of on the items, so each property is
    // read once per item and the items stay in place until the order is known.
    struct TKeyed {
        std::size_t FIndex;
        std::vector<TSortKey> FKeys;
    };
    std::vector<TKeyed> keyed;
    keyed.reserve(Items.size());
    for (std::size_t i = 0; i < Items.size(); ++i) {
        TKeyed entry{i, {}};
        for (const std::string& field : Fields)
            entry.FKeys.push_back(ReadSortKey(*Items[i], field));
        keyed.push_back(std::move(entry));
    }
    kvld::StableSort(keyed.begin(), keyed.end(), [&](const TKeyed& A, const TKeyed& B) {
        for (std::size_t f = 0; f < Fields.size(); ++f) {
            // Descending swaps the two operands instead of reversing the finished list, so rows
            // with equal keys keep their earlier order in both directions.
            const bool down = f < Descending.size() && Descending[f];
            const int result = down ? CompareKeys(B.FKeys[f], A.FKeys[f]) : CompareKeys(A.FKeys[f], B.FKeys[f]);
            if (result != 0)
                return result < 0;
        }
        return false;
    });
    TItems sorted;
    sorted.reserve(Items.size());
    // Each position occurs once in keyed, so no item is moved out twice. Moving serves both uses
    // of the template: the owning pointers of the top items and the plain pointers of the
    // children.
    for (TKeyed& entry : keyed)
        sorted.push_back(std::move(Items[entry.FIndex]));
    Items = std::move(sorted);
}

} // namespace

namespace kvld {

int IndexOfMember(TCaFartherCompSummary& Summary, const TCaCompSummary* Member)
{
    for (int i = 0; Member && i < Summary.CountCompSummaries(); ++i)
        if (Summary.GetCompSummary(i) == Member)
            return i;
    return -1;
}

void MoveMember(TCaFartherCompSummary& Summary, int CurIndex, int NewIndex)
{
    std::vector<TCaCompSummary*> members;
    for (int i = 0; i < Summary.CountCompSummaries(); ++i)
        members.push_back(Summary.GetCompSummary(i));
    const int count = static_cast<int>(members.size());
    if (CurIndex < 0 || CurIndex >= count || NewIndex < 0 || NewIndex >= count || CurIndex == NewIndex)
        return;
    // NewIndex is the place the member has after the move, because it is taken out before it is
    // put back. With A B C D, moving 0 to 2 leaves B C D after the erase and B C A D after the
    // insert.
    TCaCompSummary* moved = members[static_cast<std::size_t>(CurIndex)];
    members.erase(members.begin() + CurIndex);
    members.insert(members.begin() + NewIndex, moved);
    // The summary keeps its members as paths: they are written again in order.
    for (TCaCompSummary* member : members)
        Summary.RemoveCompSummary(member);
    for (TCaCompSummary* member : members)
        Summary.AddCompSummary(member);
}

} // namespace kvld

KVLD_DEFINE_CLASS(TCaFarCompSummaryItem, TCompSummaryBaseViewItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaFarCompSummaryView, TCaCompSumBaseView, nullptr, {})

// ---- TCaFarCompSummaryItem ----------------------------------------------------

TItem::TCaFarCompSummaryItem() { SetCode("构件名称"); }

// Drops the child rows, which were handed over to this item when AddCompSummaryItem added them.
TItem::~TCaFarCompSummaryItem() { ClearEntries(); }

// Expects a fresh item: the results are appended to FResults, and the text GetFilterQty builds
// from them is kept once read. The position comes from the first member summary and decides which
// scaffolding conditions the row leaves out.
void TItem::SetSummary(TCaFartherCompSummary* Summary)
{
    SetItem(Summary);
    SetName(Summary->GetDisplayName());
    TCaFarCompSumCondList& conds = Summary->GetSumConds();
    const std::string position = PositionOf(Summary->CountCompSummaries() > 0 ? Summary->GetCompSummary(0) : nullptr);
    for (int i = 0; i < conds.GetCount(); ++i)
        if (const TCaBaseItem* cond = kvld::BaseItemOf(conds.GetItem(i));
            cond && !kvld::IsOtherPositionsScaffold(cond->GetName(), position))
            FResults.push_back(TCaFarCompCaclResultItem::ForFarSummary(cond->GetName(), Summary));
}

// Works like the overload for a secondary summary, but takes conditions, position and results from
// the one component summary. A condition left out here also has no column value: GetProp gives an
// empty text for it and GetCondValue 0.
void TItem::SetSummary(TCaCompSummary* Summary)
{
    SetItem(Summary);
    SetName(Summary->GetDisplayName());
    TCaCompSumCondList& conds = Summary->GetCompSumCondList();
    const std::string position = PositionOf(Summary);
    for (int i = 0; i < conds.GetCount(); ++i)
        if (const TCaBaseItem* cond = kvld::BaseItemOf(conds.GetItem(i));
            cond && !kvld::IsOtherPositionsScaffold(cond->GetName(), position))
            FResults.push_back(TCaFarCompCaclResultItem::ForSummary(cond->GetName(), Summary));
}

// A child row asks its component summary each time and so follows a later change of name, while a
// top row shows the name stored by SetSummary.
std::string TItem::GetDisplayName()
{
    if (auto* summary = dynamic_cast<TCaCompSummary*>(GetItem()))
        return summary->GetDisplayName();
    return GetName();
}

bool TItem::GetCheckList()
{
    if (auto* summary = dynamic_cast<TCaCompSummary*>(GetItem()))
        return summary->GetCheckListing();
    if (auto* farSummary = dynamic_cast<TCaFartherCompSummary*>(GetItem()))
        return farSummary->HasListing();
    return false;
}

std::string TItem::GetCompSpec()
{
    if (auto* summary = dynamic_cast<TCaCompSummary*>(GetItem()))
        return summary->GetCompSpec();
    if (auto* farSummary = dynamic_cast<TCaFartherCompSummary*>(GetItem()))
        return farSummary->GetCompSpec();
    return {};
}

std::string TItem::GetFilterQty()
{
    // A separate flag marks the text as read, because an empty text is a valid result for a row
    // without conditions and must not trigger another join.
    if (!FFilterQtyRead) {
        FFilterQty = kvld::JoinResultQty(FResults, true);
        FFilterQtyRead = true;
    }
    return FFilterQty;
}

int TItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    const int result = TCompSummaryBaseViewItem::GetProp(Name, Value);
    // "Index" returns here even when the base lookup fails, so it is never looked up as a
    // condition name.
    if (result == 0 || kvld::SameText(Name, "Index"))
        return result;
    if (TCaFarCompCaclResultItem* cond = kvld::FindResult(FResults, Name)) {
        // The column shows quantity and units as one text, so "12.5" with units "m" reads "12.5m".
        // Sorting goes through GetCondValue instead, which parses the quantity without the units.
        Value = cond->GetTotalQty() + cond->GetUnits();
        return 0;
    }
    Value = std::string();
    return result;
}

double TItem::GetCondValue(std::string_view CondName)
{
    TCaFarCompCaclResultItem* cond = kvld::FindResult(FResults, CondName);
    if (!cond)
        return 0;
    double value = 0;
    return kvld::TryStrToFloat(cond->GetTotalQty(), value) ? value : 0;
}

bool TItem::GetExpanded() const { return !FExpandItem || FExpandItem->GetExpanded(); }

void TItem::Expand(bool Recursive)
{
    // The record only takes its own state; the recursion runs over the child rows here, each of
    // which has a record of its own. The visible rows change with the next DataBind.
    if (FExpandItem)
        FExpandItem->Expand(false);
    if (Recursive)
        for (int i = 0; i < GetCount(); ++i)
            Child(i)->Expand(true);
}

void TItem::Collapse(bool Recursive)
{
    if (FExpandItem)
        FExpandItem->Collapse(false);
    if (Recursive)
        for (int i = 0; i < GetCount(); ++i)
            Child(i)->Collapse(true);
}

// ---- TCaFarCompSummaryView ----------------------------------------------------

TCaFarCompSummaryView::TCaFarCompSummaryView() : FExpandedItems(kvld::MakeObject<TCaExpandedItemList>()) {}

TCaFarCompSummaryView::~TCaFarCompSummaryView()
{
    // The rows go first because they point into the items that the next line destroys.
    FRows.clear();
    FTopItems.clear();
}

void TCaFarCompSummaryView::SetOwnerObject(TObject* Object)
{
    if (!Object)
        FExpandedItems->Clear();
    FRows.clear();
    TCaCompSumBaseView::SetOwnerObject(Object);
}

int TCaFarCompSummaryView::ClearRows()
{
    FRows.clear();
    FExpandedItems->Clear();
    return 0;
}

TCaFarCompSummaryItem* TCaFarCompSummaryView::TopItem(int Index) const
{
    return Index >= 0 && Index < TopCount() ? FTopItems[static_cast<std::size_t>(Index)].get() : nullptr;
}

TCaFarCompSummaryItem* TCaFarCompSummaryView::RowItem(int Row) const
{
    return dynamic_cast<TCaFarCompSummaryItem*>(const_cast<TCaFarCompSummaryView*>(this)->GetRowObject(Row));
}

TCaExpandedItem* TCaFarCompSummaryView::ExpandRecord(std::string_view ID)
{
    // FindOrAddByID does not tell whether it found or added the record, so a changed count is the
    // sign of a new one. A record that was already there keeps its state, so a group the user
    // collapsed stays collapsed after a rebuild.
    const int before = FExpandedItems->GetCount();
    TCaExpandedItem* record = FExpandedItems->FindOrAddByID(ID);
    // A summary met for the first time shows its members.
    if (FExpandedItems->GetCount() != before)
        record->Expand(false);
    return record;
}

void TCaFarCompSummaryView::BuildTree()
{
    // The rows point into the items about to go.
    FRows.clear();
    FTopItems.clear();
    auto* list = dynamic_cast<TCaFartherCompSummaryList*>(GetOwnerObject());
    if (!list)
        return;
    try {
        // The "other" groups are held back and added after the loop, so both parts keep the order
        // of the owner list. With groups A, 其他, B the top rows become A, B, 其他.
        std::vector<TCaFartherCompSummary*> others;
        for (int i = 0; i < list->GetCount(); ++i) {
            TCaFartherCompSummary* summary = list->EntryAt(i);
            if (!summary)
                continue;
            if (IsOtherGroup(*summary))
                others.push_back(summary);
            else
                AddFartherItem(summary);
        }
        for (TCaFartherCompSummary* summary : others)
            AddFartherItem(summary);
    } catch (const std::exception&) {
        // A failure leaves an empty tree instead of a partly built one.
        FTopItems.clear();
    }
}

void TCaFarCompSummaryView::AddFartherItem(TCaFartherCompSummary* Summary)
{
    // The record is fetched by ID before the members are looked at, so a group has its expansion
    // state even when the filter takes none of its members. The results are made from the whole
    // secondary summary, not from the accepted members alone.
    auto item = kvld::MakeObject<TCaFarCompSummaryItem>();
    item->SetExpandItem(ExpandRecord(Summary->GetID()));
    item->SetSummary(Summary);
    for (int i = 0; i < Summary->CountCompSummaries(); ++i) {
        TCaCompSummary* member = Summary->GetCompSummary(i);
        if (Accepts(member))
            AddCompSummaryItem(*item, member);
    }
    // A group without an accepted member gets no top row; its item is destroyed on return.
    if (item->GetCount() > 0)
        FTopItems.push_back(std::move(item));
}

void TCaFarCompSummaryView::AddCompSummaryItem(TCaFarCompSummaryItem& Parent, TCaCompSummary* Summary)
{
    auto item = kvld::MakeObject<TCaFarCompSummaryItem>();
    item->SetExpandItem(ExpandRecord(Summary->GetID()));
    item->SetSummary(Summary);
    item->SetOwner(&Parent);
    // The pointer is released only after Add has returned, so the item is still freed here if Add
    // throws. From then on the parent holds it.
    Parent.Add(item.get());
    item.release();
}

int TCaFarCompSummaryView::DataBind()
{
    FRows.clear();
    try {
        int number = 0;
        for (std::size_t i = 0; i < FTopItems.size(); ++i) {
            TCaFarCompSummaryItem& top = *FTopItems[i];
            const std::string place = std::to_string(i + 1);
            // Child rows only (mode 2) leaves out the top rows and ignores their expansion state,
            // so members of collapsed groups are listed too.
            if (FNodeMode != 2) {
                top.SetIndex(place);
                FRows.push_back(&top);
            }
            if (FNodeMode == 1 || (FNodeMode == 0 && !top.GetExpanded()))
                continue;
            for (int j = 0; j < top.GetCount(); ++j) {
                TCaFarCompSummaryItem* child = top.Child(j);
                // With all rows listed, the second child of the third group is numbered "3.2".
                // With child rows only, one number runs on across the groups, so two groups of two
                // members give 1, 2, 3, 4.
                child->SetIndex(FNodeMode == 2 ? std::to_string(++number) : place + "." + std::to_string(j + 1));
                FRows.push_back(child);
            }
        }
    } catch (const std::exception&) {
        return -1;
    }
    return 0;
}

void TCaFarCompSummaryView::SortRows(const std::vector<std::string>& FieldNames, const std::vector<bool>& Descending)
{
    // The rows point into the items; they are rebuilt by the next bind.
    FRows.clear();
    SortItems(FTopItems, FieldNames, Descending);
    for (const auto& top : FTopItems) {
        std::vector<TCaFarCompSummaryItem*> children;
        for (int i = 0; i < top->GetCount(); ++i)
            children.push_back(top->Child(i));
        std::vector<TCaFarCompSummaryItem*> order = children;
        SortItems(order, FieldNames, Descending);
        // Places before i already hold their final children, so each move takes a child from i or
        // further back and leaves the finished part untouched. Moving within the list keeps the
        // children with their parent throughout.
        for (int i = 0; i < static_cast<int>(order.size()); ++i)
            top->Move(top->IndexOf(order[static_cast<std::size_t>(i)]), i);
    }
}

void TCaFarCompSummaryView::StoreOrder()
{
    auto* list = dynamic_cast<TCaFartherCompSummaryList*>(GetOwnerObject());
    if (!list)
        return;
    for (int i = 0; i < TopCount(); ++i) {
        auto* summary = dynamic_cast<TCaFartherCompSummary*>(FTopItems[static_cast<std::size_t>(i)]->GetItem());
        // Working from the front, each listed summary is moved to its row's place, and summaries
        // without a top row drift behind the listed ones in the model. For a list X A B with rows
        // B, A the steps give B X A and then B A X.
        const int at = list->IndexOf(summary);
        if (at >= 0 && at != i && i < list->GetCount())
            list->Move(at, i);
        if (!summary)
            continue;
        TCaFarCompSummaryItem& top = *FTopItems[static_cast<std::size_t>(i)];
        for (int j = 0; j < top.GetCount(); ++j) {
            // The members follow the same scheme: those the filter left out have no child row and
            // end up after the listed ones.
            const int memberAt = kvld::IndexOfMember(*summary, dynamic_cast<TCaCompSummary*>(top.Child(j)->GetItem()));
            if (memberAt >= 0 && memberAt != j)
                kvld::MoveMember(*summary, memberAt, j);
        }
    }
}

void TCaFarCompSummaryView::ExpandAll(bool)
{
    // Every record is set, including those of summaries that have no item in the present tree, so
    // no recursion over the items is needed.
    for (int i = 0; i < FExpandedItems->GetCount(); ++i)
        if (TCaExpandedItem* record = FExpandedItems->GetRecord(i))
            record->Expand(false);
}

void TCaFarCompSummaryView::CollapseAll(bool)
{
    for (int i = 0; i < FExpandedItems->GetCount(); ++i)
        if (TCaExpandedItem* record = FExpandedItems->GetRecord(i))
            record->Collapse(false);
}

int TCaFarCompSummaryView::IndexOfSummary(const TObject* Summary) const
{
    // Only bound rows are searched, so a member of a collapsed group gives -1 although its item
    // exists.
    for (int row = 0; row < static_cast<int>(FRows.size()); ++row)
        if (auto* item = dynamic_cast<TCaFarCompSummaryItem*>(FRows[static_cast<std::size_t>(row)]);
            item && item->GetItem() == Summary)
            return row;
    return -1;
}
