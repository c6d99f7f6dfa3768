// Hit tests, snapping and point editing of the line-area graphic: it answers
// for the band of its width and for its calculated floor polygons rather than
// for the thin drawn line.
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/LineArea/kvldOutlineMeasures.h"

#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <cmath>

namespace {

// Start value for searches of the smallest distance, and the answer of GetDistanceTo for a shape
// without points.
constexpr double kHuge = 1.7e308;
// The pixel distance of hits and insertion.
constexpr double kHitPixels = 16;

double PolylineDistance(const TArrayGPointF& Points, const GPointF& P, GPointF& Nearest)
{
    return GetPointPolylineDistance(Points.data(), static_cast<int>(Points.size()), P, Nearest);
}

// Takes its argument by value, so the caller's points stay open; the repeated first point makes
// the closing edge visible to code that walks neighbouring pairs.
TArrayGPointF Closed(TArrayGPointF Points)
{
    if (!Points.empty())
        Points.push_back(Points.front());
    return Points;
}

bool HoldsArcVertex(const TCaPointList* Points)
{
    // Points that are no digitizer points count as not being arcs, and a null list gives false.
    for (int i = 0; Points && i < Points->GetCount(); ++i)
        if (const auto* vertex = dynamic_cast<const TCaDigitizerPoint*>(Points->GetPoint(i)); vertex && vertex->GetArc())
            return true;
    return false;
}

} // namespace

TCaMultiPolygonList* TCaShapeLineArea::GetCurrentPolygonList()
{
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaMultiPolygonList* current = list ? list->GetCurrentPolygons() : nullptr;
    // An empty list is turned into null, so callers need one test to tell a calculated shape from
    // an uncalculated one, and polygon 0 exists whenever the result is not null.
    return current && current->GetCount() > 0 ? current : nullptr;
}

// ---- Points on the shape -------------------------------------------------------------

bool TCaShapeLineArea::IsOnLine(double X, double Y, double)
{
    if (VertexCount() < 2)
        return false;
    GPointF nearest;
    const double d = PolylineDistance(GetVertexArray(true), {X, Y}, nearest);
    // Half the width is divided by the horizontal scale before it is compared with the distance.
    // The result holds up to 0.1 beyond it: with width 200 and scale 1, a distance of 100.08 is
    // accepted and 100.2 is not.
    const double half = GetLineWidth() / 2 / GetHorzScale();
    return half > d || std::fabs(half - d) <= 0.1;
}

bool TCaShapeLineArea::IsPointOnBody(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    // The drawn points are tried first, as a point can be hit outside the band or on a shape with
    // a single point.
    if (points && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return true;
    if (VertexCount() < 2)
        return false;
    GPointF nearest;
    return PolylineDistance(GetVertexArray(true), {X, Y}, nearest) <= GetLineWidth() / 2 + 0.01;
}

bool TCaShapeLineArea::IsNearDrawnLine(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() < 2)
        return false;
    TArrayGPointF drawn;
    for (int i = 0; i < points->GetCount(); ++i)
        drawn.push_back(points->GetPoint(i)->GetGPointF());
    GPointF nearest;
    // Divides by the view scale to turn pixels into drawing units: at scale 0.5 the reach is 32
    // units. The width of the band plays no part here.
    return PolylineDistance(drawn, {X, Y}, nearest) <= kHitPixels / Scale;
}

int TCaShapeLineArea::LocatePointInVertexPolygon(const GPointF& P)
{
    // Answers -1 for a point on an edge or with a sum other than 0, and -2 otherwise;
    // HitTestVertex takes -1 as a hit. No vertices give -2.
    const TArrayGPointF v = GetVertexArray(false);
    const std::size_t n = v.size();
    int sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The closing edge first.
        const GPointF& a = v[(i + n - 1) % n];
        const GPointF& b = v[i];
        if (P.Y < std::min(a.Y, b.Y) || P.Y > std::max(a.Y, b.Y))
            continue;
        // The sign tells on which side of the edge P lies. For the square (0,0), (10,0), (10,10),
        // (0,10), the point (5,5) gets +1 from both upright edges, sum 2, while (20,5) gets -1 and
        // +1, sum 0.
        const double cross = (b.X - a.X) * (P.Y - a.Y) - (b.Y - a.Y) * (P.X - a.X);
        if (cross == 0 && P.X >= std::min(a.X, b.X) && P.X <= std::max(a.X, b.X))
            return -1;
        sum += cross > 0 ? 1 : -1;
    }
    return sum != 0 ? -1 : -2;
}

int TCaShapeLineArea::HitFloorPolygons(const GPointF& P, int Initial)
{
    TCaFloorMultiPolygonList* list = GetFloorList();
    // Initial is the answer for a shape without calculated polygons. Otherwise the floor list
    // alone decides between 2, a hit, and 0.
    if (!list || !GetCurrentPolygonList())
        return Initial;
    return list->HitTestCurrent(P.X, P.Y) ? 2 : 0;
}

std::uint8_t TCaShapeLineArea::HitTestPoint(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    // 1 stands for a drawn point and 2 for the band. The point comes first because it usually lies
    // within the band too. Neither the selection nor the lock is asked here.
    if (points && points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        return 1;
    return IsOnLine(X, Y, Scale) ? 2 : 0;
}

int TCaShapeLineArea::HitTest(double X, double Y, double Scale)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    TCaPointList* points = GetPointList();
    int kind = 0;
    // Points can be hit just on a selected, unlocked shape; in other cases the click counts for
    // the floor polygons. FindPointAt is used here, where HitTestVertex calls SelectPointAt.
    if (shape && shape->GetSelected() && !GetLocked() && points &&
        points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    else
        kind = HitFloorPolygons({X, Y}, 0);
    // The kind is also stored in the shape, so a hit test changes its state.
    SetHitKind(static_cast<std::uint8_t>(kind));
    return kind;
}

std::uint8_t TCaShapeLineArea::HitTestVertex(double X, double Y, double Scale)
{
    // The edge and kind of the last test are reset first. DrawOn highlights the current edge, so
    // an old number would keep a segment lit.
    SetCurrentEdge(-1);
    SetHitKind(0);
    TCaDigitizerShape* shape = GetDigitizerShape();
    TCaPointList* points = GetPointList();
    int hit = 0;
    if (shape && shape->GetSelected() && !GetLocked() && points &&
        points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        hit = 1;
    if (hit == 0) {
        hit = HitFloorPolygons({X, Y}, 0);
        auto* floors = GetData() ? dynamic_cast<ICaFloorMultiPolygonList*>(GetData()->GetFloorPolygons()) : nullptr;
        // For a shape that holds a floor list but has no polygons yet, the drawn figure answers
        // instead: two vertices as a line within the pixel reach, three or more as a closed area.
        // The 0 from HitFloorPolygons is replaced here.
        if (floors && !GetCurrentPolygonList()) {
            const int count = VertexCount();
            if (count == 2)
                hit = IsNearDrawnLine(X, Y, Scale) ? 2 : 0;
            else if (count >= 3)
                hit = LocatePointInVertexPolygon({X, Y}) == -1 ? 2 : 0;
            else
                hit = 0;
        }
    }
    SetHitKind(static_cast<std::uint8_t>(hit));
    return static_cast<std::uint8_t>(hit);
}

bool TCaShapeLineArea::ContainsPoint(double X, double Y)
{
    const TArrayGPointF outline = BuildOutlinePolygon();
    // PointInPolygon reports 2 for a point outside; any other result counts as contained.
    if (!outline.empty() && PointInPolygon(outline.data(), static_cast<int>(outline.size()), {X, Y}) != 2)
        return true;
    ICaBluePrint* sheet = GetBluePrint();
    TCaMultiPolygonList* current = sheet ? GetCurrentPolygonList() : nullptr;
    // The calculated loops are in model coordinates and are mapped to the image before the test,
    // which is why this part needs a sheet. The loop is a copy, so the polygon itself is not
    // changed.
    for (int i = 0; current && i < current->GetCount(); ++i) {
        TArrayGPointF loop = kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop());
        for (GPointF& p : loop)
            p = sheet->ModelToImage(p);
        if (!loop.empty() && PointInPolygon(loop.data(), static_cast<int>(loop.size()), {X, Y}) != 2)
            return true;
    }
    return false;
}

double TCaShapeLineArea::GetDistanceTo(double X, double Y)
{
    TCaPointList* points = GetPointList();
    if (!points || points->GetCount() == 0)
        return kHuge;
    // A single point has no segment, so its own distance is the answer; the loop below would leave
    // the huge start value.
    if (points->GetCount() == 1)
        return GetPointDistance(points->GetFirst()->GetGPointF(), {X, Y});
    double best = kHuge;
    for (int i = 0; i + 1 < points->GetCount(); ++i) {
        GPointF nearest;
        best = std::min(best, GetPointSegmentDistance({X, Y}, {points->GetPoint(i)->GetGPointF(),
                                                                points->GetPoint(i + 1)->GetGPointF()},
                                                      nearest));
    }
    return best;
}

bool TCaShapeLineArea::IntersectsSegment(const GLineSeg& Segment)
{
    ICaBluePrint* sheet = GetBluePrint();
    if (!sheet)
        return false;
    TArrayGPointF outline = BuildOutlinePolygon();
    if (outline.size() <= 2)
        return false;
    // The outline is brought from image to model coordinates, in which Segment is compared.
    for (GPointF& p : outline)
        p = {sheet->ImageToModelX(p.X), sheet->ImageToModelY(p.Y)};
    const std::size_t n = outline.size();
    // The edges alone are tested, including the one from the last point back to the first; the
    // inside of the outline is not.
    for (std::size_t i = 0; i < n; ++i)
        if (IsSegmentsOverlap(Segment, {outline[i], outline[(i + 1) % n]}, 1e-6, 1e-6))
            return true;
    return false;
}

void TCaShapeLineArea::RebuildMidPoints()
{
    TCaPointList* mids = GetMidPoints();
    if (!mids)
        return;
    // The middles of the drawn line come first, those of the calculated polygons are added behind
    // them, and the whole set is handed over in one call at the end.
    std::vector<kvld::TMidPointSpec> specs = kvld::PolylineMidPoints(GetPointList());
    ICaBluePrint* sheet = GetBluePrint();
    TCaMultiPolygonList* current = sheet && VertexCount() >= 2 ? GetCurrentPolygonList() : nullptr;
    for (int i = 0; current && i < current->GetCount(); ++i) {
        const TArrayGPointF loop = kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop());
        const std::size_t n = loop.size();
        // For four points the pairs are 3-0, 0-1, 1-2 and 2-3. A loop of a single point has no
        // edge and is skipped.
        for (std::size_t k = 0; n > 1 && k < n; ++k) {
            // The closing edge first.
            const GPointF a = sheet->ModelToImage(loop[(k + n - 1) % n]);
            const GPointF b = sheet->ModelToImage(loop[k]);
            specs.push_back({(a.X + b.X) / 2, (a.Y + b.Y) / 2, -1, -1, 0});
        }
    }
    kvld::AssignMidPoints(*mids, specs);
}

// ---- Insertion and segments ----------------------------------------------------------

int TCaShapeLineArea::FindInsertIndex(double X, double Y, double Scale)
{
    TCaPointList* list = GetVertexList();
    if (!list || VertexCount() < 2)
        return -1;
    // v holds the line with its vertices expanded, and positions[k] the number of points written
    // up to and including vertex k. The two together lead from a place in v back to a vertex.
    TArrayGPointF v(static_cast<std::size_t>(list->GetExpandedCount()));
    std::vector<int> positions;
    int pos = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        list->AppendPointToArray(v, i, pos);
        positions.push_back(pos);
    }
    // Cuts off places that were reserved but not written, which would otherwise form segments of
    // their own.
    v.resize(static_cast<std::size_t>(pos));
    double best = kHuge;
    int e = -1;
    for (std::size_t i = 1; i < v.size(); ++i) {
        GPointF nearest;
        const double d = GetPointSegmentDistance({X, Y}, {v[i - 1], v[i]}, nearest);
        if (d < best) {
            best = d;
            // e is the index in v of the end point of the nearest segment; on equal distances the
            // earlier segment stays.
            e = static_cast<int>(i);
        }
    }
    // A distance of exactly 16 pixels is already too far. Once past this test v has at least two
    // points, so positions[0] exists.
    if (e < 0 || best >= kHitPixels / Scale)
        return -1;
    // Within the first half of the points of vertex 0 the answer is the vertex count, the place
    // behind the last vertex.
    if (positions[0] / 2.0 > e)
        return VertexCount();
    if (positions[0] < e) {
        for (std::size_t k = 1; k < positions.size(); ++k) {
            const int c = positions[k - 1];
            const int d = positions[k];
            // Before the middle of a vertex's run the new point goes in front of that vertex,
            // after it behind. With positions 1 and 11 the middle is 6: e = 4 gives index 1 and e
            // = 8 gives 2. For one point per vertex the result is e itself.
            if (e < c + (d - c) / 2.0)
                return static_cast<int>(k);
            if (d >= e)
                return static_cast<int>(k) + 1;
        }
        return VertexCount();
    }
    return 1;
}

int TCaShapeLineArea::GetSegmentIndexAt(GPointF& Point, double Scale)
{
    TCaPointList* fills = GetFillUpPointList();
    if (!fills || fills->GetCount() < 2)
        return -1;
    // A three-point arc is handled on its own, since its straight fill-up segments do not follow
    // the curve.
    if (VertexCount() == 3 && HoldsArcVertex(GetPointList()))
        return GetArcSegmentIndexAt(Point);
    const int kind = GetBaseLineType();
    const double w = GetLineWidth();
    const int last = fills->GetCount() - 1;
    for (int i = 0; i < last; ++i) {
        const auto* start = dynamic_cast<const TCaDigitizerPoint*>(fills->GetPoint(i));
        const auto* end = dynamic_cast<const TCaDigitizerPoint*>(fills->GetPoint(i + 1));
        // Segments that touch an arc vertex are skipped, except where that vertex is the very
        // first or very last point of the list.
        if ((start && start->GetArc() && i != 0) || (end && end->GetArc() && i + 1 != last))
            continue;
        const GLineSeg segment{fills->GetPoint(i)->GetGPointF(), fills->GetPoint(i + 1)->GetGPointF()};
        TArrayGPointF band;
        BuildOutline(kind, band, segment.P0.X, segment.P0.Y, segment.P1.X, segment.P1.Y, w, w / 2);
        GPointF nearest;
        const double d = GetPointSegmentDistance(Point, segment, nearest);
        // A point inside the band counts as a hit, as does one within 16 pixels of the line, so
        // narrow bands can still be picked. The first segment that fits wins, and Point is moved
        // onto it.
        if (PointInPolygon(band.data(), 4, Point) != 2 || d <= kHitPixels / Scale) {
            Point = nearest;
            return i;
        }
    }
    return -1;
}

int TCaShapeLineArea::GetArcSegmentIndexAt(GPointF& Point)
{
    TCaMultiPolygonList* current = GetCurrentPolygonList();
    if (!current)
        return -1;
    const TArrayGPointF loop = kvld::LoopPoints(current->GetPolygon(0)->GetOuterLoop());
    // The cursor must lie on the first calculated polygon, with 0.01 to spare; an uncalculated arc
    // is therefore not found.
    if (loop.size() < 3 || PointInPolygon(loop.data(), static_cast<int>(loop.size()), Point, 0.01) == 2)
        return -1;
    // Relies on the caller having made sure that there are exactly three vertices.
    const TCaPointList* points = GetPointList();
    const GPointF first = points->GetPoint(0)->GetGPointF();
    const GPointF middle = points->GetPoint(1)->GetGPointF();
    const GPointF last = points->GetPoint(2)->GetGPointF();
    GPointF centre;
    // Fails when the three points lie on one line and have no common circle.
    if (!GetCircumcenter(first.X, first.Y, middle.X, middle.Y, last.X, last.Y, centre.X, centre.Y))
        return -1;
    const double reach = GetPointDistance(centre, Point);
    // At the centre itself the ray has no direction, and the division below would be by zero.
    if (reach <= 0)
        return -1;
    // The ray from the centre through the cursor, carried a band width beyond it,
    // meets the arc once when the cursor lies over the arc.
    const double w = GetLineWidth();
    // With the centre at (0,0), the cursor at (0,300) and width 200, the ray ends at (0,500) and
    // so still reaches an arc of radius 400 beyond the cursor.
    const GPointF beyond{Point.X + (Point.X - centre.X) / reach * w, Point.Y + (Point.Y - centre.Y) / reach * w};
    TArrayGPointF crossings;
    GetSegmentArcIntersections(centre, beyond, first, middle, last, crossings, 0.0001);
    if (crossings.size() != 1)
        return -1;
    Point = crossings.front();
    // Point now lies on the arc. If the line to it from the centre crosses the chord from the
    // first to the middle point, it is in part 0, otherwise in part 1.
    return IsSegmentsIntersect({centre, Point}, {first, middle}, 0.0001) ? 0 : 1;
}

// ---- Snapping ----------------------------------------------------------------------------

bool TCaShapeLineArea::SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X,
                                    double Y)
{
    // The base class goes first; its result stands unless a polygon vertex lies within the
    // tolerance that is left.
    bool found = TCaShapeLine::SnapToVertex(Tolerance, OutX, OutY, Kind, X, Y);
    TCaMultiPolygonList* current = GetBluePrint() ? GetCurrentPolygonList() : nullptr;
    const double scale = GetHorzScale();
    // The tolerance is compared in scaled units and divided back at the end. With 8 and scale 2
    // the reach is 16; a vertex at 10 is taken and narrows it to 10, one at 12 is then refused,
    // and the caller gets 5 back.
    double tolerance = Tolerance * scale;
    for (int i = 0; current && i < current->GetCount(); ++i) {
        const TArrayGPointF loop = kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop());
        if (loop.size() < 2)
            continue;
        for (const GPointF& p : loop)
            if (const double d = GetPointDistance(p, {X, Y}); d <= tolerance) {
                OutX = p.X;
                OutY = p.Y;
                // Narrowing the reach makes the nearest vertex win; at equal distance the later
                // one does.
                tolerance = d;
                Kind = "TCaSnapDrawingRect";
                found = true;
            }
    }
    Tolerance = tolerance / scale;
    return found;
}

bool TCaShapeLineArea::SnapToEdge(double& Tolerance, double& OutX, double& OutY, const GPointF* Reference,
                                  std::string& Kind, double X, double Y)
{
    const double scale = GetHorzScale();
    double tolerance = Tolerance * scale;
    const GPointF cursor{X, Y};
    const double window = kvld::ShapeDrawSettings().OrthoAdjustAngle;
    bool found = false;
    // Tries the edges of one line and keeps the nearest so far. The tolerance is shared by all
    // calls, so a later line replaces the snap of an earlier one only if it is at least as near.
    const auto take = [&](const TArrayGPointF& Line) {
        for (std::size_t i = 1; i < Line.size(); ++i) {
            const GLineSeg edge{Line[i - 1], Line[i]};
            GPointF nearest;
            const double d = GetPointSegmentDistance(cursor, edge, nearest);
            if (d > tolerance)
                continue;
            GPointF snap = nearest;
            if (Reference) {
                const double diff = std::fabs(GetLineAngle({*Reference, cursor}) - GetLineAngle(edge));
                // With a reference point, an edge met at nearly a right angle snaps to the foot of
                // the perpendicular. For a window of 5, a difference of 87 degrees passes and 84
                // does not. A foot outside the edge is ignored and the nearest point stays.
                if (90 - window < diff && diff < 90 + window) {
                    const GPointF foot = GetPerpendicularFoot(*Reference, edge);
                    if (IsPointOnSegment(edge, foot, 1e-6))
                        snap = foot;
                }
            }
            OutX = snap.X;
            OutY = snap.Y;
            // The distance to the edge is kept, not that to the foot, so edges compete by how near
            // they are to the cursor.
            tolerance = d;
            Kind = "TCaSnapDrawingfiller";
            found = true;
        }
    };
    if (TCaMultiPolygonList* current = GetCurrentPolygonList()) {
        for (int i = 0; i < current->GetCount(); ++i) {
            const TArrayGPointF loop = kvld::LoopPoints(current->GetPolygon(i)->GetOuterLoop());
            if (loop.size() >= 2)
                take(Closed(loop));
        }
    } else if (VertexCount() >= 2) {
        // Without calculated polygons the band's outline is used, closed so that its last edge can
        // be snapped to as well.
        take(Closed(BuildOutlinePolygon()));
    }
    // The drawn line is offered in both cases, as it can run inside the band.
    if (TCaPointList* points = GetPointList(); points && points->GetCount() >= 2) {
        TArrayGPointF drawn;
        for (int i = 0; i < points->GetCount(); ++i)
            drawn.push_back(points->GetPoint(i)->GetGPointF());
        take(drawn);
    }
    Tolerance = tolerance / scale;
    return found;
}

// ---- Editing -------------------------------------------------------------------------------

int TCaShapeLineArea::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    // The base class call is wrapped so that AddDrawnPoint can decide whether it takes place at
    // all; AppendPoint works the same way.
    return AddDrawnPoint(X, Y, [&] { TCaShapeLine::AddPoint(PointClass, X, Y); });
}

int TCaShapeLineArea::AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    return AddDrawnPoint(X, Y, [&] { TCaShapeLine::AppendPoint(PointClass, X, Y); });
}

int TCaShapeLineArea::AddDrawnPoint(double X, double Y, const std::function<void()>& Add)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return -1;
    if (points->GetCount() > 0) {
        const TCaPoint* last = points->GetLast();
        // A point within 0.01 of the last one on both axes is not added, which avoids a segment
        // without length, as from a double click. The index of the existing point is returned, so
        // the caller cannot tell the two cases apart by the result.
        if (std::fabs(last->GetX() - X) <= 0.01 && std::fabs(last->GetY() - Y) <= 0.01)
            return points->GetCount() - 1;
    }
    Add();
    // The fill-up list receives the same point, since the side lines and the segment search read
    // that list and not the drawn points.
    if (TCaPointList* fills = GetFillUpPointList())
        fills->AddXY(&TCaFillUpPoint::StaticClassInfo(), X, Y);
    return points->GetCount() - 1;
}

// Drawn points, fill-up points and calculated floor data move together; if one were left out, the
// band and its polygons would drift apart. The result speaks for the drawn points alone.
bool TCaShapeLineArea::MoveBy(double DX, double DY)
{
    TCaPointList* points = GetPointList();
    const bool moved = points && points->MoveBy(DX, DY);
    if (TCaPointList* fills = GetFillUpPointList())
        fills->MoveBy(DX, DY);
    if (TCaFloorMultiPolygonList* list = GetFloorList())
        list->MoveBy(DX, DY);
    return moved;
}

bool TCaShapeLineArea::MovePointBy(int Index, double DX, double DY)
{
    TCaPointList* points = GetPointList();
    TCaPoint* vertex = points ? points->GetPoint(Index) : nullptr;
    if (!vertex)
        return false;
    // The span comes first because it may refuse the move, and the vertex then stays where it is.
    // It also needs the vertex's old position to find the nearest span end.
    if (!MoveNearestSpanEnd(vertex->GetGPointF(), DX, DY))
        return false;
    if (!points->MovePointBy(Index, DX, DY))
        return false;
    if (TCaPointList* fills = GetFillUpPointList(); fills && Index < fills->GetCount()) {
        const TCaPoint* moved = points->GetPoint(Index);
        // Copies the position the vertex really has after the move instead of adding DX and DY
        // again, so both lists agree at this index.
        fills->GetPoint(Index)->SetXY(moved->GetX(), moved->GetY());
    }
    return true;
}

bool TCaShapeLineArea::MoveNearestSpanEnd(const GPointF& Vertex, double DX, double DY)
{
    TCaDigitizerShape* shape = GetDigitizerShape();
    auto* component = dynamic_cast<ICaPrjComponent*>(shape ? shape->GetPrjComponent() : nullptr);
    TCaFloorMultiPolygonList* list = GetFloorList();
    TCaFloorMultiPolygonItem* item = list ? list->GetCurrentItem() : nullptr;
    // True means that the vertex may move. That is also the answer when there is no current item
    // or no span to adjust; false stands for a refusal.
    if (!item)
        return true;
    TCaUpHoldSeatList* supports = item->GetUpHoldList();
    for (int i = 0; supports && i < supports->GetCount(); ++i)
        if (TCaUpHoldSeat* seat = supports->GetSeat(i); seat && seat->GetIsArc())
            return true; // arc supports: the spans are laid out again later
    TCaPrjCompSpanList* spans = item->GetSpanList();
    TCaPrjCompSpan* nearest = nullptr;
    bool atStart = true;
    double best = kHuge;
    for (int i = 0; spans && i < spans->GetCount(); ++i) {
        TCaPrjCompSpan* span = spans->GetSpan(i);
        if (!span)
            continue;
        // Both ends of each span are compared. The start is tried first and a later end must be
        // strictly nearer, so on a tie the earlier candidate stays.
        for (const bool start : {true, false}) {
            const GPointF end = (start ? span->GetStartPoint() : span->GetEndPoint())->GetGPointF();
            if (const double d = GetPointDistance(end, Vertex); d < best) {
                best = d;
                nearest = span;
                atStart = start;
            }
        }
    }
    if (!nearest)
        return true;
    const bool icsp = component && component->GetICSP();
    const bool iure = component && component->GetIURE();
    const GPointF m = (atStart ? nearest->GetStartPoint() : nearest->GetEndPoint())->GetGPointF();
    const GPointF o = (atStart ? nearest->GetEndPoint() : nearest->GetStartPoint())->GetGPointF();
    // Where the span end would go. It takes the same shift as the vertex but starts from its own
    // position, which can differ from the vertex's.
    const GPointF target{m.X + DX, m.Y + DY};
    const GLineSeg spanLine{nearest->GetStartPoint()->GetGPointF(), nearest->GetEndPoint()->GetGPointF()};
    const GLineEquation line = GetLineEquation(spanLine.P0, spanLine.P1);
    const double norm = std::hypot(line.A, line.B);
    // Distance of the target from the endless line through the span. A span without length gives a
    // norm of 0 and counts as not on the line, which also avoids the division.
    const bool onLine = norm > 0 && std::fabs(line.A * target.X + line.B * target.Y + line.C) / norm <= 1e-6;
    const auto same = [](const GPointF& A, const GPointF& B) {
        return std::fabs(A.X - B.X) <= 1e-4 && std::fabs(A.Y - B.Y) <= 1e-4;
    };
    const bool moving = DX != 0 || DY != 0;
    // With icsp set, a move along the line may shorten the span but not lengthen it. For
    // (0,0)-(1000,0) the end may go to (800,0); (1200,0) is refused, as is (0,0), where nothing of
    // the span would be left.
    if (onLine && icsp) {
        if (!IsPointOnSegment(spanLine, target, 1e-6))
            return false;
        if (moving && (same(target, o) || same(target, m)))
            return false;
    }
    // With icsp set, an end that has a support within 10 stays put, whatever the direction of the
    // move.
    if (icsp && supports && supports->FindAtPoint(m.X, m.Y, 10))
        return false;
    const GPointF moved{Vertex.X + DX, Vertex.Y + DY};
    // Tests the moved vertex, not the moved span end: it must lie on the span as it is now and on
    // neither of its ends. With iure set anything else is refused.
    const bool inside = IsPointOnSegment(spanLine, moved, 1e-6) && !same(moved, spanLine.P0) && !same(moved, spanLine.P1);
    if (!inside && iure)
        return false;
    // Reached after all refusals, so a rejected move leaves the span unchanged.
    if (atStart)
        nearest->SetStartPoint(target.X, target.Y);
    else
        nearest->SetEndPoint(target.X, target.Y);
    return true;
}
