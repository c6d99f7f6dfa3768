#pragma once
// The floor range subtraction of the merge: what remains of a list of floor
// range texts once the floors of another list are taken out, as pieces written
// like the originals (spans with "-", lists with ",", basements with "B").
#include <string>
#include <vector>

namespace kvld {

// A minus B: for each entry of B in order, each floor of it is removed from
// every entry of the current result, which then stands for what remains of it.
// An entry without "-" or "," that is no floor number does not remain.
std::vector<std::string> FloorRangesMinus(const std::vector<std::string>& A, const std::vector<std::string>& B);

} // namespace kvld
