#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Project/kvldSettingRows.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaSlotConstructWorkingFaceItem;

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

int TCaSlotConstructWorkingFaceItem::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    std::string text = "<" + name;
    AppendAttr(text, "Ma", FMaterial.view());
    AppendAttr(text, "WL500", FWidthLess500.view());
    AppendAttr(text, "WL1000", FWidthLess1000.view());
    AppendAttr(text, "WL2500", FWidthLess2500.view());
    AppendAttr(text, "WM2500", FWidthMore2500.view());
    text += "></" + name + ">";
    WriteText(Stream, text);
    return 0;
}

void TCaSlotConstructWorkingFaceItem::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FMaterial = Attributes.GetValueFromName("Ma");
    FWidthLess500 = Attributes.GetValueFromName("WL500");
    FWidthLess1000 = Attributes.GetValueFromName("WL1000");
    FWidthLess2500 = Attributes.GetValueFromName("WL2500");
    FWidthMore2500 = Attributes.GetValueFromName("WM2500");
}

int TCaSlotConstructWorkingFaceList::SaveToStream(kvld::TStream* Stream)
{
    kvld::WriteListElement(*this, Stream, "WFItem");
    return 0;
}

void TCaSlotConstructWorkingFaceList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                                  TObject*& Child)
{
    if (auto* row = kvld::ReadListRow<TItem>(*this, Name, "WFItem", Attributes))
        Child = row;
}

TCaSlotConstructWorkingFaceItem* TCaSlotConstructWorkingFaceList::GetRow(int Index) const
{
    return dynamic_cast<TItem*>(GetItem(Index));
}
