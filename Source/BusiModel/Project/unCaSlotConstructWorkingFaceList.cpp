/*
 * Ties each row of the working-face table to its saved attributes and its named properties. Saving
 * and reading both go through Fields, so the two cannot drift apart.
 */
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaSlotConstructWorkingFaceItem;

// These property names are separate from the shorter attribute names in Fields; changing one set
// does not change the other.
const kvld::TPropInfo kWorkingFaceItemProps[] = {
    kvld::Prop<&TItem::GetMaterial, &TItem::SetMaterial>("Material"),
    kvld::Prop<&TItem::GetWidthLess500, &TItem::SetWidthLess500>("WidthLess500"),
    kvld::Prop<&TItem::GetWidthLess1000, &TItem::SetWidthLess1000>("WidthLess1000"),
    kvld::Prop<&TItem::GetWidthLess2500, &TItem::SetWidthLess2500>("WidthLess2500"),
    kvld::Prop<&TItem::GetWidthMore2500, &TItem::SetWidthMore2500>("WidthMore2500"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaSlotConstructWorkingFaceItem, TCaPersistentBaseItem,
                  kvld::NewModelObject<TCaSlotConstructWorkingFaceItem>, kWorkingFaceItemProps)
KVLD_DEFINE_CLASS(TCaSlotConstructWorkingFaceList, TCaDefaultBaseItemList,
                  kvld::NewModelObject<TCaSlotConstructWorkingFaceList>, {})

std::array<kvld::TRowField, 5> TCaSlotConstructWorkingFaceItem::Fields()
{
    // The pointers lead into this item, so the array must not outlive it. Renaming an attribute
    // makes files saved under the old name fail the requirement that every attribute be present.
    return {{{"Ma", &FMaterial}, {"WL500", &FWidthLess500}, {"WL1000", &FWidthLess1000}, {"WL2500", &FWidthLess2500},
             {"WM2500", &FWidthMore2500}}};
}

int TCaSlotConstructWorkingFaceItem::SaveToStream(kvld::TStream* Stream)
{
    return kvld::WriteRowElement(*this, Stream, Fields());
}

void TCaSlotConstructWorkingFaceItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    kvld::ReadRequiredRowFields(Attributes, Fields());
}
