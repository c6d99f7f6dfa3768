#pragma once
// Whether two lines of points (mid loops of line-area polygons, taken as open
// polylines) join: they share an edge or a point of one lies on an edge of the
// other. A shared edge has its ends on the other's edges, so testing every
// point of each against every edge of the other decides both.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

namespace kvld {

// Within Tolerance of an edge; a line of one point has no edge.
bool PolylinesJoin(const TArrayGPointF& A, const TArrayGPointF& B, double Tolerance);

} // namespace kvld
