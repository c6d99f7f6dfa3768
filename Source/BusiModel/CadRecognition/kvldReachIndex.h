#pragma once
// The segments or points of a recognition run by their boxes: which of them
// may lie within a reach of a box, without asking every one. The answer is a
// superset, in ascending order, of the items the caller's own measure can
// take, so that a loop over it picks what a loop over all items would. Items
// with a coordinate that is no finite number are always answered, and a box
// asked about with such a coordinate is answered with every item: the
// caller's measure judges them as before.
#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

namespace kvld {

class TReachIndex {
public:
    // An index of nothing.
    TReachIndex() = default;
    static TReachIndex OfSegments(const std::vector<GLineSeg>& Segments);
    static TReachIndex OfPoints(const std::vector<GPointF>& Points);
    static TReachIndex OfBoxes(std::vector<cad::TCadBox> Boxes) { return TReachIndex(std::move(Boxes)); }

    // The items whose box comes within Reach of Box (or of the point's or
    // the segment's box) in both directions.
    std::vector<int> Within(const cad::TCadBox& Box, double Reach) const;
    std::vector<int> Within(const GPointF& Point, double Reach) const;
    std::vector<int> Within(const GLineSeg& Segment, double Reach) const;

private:
    explicit TReachIndex(std::vector<cad::TCadBox> Boxes);

    cad::TCadGridIndex FIndex;
    std::vector<int> FUnbounded;
    int FCount = 0;
};

} // namespace kvld
