#pragma once
// The checks that keep the owner chains of items a tree: an item never becomes
// its own owner, directly or through its own descendants, and a list never holds
// the same child twice. Every walk up the owners (the root, the level, the ID
// path) relies on the first; every owning list frees its children once thanks
// to the second.
class TObject;
class IList;

namespace kvld {

// Raises EListError, before anything changes, when Owner is Item itself or is
// owned by Item, directly or further down (Item would own itself).
void CheckNewOwner(const TObject* Item, TObject* Owner);

// Raises EListError when List already holds Item.
void CheckNotHeld(const IList& List, TObject* Item);

// The same check when the caller has already looked the item up.
void CheckNotHeld(bool Held);

} // namespace kvld
