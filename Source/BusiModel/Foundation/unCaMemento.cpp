#include "BusiModel/Foundation/unCaMemento.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldErrors.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaMemenTo, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaBaseItemMemoTo, TCaMemenTo, kvld::NewOnHeap<TCaBaseItemMemoTo>, {})
KVLD_DEFINE_CLASS(TCaBaseItemListMemenTo, kvld::TItemListMemento, kvld::NewOnHeap<TCaBaseItemListMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDefaultBaseItemListMemenTo, kvld::TItemListMemento,
                  kvld::NewOnHeap<TCaDefaultBaseItemListMemenTo>, {})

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
    Clear();
    auto* list = dynamic_cast<IList*>(List);
    if (!list || !dynamic_cast<TCaBaseItem*>(List))
        return;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto child = std::make_unique<TCaBaseItemMemoTo>();
        child->SaveState(list->GetItem(i));
        child->SetOwner(this);
        FChildren.push_back(std::move(child));
    }
}

void TItemListMemento::RestoreState(TObject* List)
{
    TCaBaseItemMemoTo::RestoreState(List);
    auto* list = dynamic_cast<IList*>(List);
    if (!list || !dynamic_cast<TCaBaseItem*>(List))
        return;
    list->Clear();
    for (const auto& child : FChildren) {
        auto item = MakeObject<TCaBaseItem>();
        item->SetOwner(List);
        // Attaching registered the item under a fresh ID; it is known by its
        // saved ID from here on, so that is the path the project must hold (the
        // fresh one would outlive the item).
        if (item->GetIDValue() != 0)
            item->UnregisterIDPath();
        child->RestoreState(item.get());
        if (item->GetIDValue() != 0)
            item->RegisterIDPath();
        list->Add(item.get());
        item.release();
    }
}

std::unique_ptr<TCaBaseItemMemoTo> TItemListMemento::Adopt(TObject* Item) const
{
    auto* memento = dynamic_cast<TCaBaseItemMemoTo*>(Item);
    if (!memento)
        RaiseListItemClassError(ClassName(), TCaBaseItemMemoTo::StaticClassInfo().Name);
    return std::unique_ptr<TCaBaseItemMemoTo>(memento);
}

void TItemListMemento::CheckIndex(int Index, int Limit) const
{
    if (Index < 0 || Index > Limit)
        throw EListError(FormatInt("List index out of bounds (%d)", Index));
}

int TItemListMemento::Add(TObject* Item)
{
    FChildren.push_back(Adopt(Item));
    return GetCount() - 1;
}

void TItemListMemento::Insert(int Index, TObject* Item)
{
    CheckIndex(Index, GetCount());
    FChildren.insert(FChildren.begin() + Index, Adopt(Item));
}

void TItemListMemento::Delete(int Index)
{
    if (Index >= 0 && Index < GetCount())
        FChildren.erase(FChildren.begin() + Index);
}

int TItemListMemento::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    Delete(index);
    return index;
}

TObject* TItemListMemento::Extract(TObject* Item)
{
    const int index = IndexOf(Item);
    if (index < 0)
        return nullptr;
    TObject* child = FChildren[static_cast<std::size_t>(index)].release();
    FChildren.erase(FChildren.begin() + index);
    return child;
}

void TItemListMemento::Move(int CurIndex, int NewIndex)
{
    CheckIndex(CurIndex, GetCount() - 1);
    CheckIndex(NewIndex, GetCount() - 1);
    auto child = std::move(FChildren[static_cast<std::size_t>(CurIndex)]);
    FChildren.erase(FChildren.begin() + CurIndex);
    FChildren.insert(FChildren.begin() + NewIndex, std::move(child));
}

void TItemListMemento::Clear() { FChildren.clear(); }

int TItemListMemento::IndexOf(TObject* Item) const
{
    const auto it = std::find_if(FChildren.begin(), FChildren.end(),
                                 [Item](const auto& child) { return child.get() == Item; });
    return it == FChildren.end() ? -1 : static_cast<int>(it - FChildren.begin());
}

TObject* TItemListMemento::GetItem(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FChildren[static_cast<std::size_t>(Index)].get() : nullptr;
}

} // namespace kvld
