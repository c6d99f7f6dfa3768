/*
 * Lists the components behind the selected node of a subtotal tree, either for one quantity or
 * with one result per summary condition. Both DataBind methods take the node from the owner
 * object, let ForEachMember walk its components, build a row for each member and offer it to
 * OnFilterRow. Accepted rows pass into FRows, which owns them until ReleaseRow deletes them. In
 * the second layout FillCustom prepares the results, and GetProp later reads their texts on
 * demand.
 */
#include "BusiModel/Reports/unCaSubTotalSubListView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Floors/unCaFloorText.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Reports/unCaSubTotalTreeCustomView.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"
#include "BusiModel/Statistics/unCaCompSumCond.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

#include <cstdint>

namespace {

const kvld::TPropInfo kResultProps[] = {
    kvld::Prop<&TCaSubListCaclResultItem::GetComponent>("Component"),
    kvld::Prop<&TCaSubListCaclResultItem::GetCalcExpr>("CalcExpr"),
    kvld::Prop<&TCaSubListCaclResultItem::GetUnits>("Units"),
    kvld::Prop<&TCaSubListCaclResultItem::GetTotalQty>("TotalQty"),
};

// Text that can stand in place of a number. It is kept unrounded, and the display total shows it
// without units.
constexpr std::string_view kErrorText = "错误";

void WalkDepthFirst(TCaBaseComponent& Component, const std::function<void(TCaBaseComponent&)>& Visit)
{
    // The parent is visited before its children, so it also comes before them in the list.
    Visit(Component);
    for (int i = 0; i < Component.GetChildCount(); ++i)
        if (TCaBaseComponent* child = Component.GetChild(i))
            WalkDepthFirst(*child, Visit);
}

// A number is rounded to the precision its component reported; "错误" and
// other texts stay.
std::string RoundedQtyText(TCaBaseComponent& Component, const std::string& QtyName)
{
    std::int32_t precision = 0;
    std::string text;
    // Fills both the text and the precision, so it has to run before either is used.
    Component.GetQtyText(QtyName, precision, text);
    double value = 0;
    if (text == kErrorText || !kvld::TryStrToFloat(text, value))
        return text;
    return kvld::FloatToStr(RoundToDigit(value, static_cast<std::int8_t>(precision)));
}

} // namespace

KVLD_DEFINE_CLASS(TCaSubTotalSubListBaseView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaSubTotalSubListView, TCaSubTotalSubListBaseView, kvld::NewOnHeap<TCaSubTotalSubListView>, {})
KVLD_DEFINE_CLASS(TCaSubListCaclResultItem, TCaBaseItem, nullptr, kResultProps)
KVLD_DEFINE_CLASS(TCaSubTotalSubListCustomViewItem, TCaSubTotalSubListViewItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaSubTotalSubListCustomView, TCaSubTotalSubListBaseView,
                  kvld::NewOnHeap<TCaSubTotalSubListCustomView>, {})

// ---- TCaSubTotalSubListBaseView ---------------------------------------------

TCaSubTotalSubListBaseView::~TCaSubTotalSubListBaseView() { ClearRows(); }

int TCaSubTotalSubListBaseView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

// DataBind releases each accepted row from its unique_ptr, so the row has to be deleted here.
void TCaSubTotalSubListBaseView::ReleaseRow(TObject* Object) { delete Object; }

void TCaSubTotalSubListBaseView::ForEachMember(const kvld::TSubTotalNode& Node,
                                               const std::function<void(TCaBaseComponent&)>& Add) const
{
    TCaCompSummary* summary = Node.GetSummary();
    // A node without a summary has no members, and the list stays empty.
    for (int i = 0; summary && i < summary->CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = summary->GetRelatedComp(i))
            WalkDepthFirst(*component, [&](TCaBaseComponent& Member) {
                // Membership is tested for each component on its own. A parent that does not
                // belong is left out, yet its children are still visited and may belong.
                if (Node.ComponentBelongsToRow(&Member))
                    Add(Member);
            });
}

// ---- TCaSubTotalSubListView -------------------------------------------------

int TCaSubTotalSubListView::DataBind()
{
    // The rows of the last bind go first, even when the new owner is no matching node and nothing
    // is added.
    ClearRows();
    if (const auto* node = dynamic_cast<TCaSubTotalViewItem*>(GetOwnerObject()))
        ForEachMember(*node, [&](TCaBaseComponent& Component) {
            auto row = kvld::MakeObject<TCaSubTotalSubListViewItem>();
            row->QtyName = QtyName;
            row->Fill(Component);
            // With no filter set every member is listed. A refused row is never released, so its
            // unique_ptr destroys it at the end of the call.
            bool accept = true;
            if (OnFilterRow)
                OnFilterRow(row.get(), accept);
            if (accept)
                FRows.push_back(row.release());
        });
    return 0;
}

// ---- TCaSubListCaclResultItem -----------------------------------------------

TObject* TCaSubListCaclResultItem::GetComponent() const { return Component; }

std::string TCaSubListCaclResultItem::GetTotalQty() const
{
    // QtyName holds a condition name here. The value is written as the component gives it, without
    // the rounding that the row's own total gets.
    return Component ? kvld::FloatToStr(Component->GetQtyValue(QtyName)) : std::string();
}

std::string TCaSubListCaclResultItem::GetUnits() const
{
    return Component ? Component->GetParamUnits(QtyName) : std::string();
}

std::string TCaSubListCaclResultItem::GetCalcExpr() const
{
    // FRemark is kept between calls, so it is reset first; otherwise the component would be added
    // to what the last reading left.
    FRemark.Reset();
    if (Component)
        FRemark.AddComponent(Component, QtyName);
    return FRemark.GetExprText();
}

// ---- TCaSubTotalSubListCustomViewItem ---------------------------------------

void TCaSubTotalSubListCustomViewItem::FillCustom(TCaBaseComponent& Component)
{
    Fill(Component);
    const std::string floor = Component.GetFloorName();
    // Floor takes the readable name and FloorName the raw text: for floor "3" they are "3层" and
    // "3".
    Floor = FloorNoToFloorName(floor);
    FloorName = floor;
    const std::string rounded = RoundedQtyText(Component, QtyName);
    const std::string head = QtyName + ":";
    // With QtyName "V", a rounded "2.5" and units "m3", both texts are "V:2.5m3". For the error
    // text, TotalQty still ends in the units while DisPlayTotalQty is only "V:错误".
    TotalQty = head + rounded + Units;
    DisPlayTotalQty = head + rounded + (rounded == kErrorText ? "" : Units);

    // Results of an earlier fill must go, or each condition would be listed twice.
    FResults.Clear();
    TObject* summaryObject = Component.GetCompSummaryObj();
    // A component without a summary of its own borrows that of its owner, but only when the owner
    // is a TCaComponent. If neither has one, the row keeps its texts and has no results.
    if (!summaryObject)
        if (auto* owner = dynamic_cast<TCaComponent*>(Component.GetOwner()))
            summaryObject = owner->GetCompSummaryObj();
    auto* summary = dynamic_cast<TCaCompSummary*>(summaryObject);
    if (!summary)
        return;
    TCaCompSumCondList& conds = summary->GetCompSumCondList();
    for (int i = 0; i < conds.GetCount(); ++i)
        if (const TCaCompSumCond* cond = conds.GetCond(i)) {
            auto result = kvld::MakeObject<TCaSubListCaclResultItem>();
            result->SetName(cond->GetName());
            result->QtyName = cond->GetName();
            // A plain pointer: the texts are computed when read, so the component has to live as
            // long as the row is in use.
            result->Component = &Component;
            result->SetOwner(&FResults);
            // From here the list holds the result; the unique_ptr has given it up.
            FResults.Add(result.release());
        }
}

int TCaSubTotalSubListCustomViewItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    return kvld::ReadResultColumn(
        *this, FResults, Name, Value,
        [this](std::string_view Published, kvld::TVariant& Read) {
            return TCaSubTotalSubListViewItem::GetProp(Published, Read);
        },
        [](TCaBaseItem& Result, bool Expression, std::string& Text) {
            // The cast relies on FillCustom, which puts only this type into FResults. Quantity and
            // units are joined without a space, as in "2.5m3".
            auto& result = static_cast<TCaSubListCaclResultItem&>(Result);
            Text = Expression ? result.GetCalcExpr() : result.GetTotalQty() + result.GetUnits();
            return true;
        });
}

// ---- TCaSubTotalSubListCustomView -------------------------------------------

int TCaSubTotalSubListCustomView::DataBind()
{
    ClearRows();
    // Only nodes of the dynamic-column tree are accepted; a node of the single-quantity tree gives
    // an empty list.
    if (const auto* node = dynamic_cast<TCaSubTotalTreeCustomViewItem*>(GetOwnerObject()))
        ForEachMember(*node, [&](TCaBaseComponent& Component) {
            auto row = kvld::MakeObject<TCaSubTotalSubListCustomViewItem>();
            // Has to be set before FillCustom, which builds both total texts from it.
            row->QtyName = QtyName;
            row->FillCustom(Component);
            // The row filter is asked here too, so that a filtered window
            // lists only the components that pass it.
            bool accept = true;
            if (OnFilterRow)
                OnFilterRow(row.get(), accept);
            if (accept)
                FRows.push_back(row.release());
        });
    return 0;
}
