#include "BusiModel/Foundation/kvldListMembership.h"

#include "Library/BaseItem/unListIntf.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kvld {

namespace {

struct TPlace {
    const IList* FList = nullptr;
    const TObject* FItem = nullptr;
    int FIndex = -1;
};

// Four places a set, the oldest given up for a new one: room for the working
// set of a large project's lookups. Made on a thread's first question, so
// threads that never ask pay nothing.
constexpr std::size_t kWays = 4;
constexpr std::size_t kSetBits = 15;
using TPlaceSet = std::array<TPlace, kWays>;

TPlaceSet& SetOf(const TObject* Item)
{
    // At a fixed offset from the thread pointer: the library is linked,
    // never loaded later.
    [[gnu::tls_model("initial-exec")]] thread_local std::unique_ptr<TPlaceSet[]> sets;
    if (!sets)
        sets = std::make_unique<TPlaceSet[]>(std::size_t{1} << kSetBits);
    const auto key = reinterpret_cast<std::uintptr_t>(Item) >> 3;
    return sets[static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ull >> (64 - kSetBits))];
}

} // namespace

int OwningListIndexOf(const IList& List, TObject* Item)
{
    TPlaceSet& set = SetOf(Item);
    // A remembered index only saves the search: the entry there is compared,
    // so a list changed since answers from its search.
    const auto known = std::find_if(set.begin(), set.end(), [&](const TPlace& Place) {
        return Place.FList == &List && Place.FItem == Item;
    });
    if (known != set.end() && known->FIndex < List.GetCount() && List.GetItem(known->FIndex) == Item)
        return known->FIndex;
    const int index = List.IndexOf(Item);
    if (index < 0)
        return index;
    if (known != set.end()) {
        known->FIndex = index;
    } else {
        std::shift_right(set.begin(), set.end(), 1);
        set.front() = {&List, Item, index};
    }
    return index;
}

// Any index where the list holds the item answers whether it holds it.
bool ListHolds(const IList& List, TObject* Item) { return OwningListIndexOf(List, Item) >= 0; }

} // namespace kvld
