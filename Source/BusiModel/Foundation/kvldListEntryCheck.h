#pragma once
// The check of the owning lists that they never hold a child twice (which
// would free it twice).
class IList;
class TObject;

namespace kvld {

// Raises EListError when List already holds Item. A model item that no list
// ever took is held by none, so filling a list costs no search per entry; only
// an item taken before (moved, or added again by mistake) is looked up.
void CheckNewEntry(const IList& List, TObject* Item);

} // namespace kvld
