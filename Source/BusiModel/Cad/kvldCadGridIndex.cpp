/*
 * Splits a drawing's extents into equal cells, lists in each cell the items whose boxes touch it,
 * and answers a box query by gathering those lists and testing the real boxes. Build replaces
 * everything held and must not run beside a query. Query weeds out repeated items with stamps kept
 * in the index, while QueryShared uses marks of its own.
 */
#include "BusiModel/Cad/kvldCadGridIndex.h"

#include <algorithm>
#include <cmath>

namespace kvld::cad {
namespace {
constexpr int kMaxSide = 1024;
// An item covering more cells than this goes to the list answered always.
constexpr long long kMaxCellsPerItem = 64;
} // namespace

void TCadGridIndex::Build(const std::vector<TCadBox>& Boxes, const TCadBox& Extents)
{
    FBoxes = Boxes;
    FExtents = Extents;
    FCells.clear();
    FLarge.clear();
    // Stamp 0 means never found; the first query raises FStamp to 1, so no item looks already
    // taken.
    FStamps.assign(FBoxes.size(), 0);
    FStamp = 0;
    if (FBoxes.empty() || Extents.IsEmpty()) {
        // Zero columns tell both queries to answer nothing before they touch a cell.
        FColumns = FRows = 0;
        return;
    }
    // Aims at about one cell per item: 10,000 items give 100 by 100 cells. The cap is reached at
    // 1024 squared, 1,048,576 items.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(FBoxes.size()))), 1, kMaxSide);
    FColumns = FRows = side;
    // The lower bound keeps CellX from dividing by zero when all items lie on one vertical line.
    FCellWidth = std::max(Extents.Width() / side, 1e-9);
    FCellHeight = std::max(Extents.Height() / side, 1e-9);
    FCells.assign(static_cast<std::size_t>(FColumns) * FRows, {});
    for (int i = 0; i < static_cast<int>(FBoxes.size()); ++i) {
        const TCadBox& b = FBoxes[i];
        if (b.IsEmpty())
            continue;
        const int x1 = CellX(b.Left), x2 = CellX(b.Right), y1 = CellY(b.Bottom), y2 = CellY(b.Top);
        // A box over 8 by 8 cells, 64, still goes into the grid; one over 9 by 8, 72, goes to the
        // large list.
        if (static_cast<long long>(x2 - x1 + 1) * (y2 - y1 + 1) > kMaxCellsPerItem) {
            FLarge.push_back(i);
            continue;
        }
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                FCells[static_cast<std::size_t>(y) * FColumns + x].push_back(i);
    }
}

int TCadGridIndex::CellX(double X) const
{
    const double cell = std::floor((X - FExtents.Left) / FCellWidth);
    if (!(cell >= 0))  // also NaN
        return 0;
    // Limited while still a double, because converting a value too large for int is undefined.
    // Positions beyond the extents fall into the edge cells.
    return static_cast<int>(std::min(cell, static_cast<double>(FColumns - 1)));
}

int TCadGridIndex::CellY(double Y) const
{
    const double cell = std::floor((Y - FExtents.Bottom) / FCellHeight);
    if (!(cell >= 0))  // also NaN
        return 0;
    return static_cast<int>(std::min(cell, static_cast<double>(FRows - 1)));
}

// Every item listed in the cells the box covers, and the large ones; an item
// may come more than once.
template <class TTake>
void TCadGridIndex::VisitCandidates(const TCadBox& Box, const TTake& Take) const
{
    for (int item : FLarge)
        Take(item);
    const int x1 = CellX(Box.Left), x2 = CellX(Box.Right), y1 = CellY(Box.Bottom), y2 = CellY(Box.Top);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            for (int item : FCells[static_cast<std::size_t>(y) * FColumns + x])
                Take(item);
}

std::vector<int> TCadGridIndex::Query(const TCadBox& Box) const
{
    std::vector<int> found;
    if (FColumns == 0 || !Box.Meets(FExtents))
        return found;
    // When the counter wraps to 0, old stamps could equal new numbers, so all are cleared and
    // counting restarts at 1.
    if (++FStamp == 0) {
        std::fill(FStamps.begin(), FStamps.end(), 0);
        FStamp = 1;
    }
    VisitCandidates(Box, [&](int Item) {
        if (FStamps[Item] != FStamp && FBoxes[Item].Meets(Box)) {
            FStamps[Item] = FStamp;
            found.push_back(Item);
        }
    });
    // Cells yield items in grid order; sorting restores item order.
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<int> TCadGridIndex::QueryShared(const TCadBox& Box) const
{
    std::vector<int> found;
    if (FColumns == 0 || !Box.Meets(FExtents))
        return found;
    // Marks of its own, read back in item order: no sorting of a view that
    // holds most of a large drawing.
    std::vector<std::uint8_t> marks(FBoxes.size(), 0);
    VisitCandidates(Box, [&](int Item) {
        if (!marks[Item] && FBoxes[Item].Meets(Box))
            marks[Item] = 1;
    });
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            found.push_back(static_cast<int>(i));
    return found;
}

} // namespace kvld::cad
