#pragma once
// What the catalog's small owned lists share beyond the entry-list operations.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>
#include <string_view>

#include "BusiModel/Foundation/unCaBaseItem.h"

namespace kvld {

// An entry list whose entries join between their insert hooks and hear of their
// removal before they leave, the list as the hooks' sender (which must be the
// entry's owner). An index outside 0..Count appends.
template <class Entry> class THookedEntryList : public TEntryList<Entry> {
    using TBase = TEntryList<Entry>;

public:
    int Add(TObject* Item) override
    {
        if (!TBase::Accepts(Item))
            return -1;
        const int index = TBase::GetCount();
        Insert(index, Item);
        return index;
    }
    void Insert(int Index, TObject* Item) override
    {
        if (!TBase::Accepts(Item))
            return;
        auto* entry = static_cast<Entry*>(Item);
        const int index = Index < 0 || Index > TBase::GetCount() ? TBase::GetCount() : Index;
        entry->BeforeInsert(Sender(), index);
        TBase::Insert(index, Item);
        entry->AfterInsert(Sender(), index);
    }
    void Delete(int Index) override
    {
        if (Entry* entry = TBase::EntryAt(Index)) {
            entry->BeforeRemove(Sender());
            TBase::Delete(TBase::IndexOf(entry)); // the hook may have moved it
        }
    }
    int Remove(TObject* Item) override
    {
        const int index = TBase::IndexOf(Item);
        if (index >= 0)
            Delete(index);
        return index;
    }
    TObject* Extract(TObject* Item) override
    {
        Entry* entry = TBase::EntryAt(TBase::IndexOf(Item));
        if (!entry)
            return nullptr;
        entry->BeforeRemove(Sender());
        return TBase::Extract(entry);
    }
    // From the last entry to the first.
    void Clear() override
    {
        for (int i = TBase::GetCount() - 1; i >= 0; --i)
            Delete(i);
    }

protected:
    THookedEntryList() = default;
    ~THookedEntryList() = default;

private:
    TObject* Sender() { return dynamic_cast<TObject*>(static_cast<IList*>(this)); }
};

// The same number of entries and each entry Equals the other's at its index;
// two empty lists are equal.
template <class Entry> bool EntriesEqual(const TEntryList<Entry>& A, const TEntryList<Entry>& B)
{
    if (A.GetCount() != B.GetCount())
        return false;
    for (int i = 0; i < A.GetCount(); ++i)
        if (!A.EntryAt(i)->Equals(B.EntryAt(i)))
            return false;
    return true;
}

// Writes the list's element (Attributes, such as ` CA="T"`, in its start tag)
// with one child element of ChildName per entry.
template <class List>
int SaveEntryElement(List& Owner, kvld::TStream* Stream, std::string_view ChildName, std::string_view Attributes = {})
{
    const std::string name = Owner.GetElementName();
    Owner.WriteText(Stream, "<" + name + std::string(Attributes) + ">");
    for (int i = 0; i < Owner.GetCount(); ++i)
        Owner.WriteChild(Stream, Owner.EntryAt(i), ChildName);
    Owner.WriteText(Stream, "</" + name + ">");
    return 0;
}

// The list's element ends under its own tag or the name it was given.
inline void PopAtListEnd(std::string_view Name, std::string_view OwnTag, std::string_view ElementName, int& Action)
{
    if (SameText(Name, OwnTag) || SameText(Name, ElementName))
        Action = saxActionPop;
}

} // namespace kvld
