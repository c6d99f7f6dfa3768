#pragma once
// Whether a list holds an object and where, for the checks that ask it again and
// again of the same lists (an ID-path cache hit is checked against its owning
// list, an intersection list orders its shapes by their places). A
// list that keeps no mark on its entries is searched, which costs its length;
// the index where the object was last found is remembered per thread, so the
// next question costs one read while the object stays where it was.
class IList;
class TObject;

namespace kvld {

// List.IndexOf(Item) >= 0, answered from the remembered index when the list
// still holds Item there.
bool ListHolds(const IList& List, TObject* Item);
// List.IndexOf(Item) for a list that holds an object at most once (the list
// that owns it), answered from the remembered index when Item is still there.
int OwningListIndexOf(const IList& List, TObject* Item);

} // namespace kvld
