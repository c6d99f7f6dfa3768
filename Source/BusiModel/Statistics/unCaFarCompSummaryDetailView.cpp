/*
 * Lists the components behind a component summary or a secondary summary, with their child
 * components as further rows. DataBind throws away the old rows and items and walks from the owner
 * to its related components; AddComponentRows makes an item for each, fills it, asks the row
 * filter and goes on to the children. FItems owns the items, while FRows holds bare pointers to
 * the accepted ones. Floor, location and similar columns are copied when an item is filled, but
 * the condition columns, which GetProp finds by name, ask the component at each request.
 */
#include "BusiModel/Statistics/unCaFarCompSummaryDetailView.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaFarCompSummaryDetailViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetFloor, &TItem::SetFloor>("Floor"),
    kvld::Prop<&TItem::GetLoop, &TItem::SetLoop>("Loop"),
    kvld::Prop<&TItem::GetLocation, &TItem::SetLocation>("Location"),
    kvld::Prop<&TItem::GetBluePrintNameStr, &TItem::SetBluePrintNameStr>("BluePrintNameStr"),
    kvld::Prop<&TItem::GetTotalQty, &TItem::SetTotalQty>("TotalQty"),
    kvld::Prop<&TItem::GetUnits, &TItem::SetUnits>("Units"),
    kvld::Prop<&TItem::GetQty, &TItem::SetQty>("Qty"),
    kvld::Prop<&TItem::GetDisPlayQty>("DisPlayQty"),
    kvld::Prop<&TItem::GetDisPlayTotalQty>("DisPlayTotalQty"),
    kvld::Prop<&TItem::GetDirection, &TItem::SetDirection>("Direction"),
    kvld::Prop<&TItem::GetDisplayName>("DisplayName"),
    kvld::Prop<&TItem::GetCompSpec>("CompSpec"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompSumSubListBaseViewItem, TCaBaseItem, nullptr, {})
KVLD_DEFINE_CLASS(TCaCompSumSubListBaseView, TBaseDataView, nullptr, {})
KVLD_DEFINE_CLASS(TCaFarCompSummaryDetailViewItem, TCaCompSumSubListBaseViewItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaFarCompSummaryDetailView, TCaCompSumSubListBaseView, nullptr, {})

int TCaCompSumSubListBaseView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaCompSumSubListBaseView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

// ---- TCaFarCompSummaryDetailViewItem --------------------------------------------

void TItem::FillFromComponent(TCaBaseComponent* Component)
{
    SetComponent(Component);
    // Emptied before the null check, so a refill without a component keeps no results of the
    // former one.
    FResults.clear();
    if (!Component)
        return;
    SetName(Component->GetName());
    FFloor = Component->GetFloorName();
    if (FFloor.empty())
        FFloor = "其它楼层";
    FLocation = Component->GetLocation();
    FResvLen = Component->GetResvLen();
    FBluePrintNameStr = Component->GetBluePrintNameStr();
    switch (Component->GetCompDirect()) {
    case cdHorizontal:
        FDirection = "水平";
        break;
    case cdVertical:
        FDirection = "垂直";
        break;
    default:
        FDirection.clear();
    }
    FUnits = Component->GetParamUnits("");
    // A component without a summary of its own uses that of its direct owner, so a child component
    // can show the conditions its parent is summed by; the search goes no further up.
    TObject* summaryObject = Component->GetCompSummaryObj();
    if (!summaryObject)
        if (auto* owner = dynamic_cast<TCaComponent*>(Component->GetOwner()))
            summaryObject = owner->GetCompSummaryObj();
    if (auto* summary = dynamic_cast<TCaCompSummary*>(summaryObject)) {
        TCaCompSumCondList& conds = summary->GetCompSumCondList();
        for (int i = 0; i < conds.GetCount(); ++i)
            if (const TCaBaseItem* cond = kvld::BaseItemOf(conds.GetItem(i)))
                FResults.push_back(TCaFarCompCaclResultItem::ForComponent(cond->GetName(), Component));
    }
    // This text is fixed at the time of filling, while the results themselves ask the component
    // again when GetProp reads them.
    FDisPlayTotalQty = kvld::JoinResultQty(FResults, false);
}

std::string TItem::GetDisplayName() const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component ? component->GetDispName() : std::string();
}

std::string TItem::GetCompSpec() const
{
    auto* component = dynamic_cast<TCaComponent*>(GetComponent());
    return component ? component->GetCompSpec() : std::string();
}

int TItem::GetProp(std::string_view Name, kvld::TVariant& Value)
{
    // Declared properties come first, so they hide a condition of the same name; 0 means the name
    // was found. Index is never looked up as a condition.
    const int result = TCaCompSumSubListBaseViewItem::GetProp(Name, Value);
    if (result == 0 || kvld::SameText(Name, "Index"))
        return result;
    if (TCaFarCompCaclResultItem* cond = kvld::FindResult(FResults, Name)) {
        // A quantity of 12.5 with units m gives the text 12.5m, without the condition's name.
        Value = cond->GetTotalQty() + cond->GetUnits();
        return 0;
    }
    return result;
}

// ---- TCaFarCompSummaryDetailView ------------------------------------------------

TCaFarCompSummaryDetailView::TCaFarCompSummaryDetailView() = default;

TCaFarCompSummaryDetailView::~TCaFarCompSummaryDetailView() { FRows.clear(); }

TCaFarCompSummaryDetailViewItem* TCaFarCompSummaryDetailView::RowItem(int Row)
{
    return dynamic_cast<TCaFarCompSummaryDetailViewItem*>(GetRowObject(Row));
}

int TCaFarCompSummaryDetailView::DataBind()
{
    // The rows are cleared first, as their pointers lead to the items freed next.
    FRows.clear();
    FItems.clear();
    const auto addRelated = [this](TCaCompSummary& Summary) {
        for (int i = 0; i < Summary.CountRelatedComps(); ++i)
            if (TCaBaseComponent* component = Summary.GetRelatedComp(i))
                AddComponentRows(component);
    };
    // A secondary summary is followed through its member summaries in order without a check for
    // duplicates, so a component related to two of them is listed under both. Another kind of
    // owner gives no rows, and the result is still 0.
    TObject* owner = GetOwnerObject();
    if (auto* summary = dynamic_cast<TCaCompSummary*>(owner))
        addRelated(*summary);
    else if (auto* farSummary = dynamic_cast<TCaFartherCompSummary*>(owner))
        for (int i = 0; i < farSummary->CountCompSummaries(); ++i)
            if (TCaCompSummary* member = farSummary->GetCompSummary(i))
                addRelated(*member);
    return 0;
}

void TCaFarCompSummaryDetailView::AddComponentRows(TCaBaseComponent* Component)
{
    if (!Component)
        return;
    auto item = kvld::MakeObject<TCaFarCompSummaryDetailViewItem>();
    item->FillFromComponent(Component);
    TCaFarCompSummaryDetailViewItem* row = item.get();
    FItems.push_back(std::move(item));
    bool accept = true;
    if (OnFilterRow)
        OnFilterRow(row, accept);
    // A refused item gets no row but stays in FItems until the next DataBind.
    if (accept)
        FRows.push_back(row);
    // Children are visited even when their parent was refused. For A with children A1 and A2 and a
    // filter that refuses only A, the rows are A1 and A2; with A accepted they are A, A1, A2.
    for (int i = 0; i < Component->GetChildCount(); ++i)
        AddComponentRows(Component->GetChild(i));
}
