#pragma once
// The (question, answer) pairs a condition builder recorded, in order.
#include "Library/Rules/unCondSet.h"

#include <string>
#include <utility>
#include <vector>

namespace kvld::test {

using TCondPairs = std::vector<std::pair<std::string, std::string>>;

inline TCondPairs PairsOf(const TCondSet& Conditions)
{
    TCondPairs pairs;
    for (int i = 0; i < Conditions.Count(); ++i)
        pairs.emplace_back(Conditions.GetCondName(i), Conditions.GetCondValueAt(i));
    return pairs;
}

} // namespace kvld::test
