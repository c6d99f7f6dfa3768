/*
 * Copies the state of base items and their lists into mementos and writes it back. A list memento
 * treats the list as an item first, then keeps one child memento per entry. Restoring follows the
 * same order but builds new entries, so it brings back values and not the former objects.
 */
#include "BusiModel/Foundation/unCaMemento.h"

#include "BusiModel/Foundation/kvldModelOwnerCheck.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldErrors.h"

#include <memory>


KVLD_DEFINE_CLASS(TCaMemenTo, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBaseItemMemoTo, TCaMemenTo, kvld::NewOnHeap<TCaBaseItemMemoTo>, {})
KVLD_DEFINE_CLASS(TCaBaseItemListMemenTo, kvld::TItemListMemento, kvld::NewOnHeap<TCaBaseItemListMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDefaultBaseItemListMemenTo, kvld::TItemListMemento,
                  kvld::NewOnHeap<TCaDefaultBaseItemListMemenTo>, {})

void TCaMemenTo::SetOwner(TObject* Owner)
{
    // Checked before the assignment, so a refused owner leaves the former one in place.
    kvld::CheckModelOwner(this, Owner);
    FOwner = Owner;
}

void TCaBaseItemMemoTo::SaveState(TObject* Object)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Object);
    if (!item)
        return;
    FID = item->FID;
    FIDPath = item->GetIDPath();
    SetOwner(item->FOwner);
    FCode = item->FCode.view();
    FName = item->FName.view();
    FExpanded = item->FExpanded;
    FSelected = item->FSelected;
    FTag = item->FTag;
}

void TCaBaseItemMemoTo::RestoreState(TObject* Object)
{
    auto* item = dynamic_cast<TCaBaseItem*>(Object);
    if (!item)
        return;
    item->FID = FID;
    item->FCode = FCode;
    item->FName = FName;
    item->FExpanded = FExpanded;
    item->FSelected = FSelected;
    item->FTag = FTag;
}

namespace kvld {

TItemListMemento::~TItemListMemento() = default;

void TItemListMemento::SaveState(TObject* List)
{
    TCaBaseItemMemoTo::SaveState(List);
    // Drops the children of an earlier save, so a memento can be used again without doubling its
    // entries.
    Clear();
    auto* list = dynamic_cast<IList*>(List);
    if (!list || !dynamic_cast<TCaBaseItem*>(List))
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto owned = std::make_unique<TCaBaseItemMemoTo>();
        TCaBaseItemMemoTo* child = owned.get();
        Add(owned.release());
        // An entry that is no base item still gets a child, with default values, so child n keeps
        // matching entry n.
        child->SaveState(list->GetItem(i));
        // Must follow SaveState, which sets the child's owner to the entry's owner and would
        // overwrite this one.
        child->SetOwner(this);
    }
}

void TItemListMemento::RestoreState(TObject* List)
{
    TCaBaseItemMemoTo::RestoreState(List);
    auto* list = dynamic_cast<IList*>(List);
    if (!list || !dynamic_cast<TCaBaseItem*>(List))
        return;
    // Pointers to the former entries must not be used after this.
    list->Clear();
    for (const auto& child : Children()) {
        auto item = MakeObject<TCaBaseItem>();
        item->SetOwner(List);
        // Attaching registered the item under a fresh ID; it is known by its
        // saved ID from here on, so that is the path the project must hold (the
        // fresh one would outlive the item).
        if (item->GetIDValue() != 0)
            item->UnregisterIDPath();
        // Overwrites the ID, so the path has to be unregistered before and registered after. With
        // fresh ID 57 and saved ID 12, the path for 57 goes and the one for 12 comes.
        child->RestoreState(item.get());
        if (item->GetIDValue() != 0)
            item->RegisterIDPath();
        list->Add(item.get());
        // Given up only after Add has returned, so the item is still held here if Add raises.
        item.release();
    }
}

TCaBaseItemMemoTo* TItemListMemento::AdoptChild(TObject* Item)
{
    auto* memento = dynamic_cast<TCaBaseItemMemoTo*>(Item);
    // A null Item fails the cast too and is reported like a wrong class.
    if (!memento)
        RaiseListItemClassError(ClassName(), TCaBaseItemMemoTo::StaticClassInfo().FName);
    return memento;
}

} // namespace kvld
