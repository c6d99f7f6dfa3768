// Where another shape meets this shape's line (a beam or wall meeting a
// girder), for supports and spans.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeAxisIntf.h"

#include <algorithm>

namespace {

// Step 2 of the straight search: the axis line, then the mid lines of the
// polygons of the floor (the current floor's without a floor text).
bool MeetsLineArea(TCaDigitizerShape& Other, const GLineEquation& Line, GPointF& P, std::string_view Floor)
{
    TCaShapeGraphic* graphic = Other.GetShapeGraphic();
    GPointF a;
    GPointF b;
    if (auto* axis = dynamic_cast<ICaShapeAxisPoints*>(graphic); axis && axis->GetAxisLine(a, b)
        && GetLinesIntersection(Line, GetLineEquation(a, b), P) && graphic->HitTestPoint(P.X, P.Y, 1.0) != 0)
        return true;
    ICaFloorMultiPolygonList* floors = Other.GetFloorPolygons();
    TCaMultiPolygonList* polygons =
        !floors ? nullptr : Floor.empty() ? floors->GetCurrentFloorPolygons() : floors->GetFloorPolygonsOf(Floor);
    if (!polygons)
        return false;
    for (int i = 0; i < polygons->GetCount(); ++i) {
        TCaMultiPolygon* polygon = polygons->GetPolygon(i);
        if (polygon->GetMidLoop().Count() < 2)
            polygon->BuildMidLoop();
        const std::vector<GPointF> mid = polygon->GetMidLoop().GetPointArray();
        if (mid.size() >= 2 && GetLinesIntersection(Line, GetLineEquation(mid.front(), mid.back()), P)
            && polygon->ContainsPoint(1, P.X, P.Y))
            return true;
    }
    return false;
}

// Step 3: the foot of the area's axis point, or of the centre of its vertices'
// box, on this shape's first-to-last line.
bool MeetsArea(TCaDigitizerShape& Other, const GLineSeg& Own, GPointF& P)
{
    GPointF q;
    auto* axis = dynamic_cast<ICaShapeAxisPoints*>(Other.GetShapeGraphic());
    if (!axis || !axis->GetAxisPoint(q)) {
        const std::vector<GPointF> points = Other.GetOutlinePoints();
        if (points.empty())
            return false;
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
        q = {(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2};
    }
    P = GetPerpendicularFoot(q, Own);
    return true;
}

} // namespace

bool TCaDigitizerShape::FindJoinPoint(TCaDigitizerShape* Other, GPointF& P, std::string_view Floor, int& Index,
                                      bool& OnArc)
{
    // Plan shapes answer no arc outlines yet, so the search runs along the
    // straight first-to-last line.
    Index = -1;
    OnArc = false;
    const TCaPointList* points = GetPointList();
    if (!Other || !points || points->GetCount() < 2)
        return false;
    GLineSeg own;
    points->GetFirstLastSegment(own);
    const GLineEquation line = GetLineEquation(own.P0, own.P1);
    if (Other->GraphicIs("TCaShapeLineArea"))
        return MeetsLineArea(*Other, line, P, Floor);
    if (Other->GraphicIs("TCaShapeArea"))
        return MeetsArea(*Other, own, P);
    return false;
}
