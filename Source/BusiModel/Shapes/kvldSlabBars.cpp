/*
 * Narrows a slab's intersecting shapes by shared floor and sub-class before running the polygon
 * overlap test on those left. The slab's sub-class picks the pair of bar kinds, and the bar's kind
 * decides which polygons are compared. The result points at the intersecting shapes themselves,
 * not copies.
 */
#include "BusiModel/Shapes/kvldSlabBars.h"

#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"

#include <string>
#include <string_view>

void kvld::AddVertexPolygon(TCaMultiPolygonList& List, TCaDigitizerShape& Shape)
{
    // Added before the points are read, so a shape without a point list still leaves a polygon
    // with an empty outer loop.
    TCaMultiPolygon& polygon = List.AddNew();
    const TCaPointList* points = Shape.GetPointList();
    for (int p = 0; points && p < points->GetCount(); ++p)
        polygon.GetOuterLoop().AddPoint(points->GetPoint(p)->GetX(), points->GetPoint(p)->GetY());
}

std::vector<TCaDigitizerShape*> kvld::OverlappingSlabBars(TCaDigitizerShape& Slab)
{
    std::vector<TCaDigitizerShape*> bars;
    const std::string subClass = Slab.GetCompSubClass();
    const bool slab = subClass == "现浇板";
    TCaIntersectShapeList* intersecting = Slab.GetIntersectShapes();
    TCaMultiPolygonList* own = Slab.GetMultiPolygonList();
    if ((!slab && subClass != "筏板") || !intersecting || !own)
        return bars;
    const std::string_view onSlab = slab ? "板受力筋" : "筏板主筋";
    const std::string_view spanning = slab ? "跨板受力筋" : "跨筏板主筋";
    // Runs from last to first, so overlapping shapes at 0, 1 and 2 are returned as 2, 1, 0.
    for (int i = intersecting->GetCount() - 1; i >= 0; --i) {
        TCaDigitizerShape* other = intersecting->GetShape(i);
        if (!other || !Slab.SharesFloorWith(other))
            continue;
        const std::string kind = other->GetCompSubClass();
        bool overlaps = false;
        if (kind == onSlab) {
            overlaps = own->IsOverlapping(other->GetMultiPolygonList());
        } else if (kind == spanning) {
            // Lives for this one test, so the bar's own polygon list stays unchanged.
            TCaMultiPolygonList temporary;
            AddVertexPolygon(temporary, *other);
            overlaps = own->IsOverlapping(&temporary);
        }
        if (overlaps)
            bars.push_back(other);
    }
    return bars;
}
