#include "BusiModel/Geometry/unAddObjectList.h"

#include <algorithm>

int TAddObjectList::AddPair(TObject* Object, TObject* Item)
{
    if (const int index = IndexOfObject(Object); index >= 0)
        return index;
    FPairs.push_back({Object, Item});
    return Count() - 1;
}

TObject* TAddObjectList::FindItem(const TObject* Object) const
{
    const int index = IndexOfObject(Object);
    return index >= 0 ? FPairs[static_cast<std::size_t>(index)].FItem : nullptr;
}

TObject* TAddObjectList::FindObject(const TObject* Item) const
{
    const auto it = std::find_if(FPairs.begin(), FPairs.end(), [Item](const TPair& P) { return P.FItem == Item; });
    return it != FPairs.end() ? it->FObject : nullptr;
}

int TAddObjectList::IndexOfObject(const TObject* Object) const
{
    const auto it = std::find_if(FPairs.begin(), FPairs.end(), [Object](const TPair& P) { return P.FObject == Object; });
    return it != FPairs.end() ? static_cast<int>(it - FPairs.begin()) : -1;
}
