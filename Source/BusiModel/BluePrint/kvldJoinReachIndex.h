#pragma once
// The walls and coupling beams of a sheet component list in a grid of their
// join reaches: a stale wall is fitted only to those whose reach meets its
// own, so joining grows with n log n instead of the stale walls times all.
#include <cstddef>
#include <memory>
#include <vector>

class ICaBluePrintCompCalc;

namespace kvld {

class TJoinReachIndex {
public:
    // The reaches of Walls as they stand now.
    explicit TJoinReachIndex(const std::vector<ICaBluePrintCompCalc*>& Walls);
    ~TJoinReachIndex();
    TJoinReachIndex(const TJoinReachIndex&) = delete;
    TJoinReachIndex& operator=(const TJoinReachIndex&) = delete;

    // Ascending indices into Walls of those Wall may join: every one whose
    // reach meets Wall's, and every one whose reach is not known; all of them
    // when Wall's is not known.
    std::vector<std::size_t> Near(ICaBluePrintCompCalc& Wall) const;

private:
    struct TGrid;
    std::size_t FCount;
    std::vector<std::size_t> FUnknown;
    std::unique_ptr<TGrid> FGrid;
};

} // namespace kvld
