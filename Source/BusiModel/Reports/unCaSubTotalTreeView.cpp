/*
 * Shows one quantity per node of the subtotal tree and remembers which nodes are open. NodeMade
 * gives each new node the view's QtyName and a record from FExpandedItems. The node reads its open
 * state from that record and writes it back there, so the state outlives the node itself.
 * FExpandedByID is an index over those records that is rebuilt when they may have changed.
 */
#include "BusiModel/Reports/unCaSubTotalTreeView.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaExpandedItemList.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaSubTotalViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName, &TItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetCompSummary>("CompSummary"),
    kvld::Prop<&TItem::GetIndex, &TItem::SetIndex>("Index"),
    kvld::Prop<&TItem::GetIsBinded, &TItem::SetIsBinded>("IsBinded"),
    kvld::Prop<&TItem::GetCalcExpr>("CalcExpr"),
    kvld::Prop<&TItem::GetUnits>("Units"),
    kvld::Prop<&TItem::GetQty>("Qty"),
    kvld::Prop<&TItem::GetTotalQty>("TotalQty"),
    kvld::Prop<&TItem::GetCalcCorrect>("CalcCorrect"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSubTotalViewItem, kvld::TSubTotalNode, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaSubTotalTreeView, kvld::TSubTotalTree, kvld::NewOnHeap<TCaSubTotalTreeView>, {})

// ---- TCaSubTotalViewItem ----------------------------------------------------

bool TItem::LacksCondition() const
{
    TCaCompSummary* summary = GetSummary();
    // Lets both quantities read as empty when the summary has no such condition; units and
    // expression are asked of the scope regardless.
    return !summary || !summary->HasSumCond(QtyName);
}

std::string TItem::GetTotalQty() const { return LacksCondition() ? std::string() : Scope().TotalQty(QtyName); }

std::string TItem::GetQty() const { return LacksCondition() ? std::string() : Scope().Qty(QtyName); }

std::string TItem::GetUnits() const { return Scope().Units(QtyName); }

std::string TItem::GetCalcExpr() const { return Scope().CalcExpr(QtyName, FRemark); }

// A node without a record counts as open.
bool TItem::GetExpanded() const { return !FExpandedItem || FExpandedItem->GetExpanded(); }

void TItem::SetStoredFlag(bool Expanded, bool Recursive)
{
    // The record is changed without recursion, since the loop below walks the tree's own nodes. A
    // node without a record stores nothing but still passes the flag on to its children.
    if (FExpandedItem)
        Expanded ? FExpandedItem->Expand(false) : FExpandedItem->Collapse(false);
    if (Recursive)
        for (int i = 0; i < GetCount(); ++i)
            if (auto* child = dynamic_cast<TItem*>(GetItem(i)))
                child->SetStoredFlag(Expanded, true);
}

void TItem::Expand(bool Recursive) { SetStoredFlag(true, Recursive); }

void TItem::Collapse(bool Recursive) { SetStoredFlag(false, Recursive); }

// ---- TCaSubTotalTreeView ----------------------------------------------------

TCaSubTotalTreeView::TCaSubTotalTreeView() : FExpandedItems(kvld::MakeObject<TCaExpandedItemList>()) {}

TCaSubTotalTreeView::~TCaSubTotalTreeView() = default;

kvld::TSubTotalNode* TCaSubTotalTreeView::NewNode() const { return kvld::MakeObject<TItem>().release(); }

void TCaSubTotalTreeView::NodeMade(kvld::TSubTotalNode& Node, TCaBaseItem* Source)
{
    auto& item = static_cast<TItem&>(Node);
    item.QtyName = QtyName;
    // Taken before the lookup, because a grown count is the only sign that a record was added. If
    // 4 records become 5, the node is new and opens; if the count stays 4, the stored state is
    // kept.
    const int known = FExpandedItems->GetCount();
    // A node without a source item has no ID and is found by the caption for other floors.
    TCaExpandedItem* stored = Source ? ExpandedRecordOf(Source->GetID())
                                     : FExpandedItems->FindOrAddByCaption(kvld::kOtherFloors);
    // A node met for the first time opens.
    if (FExpandedItems->GetCount() > known)
        stored->Expand(false);
    item.SetExpandedItem(stored);
}

TCaExpandedItem* TCaSubTotalTreeView::ExpandedRecordOf(const std::string& ID)
{
    const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
    // The count reveals added or removed records. The restore serial is compared as well, because
    // an undo or redo could exchange records and leave the count unchanged.
    if (FIndexedCount != FExpandedItems->GetCount() || FIndexedRestore != restored) {
        FExpandedByID.clear();
        // If two records share a key, try_emplace keeps the first.
        for (int i = 0; i < FExpandedItems->GetCount(); ++i)
            if (TCaExpandedItem* record = FExpandedItems->GetRecord(i))
                FExpandedByID.try_emplace(record->GetObjectKey(), record);
        FIndexedCount = FExpandedItems->GetCount();
        FIndexedRestore = restored;
    }
    if (const auto found = FExpandedByID.find(ID); found != FExpandedByID.end())
        return found->second;
    TCaExpandedItem* record = FExpandedItems->FindOrAddByID(ID);
    FExpandedByID.emplace(ID, record);
    // Counts the record just indexed; otherwise the next lookup would see a different count and
    // rebuild the whole index for each new node.
    FIndexedCount = FExpandedItems->GetCount();
    return record;
}

void TCaSubTotalTreeView::ExpandAll(bool Deep)
{
    // Starts at the root's children, so the root's own flag is left alone.
    for (int i = 0; i < GetRoot()->GetCount(); ++i)
        GetRoot()->Node(i)->Expand(Deep);
}

void TCaSubTotalTreeView::CollapseAll(bool Deep)
{
    for (int i = 0; i < GetRoot()->GetCount(); ++i)
        GetRoot()->Node(i)->Collapse(Deep);
}
