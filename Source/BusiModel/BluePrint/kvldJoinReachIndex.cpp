#include "BusiModel/BluePrint/kvldJoinReachIndex.h"

#include "BusiModel/BluePrint/unCaBluePrintCompCalcIntf.h"
#include "BusiModel/Cad/kvldCadGridIndex.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kvld {

struct TJoinReachIndex::TGrid {
    cad::TCadGridIndex FIndex;
};

TJoinReachIndex::TJoinReachIndex(const std::vector<ICaBluePrintCompCalc*>& Walls)
    : FCount(Walls.size()), FGrid(std::make_unique<TGrid>())
{
    std::vector<cad::TCadBox> boxes(Walls.size());
    cad::TCadBox extents;
    for (std::size_t i = 0; i < Walls.size(); ++i) {
        std::array<double, 4> reach{};
        if (Walls[i]->GetJoinReach(reach)) {
            boxes[i] = {reach[0], reach[1], reach[2], reach[3]};
            extents.Include(boxes[i]);
        } else {
            FUnknown.push_back(i);
        }
    }
    FGrid->FIndex.Build(boxes, extents);
}

TJoinReachIndex::~TJoinReachIndex() = default;

std::vector<std::size_t> TJoinReachIndex::Near(ICaBluePrintCompCalc& Wall) const
{
    std::array<double, 4> reach{};
    std::vector<std::size_t> near;
    if (!Wall.GetJoinReach(reach)) {
        near.resize(FCount);
        std::iota(near.begin(), near.end(), std::size_t{0});
        return near;
    }
    const std::vector<int> found = FGrid->FIndex.Query({reach[0], reach[1], reach[2], reach[3]});
    near.assign(found.begin(), found.end());
    if (!FUnknown.empty()) {
        near.insert(near.end(), FUnknown.begin(), FUnknown.end());
        std::sort(near.begin(), near.end());
    }
    return near;
}

} // namespace kvld
