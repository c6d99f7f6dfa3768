#pragma once
// What the catalog's small owned lists share beyond the entry-list operations.
#include "BusiModel/Foundation/kvldEntryList.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <string>
#include <string_view>

namespace kvld {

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

// Writes the list's element with one child element of ChildName per entry.
template <class List> int SaveEntryElement(List& Owner, kvld::TStream* Stream, std::string_view ChildName)
{
    const std::string name = Owner.GetElementName();
    Owner.WriteText(Stream, "<" + name + ">");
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
