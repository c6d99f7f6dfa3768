#include "BusiModel/Geometry/unAddObjectList.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace {

// A paste pairs every object it copies: searching the pairs from the head
// for each new one grows with the square of the copy. The pairs are answered
// from tables kept beside the list, outside the undo store's pages: they are
// taken again whenever the pairs were changed by anything but these members
// (a clear, an undo or a redo writing the list back, another list moved over
// it or made at the same address), which the pairs' place, count and the undo
// store's count of write-backs tell. A list copied over another of as many
// pairs would keep its place and count, so lists are not copied.
struct TPairTables {
    const void* FData = nullptr;
    std::size_t FCount = 0;
    std::uint64_t FRestoreSerial = 0;
    std::unordered_map<const TObject*, TObject*> FItemOf;
    std::unordered_map<const TObject*, std::size_t> FPairsOfItem;
    // The object of each item's first pair.
    std::unordered_map<const TObject*, TObject*> FObjectOf;
};

// Per thread: a list is only ever used by the thread that copies.
std::unordered_map<const TAddObjectList*, TPairTables>& Tables()
{
    static thread_local std::unordered_map<const TAddObjectList*, TPairTables> tables;
    return tables;
}

template <class TPairs>
void NoteTaken(TPairTables& Tables, const TPairs& Pairs)
{
    Tables.FData = Pairs.data();
    Tables.FCount = Pairs.size();
}

template <class TPairs>
TPairTables& TablesOf(const TAddObjectList* List, const TPairs& Pairs)
{
    auto& all = Tables();
    // Those of lists gone or left idle go: any is taken again from its pairs.
    if (all.size() > 8 && !all.contains(List))
        all.clear();
    TPairTables& tables = all[List];
    const std::uint64_t restored = TCaUndoRedoManager::GetInstance().RestoreSerial();
    if (tables.FData == Pairs.data() && tables.FCount == Pairs.size() && tables.FRestoreSerial == restored)
        return tables;
    tables.FRestoreSerial = restored;
    tables.FItemOf.clear();
    tables.FPairsOfItem.clear();
    tables.FObjectOf.clear();
    for (const auto& pair : Pairs) {
        // The first pair answers, either way.
        tables.FItemOf.emplace(pair.FObject, pair.FItem);
        tables.FObjectOf.emplace(pair.FItem, pair.FObject);
        ++tables.FPairsOfItem[pair.FItem];
    }
    NoteTaken(tables, Pairs);
    return tables;
}

} // namespace

TObject* TAddObjectList::AddPair(TObject* Object, TObject* Item)
{
    TPairTables& tables = TablesOf(this, FPairs);
    if (const auto held = tables.FItemOf.find(Object); held != tables.FItemOf.end())
        return held->second;
    FPairs.push_back({Object, Item});
    tables.FItemOf.emplace(Object, Item);
    tables.FObjectOf.emplace(Item, Object);
    ++tables.FPairsOfItem[Item];
    NoteTaken(tables, FPairs);
    return Item;
}

TObject* TAddObjectList::FindItem(const TObject* Object) const
{
    const TPairTables& tables = TablesOf(this, FPairs);
    const auto held = tables.FItemOf.find(Object);
    return held != tables.FItemOf.end() ? held->second : nullptr;
}

TObject* TAddObjectList::FindObject(const TObject* Item) const
{
    const TPairTables& tables = TablesOf(this, FPairs);
    const auto held = tables.FObjectOf.find(Item);
    return held != tables.FObjectOf.end() ? held->second : nullptr;
}

void TAddObjectList::RemoveItem(const TObject* Item)
{
    // No write when the item holds no pair.
    TPairTables& tables = TablesOf(this, FPairs);
    const auto held = tables.FPairsOfItem.find(Item);
    if (held == tables.FPairsOfItem.end())
        return;
    // The item is mostly a copy made last (a definition copy deleted once its
    // element joined the source's definition): its pairs are sought from the
    // end, and only those after the first of them move up.
    std::size_t left = held->second;
    std::size_t first = FPairs.size();
    while (left > 0 && first > 0)
        if (FPairs[--first].FItem == Item)
            --left;
    tables.FPairsOfItem.erase(held);
    tables.FObjectOf.erase(Item);
    for (auto pair = FPairs.begin() + static_cast<std::ptrdiff_t>(first); pair != FPairs.end(); ++pair)
        if (pair->FItem == Item)
            tables.FItemOf.erase(pair->FObject);
    FPairs.erase(std::remove_if(FPairs.begin() + static_cast<std::ptrdiff_t>(first), FPairs.end(),
                                [Item](const TPair& P) { return P.FItem == Item; }),
                 FPairs.end());
    NoteTaken(tables, FPairs);
}
