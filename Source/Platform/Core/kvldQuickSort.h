#pragma once
// The quicksort of the object lists: the pivot is the value at the middle of the
// range when a partition pass starts; equal elements may change places. The scans
// never leave the range being partitioned, so a comparison that contradicts
// itself still ends with a permutation of the elements.
#include <cstddef>
#include <span>
#include <utility>

namespace kvld {

// compare(a, b) answers <0, 0 or >0.
template <class T, class Compare> void QuickSort(std::span<T> items, Compare compare)
{
    if (items.size() < 2)
        return;
    auto sort = [&](auto& self, std::ptrdiff_t left, std::ptrdiff_t right) -> void {
        std::ptrdiff_t i = left;
        do {
            i = left;
            std::ptrdiff_t j = right;
            const T pivot = items[static_cast<std::size_t>((left + right) / 2)];
            do {
                while (i < right && compare(items[static_cast<std::size_t>(i)], pivot) < 0)
                    ++i;
                while (j > left && compare(items[static_cast<std::size_t>(j)], pivot) > 0)
                    --j;
                if (i <= j) {
                    std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (left < j)
                self(self, left, j);
            left = i;
        } while (i < right);
    };
    sort(sort, 0, static_cast<std::ptrdiff_t>(items.size()) - 1);
}

} // namespace kvld
