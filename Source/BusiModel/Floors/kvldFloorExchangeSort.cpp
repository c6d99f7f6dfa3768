#include "BusiModel/Floors/kvldFloorExchangeSort.h"

#include <algorithm>
#include <deque>

namespace kvld {

namespace {

// Moves the first k entries to the back, one at a time.
void Rotate(std::deque<std::size_t>& Queue, std::size_t K)
{
    if (Queue.empty())
        return;
    for (K %= Queue.size(); K > 0; --K) {
        Queue.push_back(Queue.front());
        Queue.pop_front();
    }
}

// The final order of the run [Lo, Hi) of keyed entries, appended to Order.
//
// Take the entries of one key v and call the entries with smaller keys "lower".
// While lower entries remain unsorted, each pass of the exchange sort settles the
// first of them; if entries of key v stand before it, the first of those is the
// one the pass carries forward, and it lands in that lower entry's place, behind
// the other entries of key v before it. Larger keys never reorder them. So with
// B0 the entries of key v before the first lower entry, B1 those between the
// first and the second, and so on, their final order is S after
//   S = B0; for every lower entry j in turn: S = (S with its first moved last) + Bj
// and once no lower entry is left they are settled in the order of S.
void SortRun(const std::vector<std::optional<std::int32_t>>& Keys, std::size_t Lo, std::size_t Hi,
             std::vector<std::size_t>& Order)
{
    const std::size_t n = Hi - Lo;
    std::vector<std::int32_t> distinct;
    distinct.reserve(n);
    for (std::size_t i = Lo; i < Hi; ++i)
        distinct.push_back(*Keys[i]);
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const std::size_t keys = distinct.size();

    std::vector<std::size_t> rank(n);
    for (std::size_t i = 0; i < n; ++i)
        rank[i] = static_cast<std::size_t>(std::lower_bound(distinct.begin(), distinct.end(), *Keys[Lo + i])
                                           - distinct.begin());

    // lowerBefore[i]: how many entries with a smaller key stand before entry i
    // (a Fenwick tree over the ranks).
    std::vector<std::size_t> tree(keys + 1, 0);
    std::vector<std::size_t> lowerBefore(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t count = 0;
        for (std::size_t r = rank[i]; r > 0; r &= r - 1)
            count += tree[r];
        lowerBefore[i] = count;
        for (std::size_t r = rank[i] + 1; r <= keys; r += r & (~r + 1))
            ++tree[r];
    }

    // The entries of each key in written order; lowerCount[r] entries have a
    // smaller key than rank r.
    std::vector<std::size_t> lowerCount(keys + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++lowerCount[rank[i] + 1];
    for (std::size_t r = 1; r <= keys; ++r)
        lowerCount[r] += lowerCount[r - 1];
    std::vector<std::size_t> byKey(n);
    std::vector<std::size_t> fill(lowerCount.begin(), lowerCount.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        byKey[fill[rank[i]]++] = i;

    std::deque<std::size_t> queue;
    for (std::size_t r = 0; r < keys; ++r) {
        queue.clear();
        std::size_t settled = 0; // lower entries passed so far
        for (std::size_t k = lowerCount[r]; k < lowerCount[r + 1]; ++k) {
            const std::size_t i = byKey[k];
            Rotate(queue, lowerBefore[i] - settled);
            settled = lowerBefore[i];
            queue.push_back(Lo + i);
        }
        Rotate(queue, lowerCount[r] - settled);
        Order.insert(Order.end(), queue.begin(), queue.end());
    }
}

} // namespace

std::vector<std::size_t> FloorExchangeSortOrder(const std::vector<std::optional<std::int32_t>>& Keys)
{
    std::vector<std::size_t> order;
    order.reserve(Keys.size());
    // The storeys are asked for again and again while they stand in order:
    // runs already ascending are left as the sort would leave them.
    const auto descends = [&](std::size_t I) { return Keys[I - 1] && Keys[I] && *Keys[I] < *Keys[I - 1]; };
    bool ordered = true;
    for (std::size_t i = 1; i < Keys.size() && ordered; ++i)
        ordered = !descends(i);
    if (ordered) {
        for (std::size_t i = 0; i < Keys.size(); ++i)
            order.push_back(i);
        return order;
    }
    for (std::size_t i = 0; i < Keys.size();) {
        if (!Keys[i]) {
            order.push_back(i++);
            continue;
        }
        std::size_t end = i;
        while (end < Keys.size() && Keys[end])
            ++end;
        SortRun(Keys, i, end, order);
        i = end;
    }
    return order;
}

} // namespace kvld
