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

// Sorts the positions 0..n-1 of the elements; less(a, b) asks whether the element
// at position a goes before the one at position b.
template <class Less> std::vector<std::size_t> StableOrder(std::size_t n, Less less)
{
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // Short runs by insertion: an element moves left only past elements it is
    // strictly less than.
    constexpr std::size_t run = 16;
    for (std::size_t lo = 0; lo < n; lo += run) {
        const std::size_t hi = std::min(n, lo + run);
        for (std::size_t i = lo + 1; i < hi; ++i) {
            const std::size_t x = order[i];
            std::size_t j = i;
            for (; j > lo && less(x, order[j - 1]); --j)
                order[j] = order[j - 1];
            order[j] = x;
        }
    }
    // Then merge runs of doubling width; the right element is taken only when it is
    // strictly less than the left one, which keeps equal elements in order.
    std::vector<std::size_t> buffer(n);
    for (std::size_t width = run; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(n, lo + width);
            const std::size_t hi = std::min(n, lo + 2 * width);
            std::size_t a = lo, b = mid, k = lo;
            while (a < mid && b < hi)
                buffer[k++] = less(order[b], order[a]) ? order[b++] : order[a++];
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

// Sorts [first, last) stably by less(a, b): "a goes before b".
template <std::random_access_iterator It, class Less = std::less<>> void StableSort(It first, It last, Less less = {})
{
    const auto n = static_cast<std::size_t>(last - first);
    if (n < 2)
        return;
    const auto order = detail::StableOrder(n, [&](std::size_t a, std::size_t b) {
        return static_cast<bool>(std::invoke(less, std::as_const(first[a]), std::as_const(first[b])));
    });
    using Value = typename std::iterator_traits<It>::value_type;
    std::vector<Value> sorted;
    sorted.reserve(n);
    for (const std::size_t i : order)
        sorted.push_back(std::move(first[i]));
    std::move(sorted.begin(), sorted.end(), first);
}

// Sorts [first, last) stably by a three-way compare(a, b) that answers <0 when a
// goes before b, as the system's list compare functions do.
template <std::random_access_iterator It, class Compare> void StableSortCompare(It first, It last, Compare compare)
{
    StableSort(first, last, [&](const auto& a, const auto& b) { return std::invoke(compare, a, b) < 0; });
}

} // namespace kvld
