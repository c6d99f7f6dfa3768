#pragma once
// The order in which floors and floor numbers are sorted: for each position,
// every later entry with a smaller key is swapped in, and the comparisons of a
// position end at the first entry without a key. Such an exchange sort moves
// entries of equal keys in a particular order, which the floor elevations depend
// on; this computes the same order without its quadratic number of exchanges.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kvld {

// Order[p] is the index in Keys of the entry that the exchange sort leaves at
// position p. Entries without a key keep their places; the runs between them
// are sorted each on its own. Time O(n log n) for n entries.
std::vector<std::size_t> FloorExchangeSortOrder(const std::vector<std::optional<std::int32_t>>& Keys);

// Applies Order to a sequence through its exchange of two positions: after the
// call, position p holds what position Order[p] held before. At most n - 1
// exchanges.
template <class Exchange>
void ApplyFloorOrder(const std::vector<std::size_t>& Order, Exchange ExchangeAt)
{
    const std::size_t n = Order.size();
    std::vector<std::size_t> at(n);   // at[p]: the original entry now at position p
    std::vector<std::size_t> where(n); // where[e]: the position of original entry e
    for (std::size_t p = 0; p < n; ++p)
        at[p] = where[p] = p;
    for (std::size_t p = 0; p < n; ++p) {
        const std::size_t from = where[Order[p]];
        if (from == p)
            continue;
        ExchangeAt(p, from);
        const std::size_t displaced = at[p];
        at[from] = displaced;
        where[displaced] = from;
        at[p] = Order[p];
        where[Order[p]] = p;
    }
}

} // namespace kvld
