#pragma once
// A uniform grid over a drawing's extents: which items meet a box, without
// looking at every item. Items that cover many cells are kept aside and always
// answered.
#include "BusiModel/Cad/kvldCadDocument.h"

#include <cstdint>
#include <vector>

namespace kvld::cad {

class TCadGridIndex {
public:
    // Item i has the box Boxes[i]; empty boxes are never answered.
    void Build(const std::vector<TCadBox>& Boxes, const TCadBox& Extents);
    // The items whose boxes meet Box, each once, in ascending order.
    std::vector<int> Query(const TCadBox& Box) const;
    // The same answer without touching the index's marks, so that threads may
    // query one index at once.
    std::vector<int> QueryShared(const TCadBox& Box) const;
    bool IsEmpty() const { return FBoxes.empty(); }

private:
    int CellX(double X) const;
    int CellY(double Y) const;
    template <class TTake>
    void VisitCandidates(const TCadBox& Box, const TTake& Take) const;

    std::vector<TCadBox> FBoxes;
    TCadBox FExtents;
    int FColumns = 0;
    int FRows = 0;
    double FCellWidth = 1;
    double FCellHeight = 1;
    std::vector<std::vector<int>> FCells;
    std::vector<int> FLarge;
    mutable std::vector<std::uint32_t> FStamps;
    mutable std::uint32_t FStamp = 0;
};

} // namespace kvld::cad
