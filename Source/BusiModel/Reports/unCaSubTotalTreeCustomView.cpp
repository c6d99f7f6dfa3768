/*
 * Gives each node of the subtotal tree a list of results, one per condition of its summary, so
 * that columns can be answered by condition name. The tree base obtains its nodes from NewNode and
 * hands them to NodeMade, which calls MakeResults. GetProp then reads from those results and turns
 * to the base node for published properties.
 */
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaSubTotalTreeCustomViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDisplayName, &TItem::SetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetCompSummary>("CompSummary"),
    kvld::Prop<&TItem::GetIndex, &TItem::SetIndex>("Index"),
    kvld::Prop<&TItem::GetIsBinded, &TItem::SetIsBinded>("IsBinded"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSubTotalTreeCustomViewItem, kvld::TSubTotalNode, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaSubTotalTreeCustomView, kvld::TSubTotalTree, kvld::NewOnHeap<TCaSubTotalTreeCustomView>, {})

// ---- TCaSubTotalTreeCustomViewItem ------------------------------------------

void TItem::MakeResults()
{
    // The list reflects the conditions at the time of the call; a condition added later appears
    // only after MakeResults runs again. Clearing first keeps a repeated call from doubling the
    // entries.
    FResults.Clear();
    TCaCompSummary* summary = GetSummary();
    if (!summary)
        return;
    TCaCompSumCondList& conds = summary->GetCompSumCondList();
    for (int i = 0; i < conds.GetCount(); ++i) {
        const TCaCompSumCond* cond = conds.GetCond(i);
        if (!cond)
            continue;
        auto result = kvld::MakeObject<TCaclResultItem>();
        result->SetName(cond->GetName());
        result->QtyName = cond->GetName();
        // Ties the result to this node's own scope, so that two nodes can show different totals
        // for the same condition.
        result->Scope = Scope();
        result->SetOwner(&FResults);
        FResults.Add(result.release());
    }
}

int TItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::ReadResultColumn(
        *this, FResults, Name, Value,
        [this](std::string_view Published, kvld::TVariant& Read) { return TSubTotalNode::GetProp(Published, Read); },
        [](TCaBaseItem& Result, bool Expression, std::string& Text) {
            // MakeResults fills FResults with this type only, which the cast depends on.
            auto& result = static_cast<TCaclResultItem&>(Result);
            Text = Expression ? result.GetCalcExpr() : result.GetTotalQty() + result.GetUnits();
            return true;
        });
}

bool TItem::ExcludesMaster(TCaBaseComponent& Component) const
{
    return dynamic_cast<TCaComponent*>(&Component) && Component.GetIsMultiPolygonMaster();
}

// ---- TCaSubTotalTreeCustomView ----------------------------------------------

kvld::TSubTotalNode* TCaSubTotalTreeCustomView::NewNode() const { return kvld::MakeObject<TItem>().release(); }

std::string TCaSubTotalTreeCustomView::FloorDisplayName(const std::string& Name) const
{
    return FloorNoToFloorName(Name);
}

void TCaSubTotalTreeCustomView::NodeMade(kvld::TSubTotalNode& Node, TCaBaseItem*)
{
    // The cast holds because NewNode creates nothing but TItem.
    static_cast<TItem&>(Node).MakeResults();
}
