#pragma once
// The quicksort of the object lists: the pivot is the value at the middle of the
// range when a partition pass starts; equal elements may change places. The scans
// never leave the range being partitioned, so a comparison that contradicts
// itself still ends with a permutation of the elements.
#include <cstddef>
#include <span>
#include <utility>

namespace kvld {

// Compare(A, B) answers <0, 0 or >0.
template <class T, class TCompare> void QuickSort(std::span<T> Items, TCompare Compare)
{
    if (Items.size() < 2)
        return;
    auto sort = [&](auto& Self, std::ptrdiff_t Left, std::ptrdiff_t Right) -> void {
        std::ptrdiff_t i = Left;
        do {
            i = Left;
            std::ptrdiff_t j = Right;
            const T pivot = Items[static_cast<std::size_t>((Left + Right) / 2)];
            do {
                while (i < Right && Compare(Items[static_cast<std::size_t>(i)], pivot) < 0)
                    ++i;
                while (j > Left && Compare(Items[static_cast<std::size_t>(j)], pivot) > 0)
                    --j;
                if (i <= j) {
                    std::swap(Items[static_cast<std::size_t>(i)], Items[static_cast<std::size_t>(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (Left < j)
                Self(Self, Left, j);
            Left = i;
        } while (i < Right);
    };
    sort(sort, 0, static_cast<std::ptrdiff_t>(Items.size()) - 1);
}

} // namespace kvld
