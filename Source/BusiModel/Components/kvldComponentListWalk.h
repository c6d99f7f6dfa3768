#pragma once
// Walking the component list while handlers run: a handler may add or remove
// components while a message travels or steel is calculated, so each entry of
// the list as it stood is visited only while it is still listed.
#include "BusiModel/Components/unCaComponentList.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace kvld {

template <class F> void ForEachStillListed(TCaComponentList& List, F Each)
{
    std::vector<TObject*> entries;
    entries.reserve(static_cast<std::size_t>(List.GetCount()));
    for (int i = 0; i < List.GetCount(); ++i)
        entries.push_back(List.GetItem(i));
    // While no entry joined or left, every entry is still listed; after a
    // change the entries are looked up among those listed then (never through
    // the pointer, whose object a handler may have freed).
    const std::uint32_t taken = List.GetEntryChanges();
    std::uint32_t seen = taken;
    std::unordered_set<TObject*> listed;
    for (TObject* entry : entries) {
        if (const std::uint32_t now = List.GetEntryChanges(); now != seen) {
            listed.clear();
            for (int i = 0; i < List.GetCount(); ++i)
                listed.insert(List.GetItem(i));
            seen = now;
        }
        if (seen == taken || listed.contains(entry))
            Each(entry);
    }
}

} // namespace kvld
