/*
 * Builds one row at most for each pillar of the table that owns the view, taken from its layers
 * and the current floor text. DataBind refills the rows, and each row item then reads its name and
 * size from its layer on request, so nothing is copied. The floor text must be set before
 * DataBind, which compares it with each layer's floor.
 */
#include "BusiModel/CadTables/unCaAddPillarSheetCompSetView.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Project/unCaPillarItemList.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaAddPillarSheetCompSetViewItem;

const kvld::TPropInfo kItemProps[] = {
    kvld::Prop<&TItem::GetDispName>("DispName"),
    kvld::Prop<&TItem::GetSectionSize>("SectionSize"),
};

// A layer is a pillar item owned by its pillar.
TCaPillarItem* LayerOf(TObject* Object)
{
    // A pillar and its layers share one class, so the owner tells them apart: only an item owned
    // by another pillar item counts as a layer. A null object gives nullptr.
    auto* layer = dynamic_cast<TCaPillarItem*>(Object);
    return layer && dynamic_cast<TCaPillarItem*>(layer->GetOwner()) ? layer : nullptr;
}

} // namespace

KVLD_DEFINE_CLASS(TCaAddPillarSheetCompSetViewItem, TCaBaseItem, nullptr, kItemProps)
KVLD_DEFINE_CLASS(TCaAddPillarSheetCompSetView, TBaseDataView, kvld::NewOnHeap<TCaAddPillarSheetCompSetView>, {})

std::string TCaAddPillarSheetCompSetViewItem::GetDispName() const
{
    TCaPillarItem* layer = LayerOf(FDataObject);
    // The cast of the owner cannot fail here, since LayerOf returns a layer only after the same
    // cast succeeded.
    return layer ? dynamic_cast<TCaPillarItem*>(layer->GetOwner())->GetName() : std::string();
}

std::string TCaAddPillarSheetCompSetViewItem::GetSectionSize() const
{
    TCaPillarItem* layer = LayerOf(FDataObject);
    return layer ? layer->GetSize() : std::string();
}

TCaAddPillarSheetCompSetView::TCaAddPillarSheetCompSetView() = default;

TCaAddPillarSheetCompSetView::~TCaAddPillarSheetCompSetView() = default;

int TCaAddPillarSheetCompSetView::GetViewName(std::string& Text)
{
    Text.clear();
    return 0;
}

int TCaAddPillarSheetCompSetView::GetViewText(std::string& Text)
{
    Text.clear();
    return 0;
}

TCaAddPillarSheetCompSetViewItem* TCaAddPillarSheetCompSetView::ItemAt(int Row)
{
    return dynamic_cast<TCaAddPillarSheetCompSetViewItem*>(GetRowObject(Row));
}

int TCaAddPillarSheetCompSetView::DataBind()
{
    // The rows are plain pointers to objects that FItems owns, so they go before the items are
    // freed. Both are emptied before the owner is tested, which leaves no old rows when -1 is
    // returned.
    ClearRows();
    FItems.clear();
    auto* table = dynamic_cast<TCaPillarItemList*>(GetOwnerObject());
    if (!table)
        return -1;
    for (int p = 0; p < table->GetCount(); ++p) {
        TCaPillarItem* pillar = table->EntryAt(p);
        for (int l = 0; pillar && l < pillar->GetCount(); ++l) {
            TCaPillarItem* layer = pillar->RowAt(l);
            const std::string floor = layer ? layer->GetFloor() : std::string();
            if (floor.empty() || !kvld::FloorTextsOverlap(FFloorText, floor))
                continue;
            auto item = kvld::MakeObject<TCaAddPillarSheetCompSetViewItem>();
            item->SetDataObject(layer);
            if (Accepts(item.get())) {
                // The pointer is taken before the move, which would leave item empty. An item that
                // is not accepted is freed at the end of the pass.
                FRows.push_back(item.get());
                FItems.push_back(std::move(item));
            }
            // Ends the search at the first layer with an overlapping floor, even if Accepts
            // refused its item; a later layer of that pillar is not tried.
            break;
        }
    }
    return 0;
}
