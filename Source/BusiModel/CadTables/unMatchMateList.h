#pragma once
// The candidates of one search, in UTF-16 ordinal order of their numbers, and
// the property that was searched.
#include "BusiModel/CadTables/unMatchMate.h"

#include <memory>
#include <string>
#include <vector>

class TMatchMateList {
public:
    std::string PropName;
    // The candidate of the record, made in number order when missing.
    TMatchMate& FindOrAdd(const TMateData* Data);
    void Clear() { FItems.clear(); }
    const std::vector<std::unique_ptr<TMatchMate>>& GetItems() const { return FItems; }

private:
    std::vector<std::unique_ptr<TMatchMate>> FItems;
};

// Candidates held elsewhere.
using TMatchMateLinkList = std::vector<TMatchMate*>;

namespace kvld {
// Highest score first; equal scores keep their order (an insertion sort that
// moves a candidate before the earlier ones of strictly smaller score).
void SortBySimilar(TMatchMateLinkList& List);
} // namespace kvld
