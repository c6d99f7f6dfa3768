#pragma once
// The evaluation order of a parameter list: a depth-first walk in list order
// that puts every parameter after the parameters its expression names. A
// reference cycle ends silently; its members keep the order the walk reached
// them in.
#include <functional>
#include <vector>

namespace kvld {

// RefsOf(index) answers the indices the parameter at index refers to.
std::vector<int> DependencyOrder(int Count, const std::function<std::vector<int>(int)>& RefsOf);

} // namespace kvld
