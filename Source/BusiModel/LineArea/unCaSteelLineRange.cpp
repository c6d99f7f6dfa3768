#include "BusiModel/LineArea/unCaSteelLineRange.h"

#include "BusiModel/Geometry/kvldGeometryState.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/LineArea/kvldOutlineMeasures.h"

#include <algorithm>
#include <cmath>

namespace {

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

GLineEquation Through(GLineEquation Line, const GPointF& P)
{
    Line.C = -(Line.A * P.X + Line.B * P.Y);
    return Line;
}

// Every edge of the loop, the closing one included.
template <class F> void ForEachEdge(const TArrayGPointF& Loop, F&& Visit)
{
    const std::size_t n = Loop.size();
    for (std::size_t i = 0; i < n; ++i)
        Visit(GLineSeg{Loop[i], Loop[(i + 1) % n]});
}

} // namespace

double TCaSegmentWithPolygon::MeasureSupport(double& FirstSide, double& SecondSide) const
{
    FirstSide = 0;
    SecondSide = 0;
    if (!Polygon)
        return 0;
    const GPointF m{(Segment.P0.X + Segment.P1.X) / 2, (Segment.P0.Y + Segment.P1.Y) / 2};
    const GLineEquation piece = GetLineEquation(Segment.P0, Segment.P1);
    GLineEquation across = std::abs(piece.B) <= 1e-6   ? GLineEquation{0, 1, 0}
                           : std::abs(piece.A) <= 1e-6 ? GLineEquation{1, 0, 0}
                                                       : GLineEquation{-piece.B / piece.A, 1, 0};
    across = Through(across, m);
    TArrayGPointF points;
    ForEachEdge(kvld::LoopPoints(Polygon->GetOuterLoop()), [&](const GLineSeg& Edge) {
        GPointF at;
        if (GetLineSegmentIntersection(across, Edge, at, 0.1, 0.1))
            points.push_back(at);
    });
    const double width = points.size() == 2 ? Distance(points[0], points[1]) : 0;
    if (GPointF at; GetLineSegmentIntersection(across, Segment, at, 0.1, 0.1))
        points.push_back(at);
    std::stable_sort(points.begin(), points.end(), [](const GPointF& A, const GPointF& B) {
        return A.X != B.X ? A.X < B.X : A.Y > B.Y;
    });
    if (points.size() == 3) {
        FirstSide = Distance(points[0], points[1]);
        SecondSide = Distance(points[1], points[2]);
    }
    return width;
}

namespace kvld {

void AssignPiecesTo(std::vector<TCaSegmentWithPolygon>& Pieces, const TCaMultiPolygon& Polygon)
{
    const TArrayGPointF loop = LoopPoints(Polygon.GetOuterLoop());
    const int n = static_cast<int>(loop.size());
    const std::size_t present = Pieces.size();
    for (std::size_t i = 0; i < present; ++i) {
        if (Pieces[i].Polygon)
            continue;
        const GPointF s = Pieces[i].Segment.P0;
        const GPointF e = Pieces[i].Segment.P1;
        const bool startInside = PointInConvexPolygon(loop.data(), n, s, 0.1);
        if (startInside && PointInConvexPolygon(loop.data(), n, e, 0.1)) {
            Pieces[i].Polygon = &Polygon;
            continue;
        }
        TArrayGPointF crossings;
        ForEachEdge(loop, [&](const GLineSeg& Edge) {
            GPointF at;
            if (GetSegmentsCrossPoint(Pieces[i].Segment, Edge, at))
                crossings.push_back(at);
        });
        std::vector<GLineSeg> appended;
        if (crossings.size() == 1) {
            const GPointF x = crossings[0];
            Pieces[i].Polygon = &Polygon;
            Pieces[i].Segment = startInside ? GLineSeg{s, x} : GLineSeg{x, e};
            appended.push_back(startInside ? GLineSeg{x, e} : GLineSeg{s, x});
        } else if (crossings.size() == 2) {
            const GPointF x0 = crossings[0];
            const GPointF x1 = crossings[1];
            Pieces[i].Polygon = &Polygon;
            Pieces[i].Segment = {x0, x1};
            if (Distance(s, x0) >= Distance(s, x1)) {
                if (Distance(s, x1) != 0)
                    appended.push_back({s, x1});
            } else if (Distance(s, x0) != 0) {
                appended.push_back({s, x0});
            }
            if (Distance(e, x0) >= Distance(e, x1)) {
                if (Distance(e, x1) != 0)
                    appended.push_back({x1, e});
            } else if (Distance(e, x0) != 0) {
                appended.push_back({x0, e});
            }
        }
        for (const GLineSeg& piece : appended)
            Pieces.push_back({piece, nullptr});
    }
}

bool BuildRangeRectangle(const GLineSeg& Piece, const GPointF& A, const GPointF& B, TArrayGPointF& Corners)
{
    const GLineEquation support = GetLineEquation(Piece.P0, Piece.P1);
    const GLineEquation across = GetLineEquation(A, B);
    const GLineEquation aLine = Through(support, A);
    const GLineEquation bLine = Through(support, B);
    const GLineEquation startLine = Through(across, Piece.P0);
    const GLineEquation endLine = Through(across, Piece.P1);
    const std::pair<GLineEquation, GLineEquation> pairs[] = {
        {aLine, startLine}, {aLine, endLine}, {bLine, endLine}, {bLine, startLine}};
    Corners.clear();
    for (const auto& [first, second] : pairs) {
        GPointF at;
        if (!GetLinesIntersection(first, second, at))
            return false;
        Corners.push_back(at);
    }
    return true;
}

bool MergeRangePolygons(TCaMultiPolygonList& Polygons)
{
    TCa2DBoolOperManage& bool2d = *GeometryState().FBoolOperManage;
    bool merged = true;
    while (merged && Polygons.GetCount() >= 2) {
        merged = false;
        TCaMultiPolygon* first = Polygons.GetPolygon(0);
        for (int i = Polygons.GetCount() - 1; i >= 1 && !merged; --i) {
            TCaMultiPolygon* other = Polygons.GetPolygon(i);
            if (first->GetArea() < 10 || other->GetArea() < 10)
                continue;
            bool2d.Execute(TCa2DBoolOperManage::opUnion, first, other);
            TCaMultiPolygonList* result = bool2d.GetResult();
            if (!result || result->GetCount() != 1)
                continue;
            first->Assign(result->GetPolygon(0));
            Polygons.Delete(i);
            merged = true;
        }
    }
    return Polygons.GetCount() == 1;
}

} // namespace kvld
