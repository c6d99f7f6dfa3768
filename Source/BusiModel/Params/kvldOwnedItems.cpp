#include "BusiModel/Params/kvldOwnedItems.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

int TOwnedItems::IndexOf(const TObject* Item) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i] == Item)
            return static_cast<int>(i);
    return -1;
}

TObject* TOwnedItems::At(int Index) const
{
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TOwnedItems::InsertAt(int Index, TObject* Item) { FItems.insert(FItems.begin() + Index, Item); }

int TOwnedItems::InsertHooked(TObject* List, int Index, TCaBaseItem& Item)
{
    if (Index < 0 || Index > Count())
        Index = Count();
    Item.BeforeInsert(List, Index);
    InsertAt(Index, &Item);
    Item.AfterInsert(List, Index);
    return Index;
}

void TOwnedItems::DeleteHooked(TObject* List, int Index)
{
    auto* item = dynamic_cast<TCaBaseItem*>(At(Index));
    if (!item)
        throw EListError(FormatInt("List index out of bounds (%d)", Index));
    item->BeforeRemove(List);
    Take(item);
    delete item;
}

bool TOwnedItems::Take(const TObject* Item)
{
    const int at = IndexOf(Item);
    if (at < 0)
        return false;
    FItems.erase(FItems.begin() + at);
    return true;
}

void TOwnedItems::Move(int CurIndex, int NewIndex)
{
    if (CurIndex == NewIndex)
        return;
    for (int index : {CurIndex, NewIndex})
        if (!At(index))
            throw EListError(FormatInt("List index out of bounds (%d)", index));
    TObject* item = FItems[static_cast<std::size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, item);
}

void TOwnedItems::DeleteAll()
{
    while (!FItems.empty()) {
        TObject* item = FItems.back();
        FItems.pop_back();
        delete item;
    }
}

} // namespace kvld
