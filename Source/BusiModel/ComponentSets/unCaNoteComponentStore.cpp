/*
 * Keeps the library of note components and reads and writes it as one file. Entries come in
 * through Add, from CreateEntry while loading or from callers later, and the library owns them
 * from then on. Changes are flagged on the library itself, not on the entry, and a completed write
 * takes the flag back.
 */
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"

#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaNoteComponentStore, TCaDefaultBaseItemList, kvld::NewModelObject<TCaNoteComponentStore>, {})

TCaNoteComponentStore::TCaNoteComponentStore() : TLibraryStore("便签构件库") {}

TCaNoteComponentStore::~TCaNoteComponentStore() = default;

int TCaNoteComponentStore::Add(TObject* Item)
{
    auto* entry = dynamic_cast<TCaSysNoteComponent*>(Item);
    if (!entry)
        return -1;
    entry->SetOwner(this);
    // Entries read from the file pass here too, and must not make a freshly loaded library count
    // as changed.
    if (GetIsLoaded())
        SetModified(true);
    return TCaDefaultBaseItemList::Add(Item);
}

void TCaNoteComponentStore::Insert(int Index, TObject* Item)
{
    auto* entry = dynamic_cast<TCaSysNoteComponent*>(Item);
    if (!entry)
        return;
    entry->SetOwner(this);
    // Done before the entry is in the list, otherwise its own name would count as taken.
    entry->SetName(MakeUniqueName(entry->GetName()));
    TCaDefaultBaseItemList::Insert(Index, Item);
    SetModified(true);
}

void TCaNoteComponentStore::Delete(int Index)
{
    if (auto* entry = dynamic_cast<TCaBaseItem*>(GetItem(Index)))
        entry->BeforeRemove(this);
    TCaDefaultBaseItemList::Delete(Index);
}

int TCaNoteComponentStore::Remove(TObject* Item)
{
    const int index = IndexOf(Item);
    // Uses Delete so that BeforeRemove runs; the entry is freed and Item is then invalid.
    if (index >= 0)
        Delete(index);
    return index;
}

std::string TCaNoteComponentStore::MakeUniqueName(std::string_view Name) const
{
    return MakeUniqueItemName(this, Name);
}

TCaSysNoteComponent* TCaNoteComponentStore::FindByNameAndSpec(std::string_view Name, std::string_view Spec) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaSysNoteComponent* entry = GetEntry(i);
            entry && entry->GetName() == Name && entry->GetCompSpec() == Spec)
            return entry;
    return nullptr;
}

TCaSysNoteComponent* TCaNoteComponentStore::GetEntry(int Index) const
{
    return dynamic_cast<TCaSysNoteComponent*>(GetItem(Index));
}

int TCaNoteComponentStore::SaveToStream(kvld::TStream* Stream)
{
    WriteHead(Stream);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    if (GetCount() == 0)
        WriteText(Stream, "<SysNoteComp/>");
    WriteTail(Stream);
    SetModified(false);
    return 0;
}

void TCaNoteComponentStore::CreateEntry(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    // An element without attributes is the placeholder SaveToStream writes for an empty library;
    // reading it as an entry would add a blank one on each load.
    if (!kvld::SameText(Name, "SysNoteComp") || Attributes.GetLength() == 0)
        return;
    auto entry = kvld::MakeObject<TCaSysNoteComponent>();
    entry->SetOwner(this);
    TObject* none = nullptr;
    entry->StartElement({}, Attributes, none);
    // Set before release empties the pointer; the entry then receives its nested elements through
    // Child while the library owns it.
    Child = entry.get();
    Add(entry.release());
}
