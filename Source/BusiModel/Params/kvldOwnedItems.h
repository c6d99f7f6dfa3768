#pragma once
// The owning, ordered storage the parameter and section-shape lists share: the
// items are model objects that the list frees, kept in the list's page memory.
#include "Platform/Core/kvldPageMemory.h"

#include <span>

class TObject;
class TCaBaseItem;

namespace kvld {

class TOwnedItems {
public:
    TOwnedItems() = default;
    TOwnedItems(const TOwnedItems&) = delete;
    TOwnedItems& operator=(const TOwnedItems&) = delete;
    // Frees every item, last first.
    ~TOwnedItems() { DeleteAll(); }

    int Count() const { return static_cast<int>(FItems.size()); }
    // -1 when the item is not held.
    int IndexOf(const TObject* Item) const;
    // nullptr outside 0..Count-1.
    TObject* At(int Index) const;
    void Append(TObject* Item) { FItems.push_back(Item); }
    void InsertAt(int Index, TObject* Item);
    // Item joins List's items at Index (outside 0..Count: at the end) between
    // its insert hooks, List as their sender; answers the index.
    int InsertHooked(TObject* List, int Index, TCaBaseItem& Item);
    // The item at Index hears of its removal, leaves and is freed; it may have
    // moved while it heard. Raises "List index out of bounds (%d)" outside.
    void DeleteHooked(TObject* List, int Index);
    // Takes the item out without freeing it; false when it is not held.
    bool Take(const TObject* Item);
    // Both indices must be valid ("List index out of bounds (%d)").
    void Move(int CurIndex, int NewIndex);
    // Frees every item without telling it, last first.
    void DeleteAll();
    // The items in place, for sorting.
    std::span<TObject*> Items() { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    PageVector<TObject*> FItems;
};

} // namespace kvld
