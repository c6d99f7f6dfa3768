/*
 * Captures an axis-net list as one child memento per entry, in list order, and looks the children
 * up by ID.
 */
#include "BusiModel/AxisNet/unCaBaseAxisNetListMemento.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"

#include <memory>
#include <string>

KVLD_DEFINE_CLASS(TCaBaseAxisNetListMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaBaseAxisNetListMemenTo>, {})

void TCaBaseAxisNetListMemenTo::SaveState(TObject* List)
{
    TCaBaseItemMemoTo::SaveState(List);
    auto* list = dynamic_cast<TCaAxisNetList*>(List);
    if (!list)
        return;
    // Drops the children of an earlier save; an object that is not a list returned above and keeps
    // them.
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto memento = std::make_unique<TCaBaseAxisNetMemenTo>();
        memento->SetOwner(this);
        memento->SaveState(list->EntryAt(i));
        // Ownership passes to the children only here, so an exception while saving frees the
        // memento.
        Add(memento.release());
    }
}

void TCaBaseAxisNetListMemenTo::RestoreState(TObject* List) { TCaBaseItemMemoTo::RestoreState(List); }

TCaBaseAxisNetMemenTo* TCaBaseAxisNetListMemenTo::FindByID(std::string_view ID) const
{
    // Compares decimal text, so "07" does not find ID 7.
    for (const auto& child : Children())
        if (std::to_string(child->GetID()) == ID)
            return child.get();
    return nullptr;
}

void TCaBaseAxisNetListMemenTo::Insert(int Index, TObject* Item)
{
    // Items of another class are ignored without notice.
    if (dynamic_cast<TCaBaseAxisNetMemenTo*>(Item))
        TMementoChildren::Insert(Index, Item);
}

TCaBaseAxisNetMemenTo* TCaBaseAxisNetListMemenTo::AdoptChild(TObject* Item)
{
    return dynamic_cast<TCaBaseAxisNetMemenTo*>(Item);
}
