#pragma once
// How far a bar's corner or side of a four-cornered section lies from the
// same corner or side of the section above or below ("上△", "下△").
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

namespace kvld {

// The first vertex of the outline nearer to Position than D; -1 when none.
int FindCornerIndex(const std::vector<GPointF>& Outline, const GPointF& Position, double D);
// The first edge (vertex i to i + 1, the fourth back to the first) nearer to
// Position than D; -1 when none.
int FindSideEdgeIndex(const std::vector<GPointF>& Outline, const GPointF& Position, double D);
// Corner: the larger distance of the bar's corner to the other outline's two
// edges at that corner, as lines. Side: the distance of the bar's edge start to
// the line of the other outline's same edge. 0 without a match or with an
// outline of 3 vertices or fewer; rounded to 0.01, ties to even.
double CornerSectionDelta(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other,
                          const GPointF& Position, double D);
double SideSectionDelta(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other,
                        const GPointF& Position, double D);

// Of the other outline's two edges at the bar's corner, the vertex indices of
// the one farther from the bar's corner: (i - 1, i) or (i, i + 1), wrapping;
// false without a corner or a usable outline.
bool FartherCornerEdge(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other, const GPointF& Position,
                       double D, int& First, int& Second);

} // namespace kvld
