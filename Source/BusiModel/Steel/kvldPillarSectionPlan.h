#pragma once
// The plan tests of a pillar bar where the section changes between floors:
// whether the bar keeps off the other pillar's edges, and whether a beam on top
// crosses the edge the bar stands at.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string_view>
#include <vector>

namespace kvld {

// Of the four edges of Outline (the fourth back to the first), those whose
// distance from Position differs from half the Diameter by more than 1e-6:
// a side-middle bar ("B边一侧中部筋", "H边一侧中部筋") must be off all four, a
// corner bar ("角筋") off at least three; any other kind fails, as does an
// outline of fewer than four points.
bool BarKeepsOffEdges(const std::vector<GPointF>& Outline, const GPointF& Position, double Diameter,
                      std::string_view Kind);

// The segment with both ends taken to two decimals, halves away from zero.
GLineSeg HundredthsSegment(const GPointF& A, const GPointF& B);

// Some beam segment crosses or touches the edge (tolerance 0.01).
bool AnySegmentMeets(const GLineSeg& Edge, const std::vector<GLineSeg>& Beams);

} // namespace kvld
