#include "BusiModel/BluePrint/unCaBluePrintSameFloor.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaBluePrintSameFloorItem, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrintSameFloorItem>,
                  {})
KVLD_DEFINE_CLASS(TCaBluePrintSameFloorView, TCaPersistentBaseItem, kvld::NewModelObject<TCaBluePrintSameFloorView>,
                  {})

int TCaBluePrintSameFloorView::AddItem(TCaBluePrintSameFloorItem* Item)
{
    if (!Item)
        return -1;
    FItems.Add(Item);
    return FItems.Count() - 1;
}

TCaBluePrintSameFloorItem* TCaBluePrintSameFloorView::GetItem(int Index) const
{
    return static_cast<TCaBluePrintSameFloorItem*>(FItems.Get(Index));
}

TCaBluePrintSameFloorItem* TCaBluePrintSameFloorView::FindItemByIDPath(std::string_view IDPath) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TCaBluePrintSameFloorItem* item = GetItem(i); item->GetIDPath() == IDPath)
            return item;
    return nullptr;
}

int TCaBluePrintSameFloorView::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<SameFloorList>";
    for (int i = 0; i < GetItemCount(); ++i) {
        const TCaBluePrintSameFloorItem* item = GetItem(i);
        text += "<SameFloor";
        AppendAttr(text, "IDPath", item->GetIDPath());
        AppendAttr(text, "IsCheck", item->GetIsCheck());
        text += "></SameFloor>";
    }
    text += "</SameFloorList>";
    WriteText(Stream, text);
    return 0;
}

int TCaBluePrintSameFloorView::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    if (!kvld::SameText(Name, "SameFloor"))
        return saxContinue;
    auto item = kvld::MakeObject<TCaBluePrintSameFloorItem>();
    std::string value;
    item->SetIDPath(Attributes.TryGetValue("IDPath", value) ? value : std::string());
    item->SetIsCheck(Attributes.TryGetValue("IsCheck", value) ? value : std::string("否"));
    AddItem(item.release());
    return saxContinue;
}

int TCaBluePrintSameFloorView::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "SameFloorList"))
        Action = saxActionPop;
    return saxContinue;
}
