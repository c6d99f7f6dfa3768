#include "BusiModel/Floors/kvldFloorExchangeSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace {

using TKeys = std::vector<std::optional<std::int32_t>>;

// The exchange sort itself, step by step: the oracle of the fast order.
std::vector<std::size_t> ExchangeSorted(TKeys Keys)
{
    std::vector<std::size_t> order(Keys.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i < Keys.size(); ++i)
        for (std::size_t j = i + 1; j < Keys.size(); ++j) {
            if (!Keys[i] || !Keys[j])
                break;
            if (*Keys[j] < *Keys[i]) {
                std::swap(Keys[i], Keys[j]);
                std::swap(order[i], order[j]);
            }
        }
    return order;
}

TEST(FloorExchangeSortOrder, MovesEqualKeysAsTheExchangeSortDoes)
{
    // Few distinct keys, so that most entries tie; now and then an entry without
    // a key cuts the run.
    std::mt19937 random(17);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t n = random() % 24;
        const int spread = 1 + static_cast<int>(random() % 6);
        TKeys keys;
        for (std::size_t i = 0; i < n; ++i) {
            if (random() % 9 == 0)
                keys.emplace_back();
            else
                keys.emplace_back(static_cast<std::int32_t>(random() % spread) - 2);
        }
        ASSERT_EQ(kvld::FloorExchangeSortOrder(keys), ExchangeSorted(keys)) << "round " << round;
        // The same keys with every run already ascending, as the storeys
        // mostly stand.
        for (auto run = keys.begin(); run != keys.end();) {
            const auto end = std::find(run, keys.end(), std::nullopt);
            std::sort(run, end);
            run = end == keys.end() ? end : end + 1;
        }
        ASSERT_EQ(kvld::FloorExchangeSortOrder(keys), ExchangeSorted(keys)) << "ordered round " << round;
    }
}

TEST(FloorExchangeSortOrder, ApplyingTheOrderRearrangesTheEntries)
{
    const std::vector<std::size_t> order{3, 0, 4, 1, 2};
    std::vector<char> entries{'a', 'b', 'c', 'd', 'e'};
    kvld::ApplyFloorOrder(order, [&](std::size_t I, std::size_t J) { std::swap(entries[I], entries[J]); });
    EXPECT_EQ(entries, (std::vector<char>{'d', 'a', 'e', 'b', 'c'}));
}

TEST(FloorExchangeSortOrder, SortsATenthOfAMillionTiedEntriesAtOnce)
{
    // Descending runs of repeated floors: the exchange sort needs some 10^10
    // comparisons here.
    TKeys keys;
    for (int copy = 0; copy < 50; ++copy)
        for (std::int32_t floor = 999; floor >= -999; floor -= 1)
            keys.emplace_back(floor);
    const auto start = std::chrono::steady_clock::now();
    const auto order = kvld::FloorExchangeSortOrder(keys);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(order.size(), keys.size());
    for (std::size_t p = 1; p < order.size(); ++p)
        ASSERT_LE(*keys[order[p - 1]], *keys[order[p]]);
}

} // namespace
