#pragma once
// Whether a point lies strictly inside an outline, answered as
// PointInPolygon(Outline, Point, 1, 1) == 0 answers it, from the few edges
// that can decide it: a point within 100 of no edge's box is on none, and a
// ray towards decreasing X meets only edges whose height reaches the point's.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvld {

class TOutlineCells {
public:
    explicit TOutlineCells(TArrayGPointF Outline);
    bool Inside(const GPointF& Point) const;

private:
    bool InsideAskingEveryEdge(const GPointF& Point) const;
    bool CellOf(const GPointF& Point, std::int64_t& X, std::int64_t& Y) const;

    TArrayGPointF FOutline;
    // Outlines with a point that is no finite number are asked whole.
    bool FWhole = false;
    double FMinX = 0;
    double FMinY = 0;
    double FMaxY = 0;
    double FCell = 1;
    // Sloping edges by the rows of cells their heights (widened) cross;
    // level edges, which only a point near them can be on, by the cells of
    // their widened boxes. Edges by their first point's index.
    std::unordered_map<std::int64_t, std::vector<int>> FRows;
    std::unordered_map<std::uint64_t, std::vector<int>> FLevel;
};

} // namespace kvld
