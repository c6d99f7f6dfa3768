#pragma once
// Circles placed on the plan are polygons of a fixed division: round walls,
// round slabs and round openings share it, and a closed round outline is
// recognised by its vertex count (the division plus the closing vertex).
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

namespace kvld {

// Segments of a placed circle (2.5 degrees each).
inline constexpr int kRoundDivision = 144;

// The vertices of the circle about (CX, CY) with radius R: vertex k at angle
// k * 2 pi / division, at (CX + R cos, CY - R sin), so that they run counter-
// clockwise on the screen, where Y grows downward. The closing vertex (equal
// to the first) is not included.
std::vector<GPointF> RoundVertices(double CX, double CY, double R);

} // namespace kvld
