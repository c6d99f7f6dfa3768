#pragma once
// The objects that the model's own questions find by ID path, kept between the
// questions. A component asks for its sheet component, its floor and the
// components below and above it by path many times in one calculation, and
// each question walked the root's lists anew (a walk through the lists of a
// project of many floors was a third of a steel pass).
//
// What a root's walk answered is kept with the chain of owners from the object
// up to the root and their IDs, outside the undo pages. It is answered again
// only while every item of that chain is alive, still has its owner and its ID
// and still lies in its owner's list: then the object still lies at the path,
// where the walk finds it. An item that goes (TCaBaseItem's destructor) takes
// what is kept through it away before its memory can be reused; pages written
// back by undo or redo drop everything. Nothing is written into a page.
#include <cstddef>
#include <string_view>

class TCaBaseItem;
class TObject;

namespace kvld {

// Root.FindByIDPath(Path), answered from what was kept when it still holds
// (see above); a walk's answer is kept when it lies at Path below Root.
// Failures of the walk pass through and keep nothing. Only the roots that
// said so with KeepPathsFoundBelow are answered from what was kept: their
// walks answer by the places of their items; any other root is asked.
TObject* FindByIDPathKept(TCaBaseItem& Root, std::string_view Path);

// For a root whose FindByIDPath answers the item that lies at the path (the
// project): its answers may be kept until it goes.
void KeepPathsFoundBelow(const TCaBaseItem& Root);

// The same for a root that may be no item (then its own FindByIDPath answers,
// nothing kept) or no root at all (nullptr).
TObject* FindByIDPathKept(TObject* Root, std::string_view Path);

// For TCaBaseItem's destructor: forgets everything kept through Item.
void NoteKeptPathItemGone(const TCaBaseItem* Item) noexcept;

// Whether Child still lies in Owner: a list that marks its entries tells at
// once, other lists are searched; owners that are no lists hold their parts
// in fields, which nothing unlinks without freeing.
bool LiesInOwner(TCaBaseItem& Child, TObject* Owner);

// How many answers are kept (for tests).
std::size_t KeptPathCount() noexcept;

} // namespace kvld
