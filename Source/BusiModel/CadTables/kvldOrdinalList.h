#pragma once
// The search by halving of the similarity index's owning lists, kept in UTF-16
// ordinal order of a text key.
#include "BusiModel/CadTables/unWordsDataList.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace kvld {

// The first entry whose key is not before Key.
template <class TItems, class KeyOf> auto OrdinalBound(TItems& Items, std::string_view Key, KeyOf Of)
{
    return std::lower_bound(Items.begin(), Items.end(), Key,
                            [&](const auto& Item, std::string_view K) { return CompareUtf16(Of(*Item), K) < 0; });
}

// The entry of that key; nullptr when none.
template <class T, class KeyOf>
T* OrdinalFind(const std::vector<std::unique_ptr<T>>& Items, std::string_view Key, KeyOf Of)
{
    const auto at = OrdinalBound(Items, Key, Of);
    return at != Items.end() && Of(**at) == Key ? at->get() : nullptr;
}

} // namespace kvld
