#pragma once
// Cutting an area across a line: the parts of a polygon on either side of the
// line through a segment, each with its own holes. The supports of a beam use
// it to share a carrying neighbour's area between the two spans it bounds.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

class TCaMultiPolygon;
class TCaMultiPolygonList;

namespace kvld {

// Appends to Parts the parts of Polygon on the left and on the right of the line
// through Cut (left parts first); true when there is more than one part. A cut
// shorter than 1e-6 has no direction and leaves the polygon whole (one part).
bool CutPolygonAlongLine(const TCaMultiPolygon& Polygon, const GLineSeg& Cut, TCaMultiPolygonList& Parts);

} // namespace kvld
