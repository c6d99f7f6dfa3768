#include "BusiModel/Components/unCaParamChangedList.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"

KVLD_DEFINE_CLASS(TCaParamChangedItem, TCaBaseItem, kvld::NewModelObject<TCaParamChangedItem>, {})
KVLD_DEFINE_CLASS(TCaParamChangedList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaParamChangedList>, {})
KVLD_DEFINE_CLASS(TCaPrjParamChangedItem, TCaParamChangedItem, kvld::NewModelObject<TCaPrjParamChangedItem>, {})
KVLD_DEFINE_CLASS(TCaPrjParamChangedList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaPrjParamChangedList>, {})

namespace {

template <class TItem> TItem* FindCode(const TCaDefaultBaseItemList& List, std::string_view Code)
{
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* item = dynamic_cast<TItem*>(List.GetItem(i)); item && item->GetCode() == Code)
            return item;
    return nullptr;
}

} // namespace

TCaParamChangedItem* TCaParamChangedList::FindByCode(std::string_view Code) const
{
    return FindCode<TCaParamChangedItem>(*this, Code);
}

TCaParamChangedItem* TCaParamChangedList::SetValue(std::string_view Code, std::string_view Value)
{
    TCaParamChangedItem* item = FindByCode(Code);
    if (!item) {
        item = kvld::NewObject<TCaParamChangedItem>();
        item->SetOwner(this);
        item->SetCode(Code);
        Add(item);
    }
    item->SetValue(Value);
    return item;
}

TCaPrjParamChangedItem* TCaPrjParamChangedList::FindByCode(std::string_view Code) const
{
    return FindCode<TCaPrjParamChangedItem>(*this, Code);
}

TCaPrjParamChangedItem* TCaPrjParamChangedList::SetValue(std::string_view Code, std::string_view Value,
                                                         std::string_view IDPath, int PolygonID, bool IsTop)
{
    if (TCaPrjParamChangedItem* item = FindByCode(Code)) {
        item->SetValue(Value);
        return item;
    }
    auto* item = kvld::NewObject<TCaPrjParamChangedItem>();
    item->SetOwner(this);
    item->SetCode(Code);
    item->SetValue(Value);
    item->SetItemIDPath(IDPath);
    item->SetPolygonID(PolygonID);
    item->SetIsTop(IsTop);
    Add(item);
    return item;
}

int TCaPrjParamChangedList::Add(TObject* Item)
{
    auto* entry = dynamic_cast<TCaPrjParamChangedItem*>(Item);
    if (!entry)
        return -1;
    if (!entry->GetIsTop())
        return TCaDefaultBaseItemList::Add(Item);
    int at = 0;
    while (at < GetCount() && dynamic_cast<TCaPrjParamChangedItem*>(GetItem(at))->GetIsTop())
        ++at;
    if (at == GetCount())
        at = 0;
    Insert(at, Item);
    return at;
}
