#pragma once
// An entry that joined a list outside the undo pages (a sheet, a drawing-file
// entry, a floor map) in the open step: undo takes it out again and redo puts
// it back, both silently, through the entry list's own operations. The entry
// hears neither BeforeRemove nor AfterInsert, whose writes the pages already
// give back, and no listener is told, as the store swaps outside any step.
// While it is out the history holds it, and frees it once the step can no
// longer be redone.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <memory>

namespace kvld {

// Kind 14 of what the store keeps of an item outside the pages: its place
// in the list it joined.
inline constexpr unsigned kJoinedEntryKind = 14;

// How the history frees an entry it held out of its list: without a word to
// its former owner, which may be gone by then.
void FreeJoinedEntry(TCaUndoRedoObject* Entry) noexcept;

template <class TEntry> class TKeptJoinedEntry final : public TUnpagedValue {
public:
    TKeptJoinedEntry(TEntryList<TEntry>& List, TEntry& Entry) : FList(List), FEntry(Entry) {}

    void Swap() override
    {
        if (FOut) {
            FList.TEntryList<TEntry>::Insert(FIndex, &FEntry);
        } else {
            FIndex = FList.IndexOf(&FEntry);
            FList.TEntryList<TEntry>::Extract(&FEntry);
        }
        FOut = !FOut;
    }
    bool Differs() const override { return true; }

private:
    TEntryList<TEntry>& FList;
    TEntry& FEntry;
    int FIndex = -1;
    bool FOut = false;
};

// Entry, outside the pages, has just joined List in the open step; Free is
// how the history lets go of it. Nothing outside a recording step.
template <class TEntry>
void KeepJoinedEntryForUndo(TEntryList<TEntry>& List, TEntry& Entry, THeapChildFree Free = &FreeJoinedEntry)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = static_cast<const TCaBaseItem*>(&Entry);
    if (Entry.InPages() || List.IndexOf(&Entry) < 0 || !store.WantsUnpaged(key, kJoinedEntryKind))
        return;
    store.KeepUnpaged(key, kJoinedEntryKind, std::make_unique<TKeptJoinedEntry<TEntry>>(List, Entry),
                      dynamic_cast<const TCaBaseItem*>(&List));
    store.AdoptUnpagedChild(key, &Entry, Free);
}

} // namespace kvld
