#pragma once
// The checks that keep the owner chains of items a tree: an item never becomes
// its own owner, directly or through its own descendants, and a list never holds
// the same child twice. Every walk up the owners (the root, the level, the ID
// path) relies on the first; every owning list frees its children once thanks
// to the second.
class TObject;
class IList;

namespace kvld {

// Raises EListError: Item would own itself.
[[noreturn]] void RaiseOwnerLoop();

// The owner of Current through IBaseItem; nullptr when it has none or is no
// IBaseItem.
TObject* BaseItemOwner(TObject* Current);

// Raises EListError, before anything changes, when Owner is Item itself or is
// owned by Item, directly or further down (Item would own itself). OwnerOf
// takes one step up, as the root walk does.
template <class OwnerOf> void CheckNewOwner(const TObject* Item, TObject* Owner, OwnerOf&& OwnerOfObject)
{
    for (TObject* current = Owner; current; current = OwnerOfObject(current))
        if (current == Item)
            RaiseOwnerLoop();
}

inline void CheckNewOwner(const TObject* Item, TObject* Owner) { CheckNewOwner(Item, Owner, BaseItemOwner); }

// Raises EListError when List already holds Item.
void CheckNotHeld(const IList& List, TObject* Item);

} // namespace kvld
