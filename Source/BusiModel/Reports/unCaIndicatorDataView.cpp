/*
 * Turns the indicators of a list into editable rows. SetOwnerObject builds one item per indicator
 * and DataBind then puts the items the row filter accepts into FRows, so an owner must be set
 * before a bind shows anything. FItems owns the items and FRows merely points at them, which is
 * why the rows are emptied before the items go. Item getters and setters pass straight through to
 * the indicator and cache nothing.
 */
#include "BusiModel/Reports/unCaIndicatorDataView.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Statistics/unCaIndicatorItem.h"
#include "BusiModel/Statistics/unCaIndicatorList.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaIndicatorDataViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDispCode>("DispCode"),
    kvld::Prop<&TItem::GetPrjQty, &TItem::SetPrjQty>("PrjQty"),
    kvld::Prop<&TItem::GetPrjQtyResult>("PrjQtyResult"),
    kvld::Prop<&TItem::GetUnits, &TItem::SetUnits>("Units"),
    kvld::Prop<&TItem::GetPrjQtyIndicator>("PrjQtyIndicator"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaIndicatorDataViewItem, TCaBaseItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaIndicatorDataView, TBaseDataView, kvld::NewOnHeap<TCaIndicatorDataView>, {})

std::string TItem::GetDispCode() const { return DataObject ? DataObject->GetCode() : std::string(); }

std::string TItem::GetPrjQty() const { return DataObject ? DataObject->GetParamExpr() : std::string(); }

void TItem::SetPrjQty(std::string_view Value)
{
    if (DataObject)
        DataObject->SetParamExpr(Value);
}

std::string TItem::GetPrjQtyResult() const { return DataObject ? DataObject->GetParamResult() : std::string(); }

std::string TItem::GetUnits() const { return DataObject ? DataObject->GetUnits() : std::string(); }

void TItem::SetUnits(std::string_view Value)
{
    if (DataObject)
        DataObject->SetUnits(Value);
}

double TItem::GetPrjQtyIndicator() const
{
    const auto* list = DataObject ? dynamic_cast<TCaIndicatorList*>(DataObject->GetOwner()) : nullptr;
    // The test keeps a zero or negative area out of the division below. A value of 50 over an area
    // of 1200 is 0.04166..., given as 0.042.
    if (!list || list->GetBuildingArea() <= 0)
        return 0;
    return RoundToDigit(DataObject->GetParamValue() / list->GetBuildingArea(), -3);
}

TCaIndicatorDataView::TCaIndicatorDataView() = default;

// FItems is destroyed before the base class part, so the rows pointing into it are emptied here,
// while the items still live.
TCaIndicatorDataView::~TCaIndicatorDataView() { TBaseDataView::ClearRows(); }

void TCaIndicatorDataView::SetOwnerObject(TObject* Object)
{
    // Must come before FItems.clear(), or FRows would keep pointers to deleted items until the
    // next DataBind.
    TBaseDataView::ClearRows();
    FItems.clear();
    TBaseDataView::SetOwnerObject(Object);
    // An object that is no list, null included, gives a null pointer here and so a view without
    // items.
    auto* list = dynamic_cast<IList*>(Object);
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (auto* indicator = dynamic_cast<TCaIndicatorItem*>(list->GetItem(i))) {
            auto row = kvld::MakeObject<TItem>();
            row->DataObject = indicator;
            FItems.push_back(std::move(row));
        }
}

int TCaIndicatorDataView::DataBind()
{
    TBaseDataView::ClearRows();
    // The items outlive a bind, so a changed filter needs just another DataBind, not a new owner
    // object.
    for (const auto& item : FItems)
        if (Accepts(item.get()))
            FRows.push_back(item.get());
    return 0;
}

// Index counts the items before filtering. When the filter refuses the first item, Row(0) still
// answers it while FRows begins with the second.
TCaIndicatorDataViewItem* TCaIndicatorDataView::Row(int Index) const
{
    return Index >= 0 && Index < static_cast<int>(FItems.size()) ? FItems[static_cast<std::size_t>(Index)].get()
                                                                  : nullptr;
}
