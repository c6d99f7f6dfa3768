#pragma once
// The objects that the model's own questions find by ID path, kept between the
// questions. A component asks for its sheet component, its floor and the
// components below and above it by path many times in one calculation, and
// each question walked the root's lists anew (a walk through the lists of a
// project of many floors was a third of a steel pass).
//
// This is the one cache in front of a project's lookup (its ID-path
// registry, then the walk through its lists): every question a project is
// asked by path goes through it. What the lookup answered is kept with the
// chain of owners from the object up to the root and their IDs, outside the
// undo pages. It is answered again only while every item of that chain is
// alive, still has its owner and its ID and still lies in its owner's list:
// then the object still lies at the path, where the walk finds it. An item
// that goes (TCaBaseItem's destructor) takes what is kept through it away
// before its memory can be reused; pages written back by undo or redo drop
// everything. Nothing is written into a page.
#include <cstddef>
#include <memory>
#include <string_view>

class TCaBaseItem;
class TObject;

namespace kvld {

// What Lookup(Root, Path) answers (a project's own search: its registry, then
// the walk through its lists), answered from what was kept when it still
// holds (see above); an answer that lies at Path below Root is kept. Named
// tells the lookups of a named root from those of an unnamed one, which
// search otherwise. Failures of the lookup pass through and keep nothing.
using TPathLookup = TObject* (*)(TCaBaseItem& Root, std::string_view Path);
TObject* FindKeptOrLookUp(TCaBaseItem& Root, std::string_view Path, bool Named, TPathLookup Lookup);

// Root.FindByIDPath(Path) for a root that may be no item (then an ID item's
// own FindByIDPath answers) or no root at all (nullptr).
TObject* FindByIDPathKept(TCaBaseItem& Root, std::string_view Path);
TObject* FindByIDPathKept(TObject* Root, std::string_view Path);

// FindByIDPathKept(Root, Path) for an asker that asks for one path again and
// again (a drawn shape for its section shape, an entry of a path list): Asker
// is an address of its own, such as the member holding the path. The answer
// it was given last is reached from Asker without hashing the path or
// searching the table, and is checked as every kept answer is (the same root,
// path and naming, the whole chain of owners); anything else is asked as
// usual. Two askers sharing an address only cost each other that shortcut.
TObject* FindByIDPathFor(const void* Asker, TObject* Root, std::string_view Path);

// For a root whose registry names another object at Path (or none): the
// answer kept there goes, and with it, when that object is an owner on the
// chains of others, everything kept (a walk now goes through the new one).
void ForgetKeptPath(const TCaBaseItem& Root, std::string_view Path) noexcept;

// For TCaBaseItem's destructor: forgets everything kept through Item.
void NoteKeptPathItemGone(const TCaBaseItem* Item) noexcept;

// Whether Child still lies in Owner: a list that marks its entries tells at
// once, other lists are searched; owners that are no lists hold their parts
// in fields, which nothing unlinks without freeing.
bool LiesInOwner(TCaBaseItem& Child, TObject* Owner);

// How many answers are kept (for tests).
std::size_t KeptPathCount() noexcept;

class TKeptPathTable;

// On a worker thread that reads the model while the thread that owns it
// waits: while the scope lasts, the questions this thread asks by path keep
// their answers in a table of its own, dropped at the scope's end, so that
// threads reading at once never write one table. The model must not change
// meanwhile (no item goes, nothing is undone).
class TKeptPathsOfThisThread {
public:
    TKeptPathsOfThisThread();
    ~TKeptPathsOfThisThread();
    TKeptPathsOfThisThread(const TKeptPathsOfThisThread&) = delete;
    TKeptPathsOfThisThread& operator=(const TKeptPathsOfThisThread&) = delete;

private:
    std::unique_ptr<TKeptPathTable> FTable;
    TKeptPathTable* FFormer;
};

} // namespace kvld
