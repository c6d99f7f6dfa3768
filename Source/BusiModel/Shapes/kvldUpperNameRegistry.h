#pragma once
// Class references kept sorted by their upper-cased class names and found by
// halving: the registries of the plan shapes (graphics, extended shape data)
// share it. A name registered already is refused.
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// NameOf(const T&) answers the class name an entry is kept under.
template <class T, std::string_view (*NameOf)(const T&)> class TUpperNameRegistry {
public:
    static std::string NormalizeName(std::string_view Name) { return UpperCase(Name); }
    int Count() const { return static_cast<int>(FEntries.size()); }
    // -1 when absent.
    int IndexOfName(std::string_view Name) const
    {
        const std::string key = NormalizeName(Name);
        const auto it = LowerBound(key);
        return it != FEntries.end() && it->Key == key ? static_cast<int>(it - FEntries.begin()) : -1;
    }
    // nullptr out of range.
    const T* Get(int Index) const
    {
        return Index >= 0 && Index < Count() ? FEntries[static_cast<std::size_t>(Index)].Class : nullptr;
    }
    // The sorted index; -1, nothing inserted, for nullptr or a name registered already.
    int Register(const T* Class)
    {
        if (!Class)
            return -1;
        std::string key = NormalizeName(NameOf(*Class));
        const auto it = LowerBound(key);
        if (it != FEntries.end() && it->Key == key)
            return -1;
        const auto placed = FEntries.insert(it, TEntry{std::move(key), Class});
        return static_cast<int>(placed - FEntries.begin());
    }
    void Unregister(const T* Class)
    {
        if (!Class)
            return;
        if (const int index = IndexOfName(NameOf(*Class)); index >= 0)
            FEntries.erase(FEntries.begin() + index);
    }
    const T* Find(std::string_view Name) const { return Get(IndexOfName(Name)); }

private:
    struct TEntry {
        std::string Key;
        const T* Class;
    };
    typename std::vector<TEntry>::const_iterator LowerBound(const std::string& Key) const
    {
        return std::lower_bound(FEntries.begin(), FEntries.end(), Key,
                                [](const TEntry& Entry, const std::string& K) { return Entry.Key < K; });
    }
    std::vector<TEntry> FEntries;
};

} // namespace kvld
