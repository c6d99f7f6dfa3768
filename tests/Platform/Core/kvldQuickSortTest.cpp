#include "Platform/Core/kvldQuickSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(QuickSort, SortsAndSurvivesAComparisonThatContradictsItself)
{
    std::vector<int> values{9, 2, 3, 9, 7, 2, 2, 7, 6, 8};
    kvld::QuickSort(std::span<int>(values), [](int A, int B) { return A - B; });
    EXPECT_EQ(values, (std::vector<int>{2, 2, 2, 3, 6, 7, 7, 8, 9, 9}));

    // "Always less" and "always greater" would run an unguarded scan off the end.
    for (const int answer : {-1, 1}) {
        std::vector<int> items{5, 1, 4, 2, 3, 0, 6};
        kvld::QuickSort(std::span<int>(items), [answer](int, int) { return answer; });
        std::sort(items.begin(), items.end());
        EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    }
}
