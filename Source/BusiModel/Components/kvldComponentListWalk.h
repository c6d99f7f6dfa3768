#pragma once
// Walking the component list while handlers run: a handler may add or remove
// components while a message travels or steel is calculated, so each entry of
// the list as it stood is visited only while it is still listed.
#include "BusiModel/Components/unCaComponentList.h"

#include <cstddef>
#include <vector>

namespace kvld {

template <class F> void ForEachStillListed(TCaComponentList& List, F Each)
{
    std::vector<TObject*> entries;
    entries.reserve(static_cast<std::size_t>(List.GetCount()));
    for (int i = 0; i < List.GetCount(); ++i)
        entries.push_back(List.GetItem(i));
    for (TObject* entry : entries)
        if (List.IndexOf(entry) >= 0)
            Each(entry);
}

} // namespace kvld
