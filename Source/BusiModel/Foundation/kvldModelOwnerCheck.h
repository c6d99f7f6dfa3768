#pragma once
// The loop check of every SetOwner of the model: an object never becomes its
// own owner, directly or through its own descendants, so that every walk up
// the owners (the root, the level, the ID path, the search for a sheet or a
// shape above) ends.
class TObject;

namespace kvld {

// The owner of Current one step up: model items through their class record,
// other objects through IBaseItem or ICaOwner; nullptr at the top.
TObject* ModelOwnerOf(TObject* Current);

// Raises EListError, before anything changes, when Owner is Item itself or is
// owned by Item, directly or further down. Walks the chain above Owner only.
void CheckModelOwner(const TObject* Item, TObject* Owner);

} // namespace kvld
