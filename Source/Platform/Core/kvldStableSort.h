#pragma once
// A stable merge sort for the system's comparisons. Many of them compare with a
// tolerance (two values 0.005 apart count as equal), which is no strict weak
// ordering: std::sort and std::stable_sort are undefined for them. This sort makes
// no such assumption: whatever the comparison answers, it ends, stays inside the
// range and leaves a permutation of the elements, and elements that compare equal
// keep their order. When the comparison throws, the range is left as it was.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace kvld {

namespace detail {

// Sorts the positions 0..Count-1 of the elements; Less(A, B) asks whether the element
// at position A goes before the one at position B.
template <class TLess> std::vector<std::size_t> StableOrder(std::size_t Count, TLess Less)
{
    std::vector<std::size_t> order(Count);
    for (std::size_t i = 0; i < Count; ++i)
        order[i] = i;
    // Short runs by insertion: an element moves left only past elements it is
    // strictly less than.
    constexpr std::size_t kRun = 16;
    for (std::size_t lo = 0; lo < Count; lo += kRun) {
        const std::size_t hi = std::min(Count, lo + kRun);
        for (std::size_t i = lo + 1; i < hi; ++i) {
            const std::size_t x = order[i];
            std::size_t j = i;
            for (; j > lo && Less(x, order[j - 1]); --j)
                order[j] = order[j - 1];
            order[j] = x;
        }
    }
    // Then merge runs of doubling width; the right element is taken only when it is
    // strictly less than the left one, which keeps equal elements in order.
    std::vector<std::size_t> buffer(Count);
    for (std::size_t width = kRun; width < Count; width *= 2) {
        for (std::size_t lo = 0; lo < Count; lo += 2 * width) {
            const std::size_t mid = std::min(Count, lo + width);
            const std::size_t hi = std::min(Count, lo + 2 * width);
            std::size_t a = lo, b = mid, k = lo;
            while (a < mid && b < hi)
                buffer[k++] = Less(order[b], order[a]) ? order[b++] : order[a++];
            while (a < mid)
                buffer[k++] = order[a++];
            while (b < hi)
                buffer[k++] = order[b++];
        }
        order.swap(buffer);
    }
    return order;
}

} // namespace detail

// Sorts [First, Last) stably by Less(A, B): "A goes before B".
template <std::random_access_iterator It, class TLess = std::less<>> void StableSort(It First, It Last, TLess Less = {})
{
    const auto n = static_cast<std::size_t>(Last - First);
    if (n < 2)
        return;
    const auto order = detail::StableOrder(n, [&](std::size_t A, std::size_t B) {
        return static_cast<bool>(std::invoke(Less, std::as_const(First[A]), std::as_const(First[B])));
    });
    using Value = typename std::iterator_traits<It>::value_type;
    std::vector<Value> sorted;
    sorted.reserve(n);
    for (const std::size_t i : order)
        sorted.push_back(std::move(First[i]));
    std::move(sorted.begin(), sorted.end(), First);
}

// Sorts [First, Last) stably by a three-way Compare(A, B) that answers <0 when A
// goes before B, as the system's list compare functions do.
template <std::random_access_iterator It, class TCompare> void StableSortCompare(It First, It Last, TCompare Compare)
{
    StableSort(First, Last, [&](const auto& A, const auto& B) { return std::invoke(Compare, A, B) < 0; });
}

} // namespace kvld
