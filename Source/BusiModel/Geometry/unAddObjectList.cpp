#include "BusiModel/Geometry/unAddObjectList.h"

#include <algorithm>

TObject* TAddObjectList::AddPair(TObject* Object, TObject* Item)
{
    const auto it = std::find_if(FPairs.begin(), FPairs.end(), [Object](const TPair& P) { return P.FObject == Object; });
    if (it != FPairs.end())
        return it->FItem;
    FPairs.push_back({Object, Item});
    return Item;
}

TObject* TAddObjectList::FindItem(const TObject* Object) const
{
    const auto it = std::find_if(FPairs.begin(), FPairs.end(), [Object](const TPair& P) { return P.FObject == Object; });
    return it != FPairs.end() ? it->FItem : nullptr;
}

TObject* TAddObjectList::FindObject(const TObject* Item) const
{
    const auto it = std::find_if(FPairs.begin(), FPairs.end(), [Item](const TPair& P) { return P.FItem == Item; });
    return it != FPairs.end() ? it->FObject : nullptr;
}

void TAddObjectList::RemoveItem(const TObject* Item)
{
    // No write when the item holds no pair.
    if (std::none_of(FPairs.begin(), FPairs.end(), [Item](const TPair& P) { return P.FItem == Item; }))
        return;
    std::erase_if(FPairs, [Item](const TPair& P) { return P.FItem == Item; });
}
