// Where another shape meets this shape's line (a beam or wall meeting a
// girder), for supports and spans.
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldGraphicVertices.h"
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

// The centre of the box of Other's vertices; false without vertices.
bool GetVerticesBoxCentre(TCaDigitizerShape& Other, GPointF& Centre)
{
    const std::vector<GPointF> points = Other.GetOutlinePoints();
    if (points.empty())
        return false;
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    Centre = {(minX->X + maxX->X) / 2, (minY->Y + maxY->Y) / 2};
    return true;
}

// Step 3: the foot of the area's axis point, or of the centre of its vertices'
// box, on this shape's first-to-last line.
bool MeetsArea(TCaDigitizerShape& Other, const GLineSeg& Own, GPointF& P)
{
    GPointF q;
    auto* axis = dynamic_cast<ICaShapeAxisPoints*>(Other.GetShapeGraphic());
    if ((!axis || !axis->GetAxisPoint(q)) && !GetVerticesBoxCentre(Other, q))
        return false;
    P = GetPerpendicularFoot(q, Own);
    return true;
}

// The arc search along the expanded segments E[i]-E[i + 1] of Own: a line-area
// meets the first segment that its axis line (else its first-to-last line)
// crosses within both; an area meets the segment nearest to the centre of its
// vertices' box, the first of equally near ones.
bool MeetsAlongArc(TCaDigitizerShape& Own, TCaDigitizerShape& Other, GPointF& P, int& Index)
{
    constexpr double kOnSegment = 1e-6;
    if (!Own.GetBluePrint() || !Other.GetBluePrint())
        return false;
    const std::vector<GPointF> e = kvld::ExpandVertices(Own.GetPointList(), false);
    const auto segment = [&](std::size_t I) { return GLineSeg{e[I], e[I + 1]}; };
    if (Other.GraphicIs("TCaShapeLineArea")) {
        GLineSeg m;
        auto* axis = dynamic_cast<ICaShapeAxisPoints*>(Other.GetShapeGraphic());
        if (!axis || !axis->GetAxisLine(m.P0, m.P1)) {
            const TCaPointList* points = Other.GetPointList();
            if (!points || points->GetCount() == 0)
                return false;
            points->GetFirstLastSegment(m);
        }
        for (std::size_t i = 0; i + 1 < e.size(); ++i) {
            const GLineSeg s = segment(i);
            if (GetLinesIntersection(GetLineEquation(s.P0, s.P1), GetLineEquation(m.P0, m.P1), P)
                && IsPointOnSegment(s, P, kOnSegment) && IsPointOnSegment(m, P, kOnSegment)) {
                Index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }
    GPointF q;
    if (!Other.GraphicIs("TCaShapeArea") || !GetVerticesBoxCentre(Other, q))
        return false;
    double best = 1.7e308;
    for (std::size_t i = 0; i + 1 < e.size(); ++i) {
        GPointF foot;
        if (const double d = GetPointSegmentDistance(q, segment(i), foot); d < best) {
            best = d;
            P = foot;
            Index = static_cast<int>(i);
        }
    }
    return true;
}

} // namespace

bool TCaDigitizerShape::FindJoinPoint(TCaDigitizerShape* Other, GPointF& P, std::string_view Floor, int& Index,
                                      bool& OnArc)
{
    Index = -1;
    OnArc = HasArc();
    const TCaPointList* points = GetPointList();
    if (!Other || !points || points->GetCount() < 2)
        return false;
    if (OnArc)
        return MeetsAlongArc(*this, *Other, P, Index);
    GLineSeg own;
    points->GetFirstLastSegment(own);
    const GLineEquation line = GetLineEquation(own.P0, own.P1);
    if (Other->GraphicIs("TCaShapeLineArea"))
        return MeetsLineArea(*Other, line, P, Floor);
    if (Other->GraphicIs("TCaShapeArea"))
        return MeetsArea(*Other, own, P);
    return false;
}
