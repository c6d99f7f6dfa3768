#pragma once
// What the component and secondary summary lists share: their entries are
// written after the list's storage data, read back by element name, and the
// empty ones are removed after every project calculation.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <system_error>

namespace kvld {

template <class Entry> void WriteSummaryEntries(TGuidFileList& List, TEntryList<Entry>& Entries, TStream* Stream)
{
    for (int i = 0; i < Entries.GetCount(); ++i)
        List.WriteChild(Stream, Entries.EntryAt(i), {});
}

// A child element named ElementName becomes a new entry read from it; any
// other element goes to the list's own reading.
template <class Entry>
int ReadSummaryEntry(TGuidFileList& List, TEntryList<Entry>& Entries, std::string_view ElementName,
                     std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (!SameText(Name, ElementName))
        return List.TGuidFileList::StartElement(Name, Attributes, Child);
    Child = ReadNewEntry(Entries, &List, Attributes, [] { return NewObject<Entry>(); });
    return saxContinue;
}

// An "Item" reference of the older layout names an entry kept in a file of its
// own in Folder, by its GUID: the entry is read from there and appended. A
// reference that names no file in its exact form is skipped like one whose
// file is missing.
template <class Entry>
void ReadEntryFile(TEntryList<Entry>& Entries, TObject* Owner, const std::filesystem::path& Folder,
                   const TCaSAXAttributes& Attributes)
{
    std::filesystem::path file;
    try {
        file = Folder / GuidFileName(Attributes.GetValueOr("GUID", ""));
    } catch (const std::exception&) {
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return;
    auto entry = MakeObject<Entry>();
    entry->SetOwner(Owner);
    entry->LoadFromFile(file);
    Entries.Add(entry.release());
}

// Delete of a summary list: the entry is told it leaves, then freed; an item
// that is not a base item raises the list's class error.
template <class Entry>
void DeleteSummaryEntry(TEntryList<Entry>& Entries, TObject* List, int Index, const char* ListClass)
{
    auto* entry = dynamic_cast<TCaBaseItem*>(Entries.GetItem(Index));
    if (!entry) {
        if (Entries.GetItem(Index))
            RaiseListItemClassError(ListClass, "TCaBaseItem");
        return;
    }
    entry->BeforeRemove(List);
    Entries.TEntryList<Entry>::Delete(Index);
}

// Remove of a summary list by way of its Delete; the index it had, -1 when
// not held.
template <class Entry> int RemoveSummaryEntry(TEntryList<Entry>& Entries, TObject* Item, const char* ListClass)
{
    if (!dynamic_cast<TCaBaseItem*>(Item))
        RaiseListItemClassError(ListClass, "TCaBaseItem");
    const int index = Entries.IndexOf(Item);
    if (index >= 0)
        Entries.Delete(index);
    return index;
}

// From the last entry to the first, each that Empty says is empty is told it
// leaves and is freed.
template <class Entry, class TEmpty> void RemoveEmptyEntries(TEntryList<Entry>& Entries, TObject* List, TEmpty Empty)
{
    for (int i = Entries.GetCount() - 1; i >= 0; --i)
        if (Entry* entry = Entries.EntryAt(i); entry && Empty(*entry)) {
            entry->BeforeRemove(List);
            Entries.Delete(Entries.IndexOf(entry));
        }
}

} // namespace kvld

namespace kvld {

// One owned part of a summary read from a child element of that name; a list
// part is emptied first.
struct TSummaryPart {
    std::string_view Name;
    TCaPersistentBaseItem* Part;
    IList* List = nullptr;
};

// Hands the element Name to the part of that name, which becomes the reader;
// false when no part has the name.
inline bool ReadSummaryPart(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child,
                            std::initializer_list<TSummaryPart> Parts)
{
    for (const TSummaryPart& part : Parts)
        if (SameText(Name, part.Name)) {
            if (part.List)
                part.List->Clear();
            TObject* none = nullptr;
            part.Part->StartElement({}, Attributes, none);
            Child = part.Part;
            return true;
        }
    return false;
}

} // namespace kvld
