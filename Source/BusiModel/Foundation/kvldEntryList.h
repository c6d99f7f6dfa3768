#pragma once
// The list operations of a model item that owns entries of one class. Objects of
// other classes are refused (Add answers -1, Insert ignores them), indexes out of
// range are ignored, and GetItem answers nullptr for them. Every change is
// reported through EntriesChanged. An owner frees its entries in its own
// destructor (ClearEntries), while it is still whole: entries leaving the ID-path
// registry walk up through it.
#include "BusiModel/Foundation/kvldListEntryCheck.h"
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Library/BaseItem/unListIntf.h"

#include <memory>
#include <string>
#include <vector>

namespace kvld {

// Empties List and appends, for every entry of Source, a new entry from MakeEntry
// owned by Owner and assigned from it.
template <class TMakeEntry> void CopyEntries(IList& List, TObject* Owner, const IList& Source, TMakeEntry MakeEntry)
{
    List.Clear();
    for (int i = 0; i < Source.GetCount(); ++i) {
        std::unique_ptr<TCaBaseItem> entry(MakeEntry());
        entry->SetOwner(Owner);
        entry->Assign(Source.GetItem(i));
        List.Add(entry.get());
        entry.release();
    }
}

// A new entry from MakeEntry, owned by Owner, reads its own element and is
// appended to List; answers it, to become the reader. Code receives the answer
// of its reading. An entry whose reading raises is freed.
template <class TMakeEntry>
TObject* ReadNewEntry(IList& List, TObject* Owner, const TCaSAXAttributes& Attributes, TMakeEntry MakeEntry,
                      int* Code = nullptr)
{
    std::unique_ptr<TCaPersistentBaseItem> entry(MakeEntry());
    entry->SetOwner(Owner);
    TObject* none = nullptr;
    const int code = entry->StartElement({}, Attributes, none);
    if (Code)
        *Code = code;
    List.Add(entry.get());
    return entry.release();
}

template <class Entry> class TEntryList : public IList {
public:
    int Add(TObject* Item) override
    {
        if (!Accepts(Item))
            return -1;
        kvld::CheckNewEntry(*this, Item);
        FEntries.Add(Item);
        EntriesChanged();
        return FEntries.Count() - 1;
    }
    // An index outside 0..Count-1 appends.
    void Insert(int Index, TObject* Item) override
    {
        if (!Accepts(Item))
            return;
        kvld::CheckNewEntry(*this, Item);
        if (Index < 0 || Index >= FEntries.Count())
            FEntries.Add(Item);
        else
            FEntries.Insert(Index, Item);
        EntriesChanged();
    }
    void Delete(int Index) override
    {
        if (Index < 0 || Index >= FEntries.Count())
            return;
        FEntries.Delete(Index);
        EntriesChanged();
    }
    int Remove(TObject* Item) override
    {
        const int index = FEntries.Remove(Item);
        if (index >= 0)
            EntriesChanged();
        return index;
    }
    TObject* Extract(TObject* Item) override
    {
        TObject* extracted = FEntries.Extract(Item);
        if (extracted)
            EntriesChanged();
        return extracted;
    }
    void Move(int CurIndex, int NewIndex) override
    {
        FEntries.Move(CurIndex, NewIndex);
        EntriesChanged();
    }
    void Clear() override
    {
        FEntries.Clear();
        EntriesChanged();
    }
    int GetCount() const override { return FEntries.Count(); }
    int IndexOf(TObject* Item) const override { return FEntries.IndexOf(Item); }
    TObject* GetItem(int Index) const override { return FEntries.Get(Index); }
    // These lists keep the order they are given.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    // The entry at Index; nullptr outside the list.
    Entry* EntryAt(int Index) const { return static_cast<Entry*>(FEntries.Get(Index)); }
    static bool Accepts(const TObject* Item) { return Item && Item->Is<Entry>(); }

protected:
    TEntryList() = default;
    ~TEntryList() = default;

    virtual void EntriesChanged() {}
    // Frees the entries without reporting a change.
    void ClearEntries() { FEntries.Clear(); }
    // Empties the list and appends, for every entry of Source, a new entry from
    // MakeEntry owned by Owner and assigned from it.
    template <class TMakeEntry> void CopyEntriesFrom(const TEntryList& Source, TObject* Owner, TMakeEntry MakeEntry)
    {
        CopyEntries(*this, Owner, Source, MakeEntry);
    }
    // The same number of entries, at least one, each Equals the other's at its
    // index: two empty lists are not the same.
    bool SameEntries(const TEntryList& Other) const
    {
        if (Other.GetCount() != GetCount() || GetCount() == 0)
            return false;
        for (int i = 0; i < GetCount(); ++i)
            if (!EntryAt(i)->Equals(Other.EntryAt(i)))
                return false;
        return true;
    }

    TObjectList FEntries;
};

} // namespace kvld
