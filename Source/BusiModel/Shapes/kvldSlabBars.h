#pragma once
// The main bars lying in a slab: of a "现浇板" the "板受力筋" and "跨板受力筋",
// of a "筏板" the "筏板主筋" and "跨筏板主筋", among the slab's intersecting
// shapes on a shared floor, whose area overlaps the slab's. A span kind is
// measured by the polygon of its vertices, the others by their own polygons.
#include <vector>

class TCaDigitizerShape;
class TCaMultiPolygonList;

namespace kvld {

std::vector<TCaDigitizerShape*> OverlappingSlabBars(TCaDigitizerShape& Slab);
// A polygon of the shape's vertices added to the list: how a span kind's
// region is measured.
void AddVertexPolygon(TCaMultiPolygonList& List, TCaDigitizerShape& Shape);

} // namespace kvld
