/*
 * Turns one component into a row of display texts and publishes those texts by name. Fill reads
 * QtyName to choose the quantity, so QtyName has to be set before the call; Loop is not touched by
 * it. The texts are copies taken at that moment, and a later change of the component shows only
 * after another Fill.
 */
#include "BusiModel/Statistics/unCaSubTotalSubListViewItem.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "Platform/Core/kvldProps.h"

#include <cstdint>

namespace {

using TRow = TCaSubTotalSubListViewItem;

// A published text of the row, read and written by name.
template <std::string TRow::*Field> kvld::TPropInfo Text(const char* Name)
{
    // Prop on the floor accessors supplies the rest of the record; both accessors are then
    // replaced, so each property reads and writes its own field.
    kvld::TPropInfo info = kvld::Prop<&TRow::GetFloorText, &TRow::SetFloorText>(Name);
    info.FGet = [](const TObject& Object) { return kvld::TVariant(static_cast<const TRow&>(Object).*Field); };
    info.FSet = [](TObject& Object, const kvld::TVariant& Value) {
        static_cast<TRow&>(Object).*Field = Value.AsString();
        return true;
    };
    return info;
}

const kvld::TPropInfo kSubTotalRowProps[] = {
    Text<&TRow::Floor>("Floor"),
    Text<&TRow::FloorName>("FloorName"),
    Text<&TRow::Loop>("Loop"),
    Text<&TRow::Location>("Location"),
    Text<&TRow::BluePrintNameStr>("BluePrintNameStr"),
    Text<&TRow::Units>("Units"),
    Text<&TRow::TotalQty>("TotalQty"),
    Text<&TRow::Qty>("Qty"),
    Text<&TRow::DisPlayTotalQty>("DisPlayTotalQty"),
    Text<&TRow::DisPlayQty>("DisPlayQty"),
    Text<&TRow::Direction>("Direction"),
};

// The quantity text that Fill treats as a failed calculation.
constexpr std::string_view kErrorText = "错误";

} // namespace

KVLD_DEFINE_CLASS(TCaSubTotalSubListBaseViewItem, TCaDefaultBaseItemList, nullptr, {})
KVLD_DEFINE_CLASS(TCaSubTotalSubListViewItem, TCaSubTotalSubListBaseViewItem,
                  kvld::NewModelObject<TCaSubTotalSubListViewItem>, kSubTotalRowProps)

void TCaSubTotalSubListBaseViewItem::SetComponent(TCaBaseComponent* Value)
{
    if (Value)
        FComponent = Value;
}

void TRow::Fill(TCaBaseComponent& Component)
{
    SetComponent(&Component);
    SetName(Component.GetName());
    ComponentID = Component.GetID();
    const std::string floor = Component.GetFloorName();
    Floor = floor.empty() ? "其它楼层" : floor;
    FloorName = Floor;
    Location = Component.GetLocation();
    BluePrintNameStr = Component.GetBluePrintNameStr();
    ResvLen = Component.GetResvLen();
    const TCaCompDirection direction = Component.GetCompDirect();
    Direction = direction == cdHorizontal ? "水平" : direction == cdVertical ? "垂直" : "";
    std::int32_t precision = 0;
    std::string text;
    Component.GetQtyText(QtyName, precision, text);
    Units = Component.GetParamUnits(QtyName);
    // For QtyName "V", text "12.5" and unit "m", all four texts are "V:12.5m". For the error text,
    // TotalQty is "V:错误m", both display texts are "V:错误" and Qty is "V:0m".
    const bool error = text == kErrorText;
    const std::string head = QtyName + ":";
    TotalQty = head + text + Units;
    DisPlayTotalQty = head + text + (error ? "" : Units);
    Qty = head + (error ? "0" : text) + Units;
    DisPlayQty = DisPlayTotalQty;
}
