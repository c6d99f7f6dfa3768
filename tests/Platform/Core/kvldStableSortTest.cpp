#include "Platform/Core/kvldStableSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

using kvld::StableSort;

TEST(StableSort, SortsAndKeepsEqualElementsInOrder)
{
    for (const int n : {0, 1, 2, 15, 16, 17, 100, 1000}) {
        std::vector<std::pair<int, int>> items;
        std::mt19937 rng(static_cast<unsigned>(n));
        for (int i = 0; i < n; ++i)
            items.emplace_back(static_cast<int>(rng() % 7), i);
        auto expected = items;
        std::stable_sort(expected.begin(), expected.end(), [](auto& A, auto& B) { return A.first < B.first; });
        StableSort(items.begin(), items.end(), [](auto& A, auto& B) { return A.first < B.first; });
        EXPECT_EQ(items, expected) << n;
    }
    std::vector<std::string> codes{"b", "A", "a", "B"};
    kvld::StableSortCompare(codes.begin(), codes.end(), [](const std::string& X, const std::string& Y) {
        return std::tolower(X[0]) - std::tolower(Y[0]);
    });
    EXPECT_EQ(codes, (std::vector<std::string>{"A", "a", "b", "B"}));
}

// Comparisons with a tolerance, or plainly inconsistent ones, must still end
// inside the range with every element kept.
TEST(StableSort, ToleratesComparisonsThatAreNoOrdering)
{
    std::vector<double> values;
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::fmod(i * 0.0061, 3.0));
    auto sortedCopy = [](std::vector<double> V) {
        std::sort(V.begin(), V.end());
        return V;
    };
    const auto before = sortedCopy(values);

    auto withTolerance = values;
    StableSort(withTolerance.begin(), withTolerance.end(), [](double A, double B) { return A < B - 0.01; });
    EXPECT_EQ(sortedCopy(withTolerance), before);

    std::mt19937 rng(7);
    auto random = values;
    StableSort(random.begin(), random.end(), [&](double, double) { return rng() % 2 == 0; });
    EXPECT_EQ(sortedCopy(random), before);
}

TEST(StableSort, ThrowingComparisonLeavesTheRange)
{
    std::vector<std::string> items{"d", "c", "b", "a", "e"};
    const auto before = items;
    int calls = 0;
    EXPECT_THROW(StableSort(items.begin(), items.end(),
                            [&](const std::string& a, const std::string& b) {
                                if (++calls == 4)
                                    throw std::runtime_error("compare failed");
                                return a < b;
                            }),
                 std::runtime_error);
    EXPECT_EQ(items, before);
}
