#pragma once
// The order of the nodes of one level of a summary tree, as the quantity
// reports have always shown them: an exchange sort over all pairs (a later
// node is swapped in when it comes first) by floor number for floor nodes
// ("楼层": the number of the floor name, basements negative), not at all for
// component nodes ("构件") and by ordinal name otherwise; then a node named
// "基础层" goes first and one named "其它" last. Every level below is sorted
// the same way.
class IList;

namespace kvld {

// The children of Node are base items of one level (one Code). The exchange
// sort's own order, ties included, in O(n log n) per level.
void SortSummaryLevel(IList& Node);

} // namespace kvld
