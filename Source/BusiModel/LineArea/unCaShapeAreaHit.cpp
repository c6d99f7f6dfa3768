// Hit tests, insertion, edge snapping and bounds of the area graphic. Pixel
// tolerances are divided by the view scale before they meet model distances.
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <cmath>

namespace {

// At a scale of 0.5 this reaches 32 model units, at a scale of 2 only 8.
constexpr double kHitPixels = 16.0;

// A straight edge may start or end at a vertex: the first and last vertex count
// as straight ends, as does a vertex without an arc.
bool IsStraightEnd(const TCaPointList& Points, int Index, bool First)
{
    // The exemption does not extend to the closing edge: there the last vertex is asked as a start
    // and vertex 0 as an end, so the arcs of both are looked at.
    if (Index == (First ? 0 : Points.GetCount() - 1))
        return true;
    const auto* vertex = dynamic_cast<const TCaDigitizerPoint*>(Points.GetPoint(Index));
    return !vertex || !vertex->GetArc();
}

GPointF PointOf(const TCaPoint& P) { return {P.GetX(), P.GetY()}; }

} // namespace

// Guards the hits on vertices and edges; the interior can be hit without it.
bool TCaShapeArea::VerticesEditable() { return GetSelected() && !GetLocked(); }

// Gives the index the new vertex should take, with the vertex count meaning after the last one, or
// -1 if no edge is near enough. The nearest edge is sought on the expanded outline, so that clicks
// along an arc count as well.
int TCaShapeArea::FindInsertIndex(double X, double Y, double Scale)
{
    const int vertices = GetPointCount();
    if (vertices < 2)
        return -1;
    std::vector<int> ends;
    const TArrayGPointF outline = ExpandedOutline(false, &ends);
    const int n = static_cast<int>(outline.size());
    const GPointF click{X, Y};
    double nearest = 1.7e308;
    // Index of the point at the end of the nearest edge. The closing edge, from the last point to
    // the first, is given n.
    int q = -1;
    GPointF foot;
    for (int j = 1; j < n; ++j) {
        const double d = GetPointSegmentDistance(click, {outline[j - 1], outline[j]}, foot);
        if (d < nearest) {
            nearest = d;
            q = j;
        }
    }
    if (GetPointSegmentDistance(click, {outline[n - 1], outline[0]}, foot) < nearest) {
        nearest = GetPointSegmentDistance(click, {outline[n - 1], outline[0]}, foot);
        q = n;
    }
    if (!(nearest < kHitPixels / Scale))
        return -1;
    // The point index back to a vertex index: a click on the points an arc
    // vertex was expanded into goes before or after that vertex by halves.
    if (ends[0] / 2.0 > q)
        return vertices;
    if (ends[0] >= q)
        return 1;
    // With ends 1, 6, 7 vertex 1 is an arc of five points, and f = 1, g = 6 put its half at 3.5.
    // So q = 3 gives 1, before the arc vertex, and q = 4 gives 2, after it. In a straight square
    // with ends 1, 2, 3, 4 the closing edge has q = 4 and gives 4, at the end of the list.
    for (int k = 1; k < vertices; ++k) {
        const int f = ends[static_cast<std::size_t>(k) - 1];
        const int g = ends[static_cast<std::size_t>(k)];
        if (q < f + (g - f) / 2.0)
            return k;
        if (g >= q)
            return k + 1;
    }
    return -1;
}

// Returns the first straight edge within reach, not the nearest. Edge i runs from vertex i to the
// next one, the last edge back to vertex 0. X and Y move onto the edge only on a hit.
int TCaShapeArea::FindSegmentAt(double& X, double& Y, double Scale)
{
    TCaPointList* points = GetPointList();
    const int count = points ? points->GetCount() : 0;
    if (count < 2)
        return -1;
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 < count ? i + 1 : 0;
        if (!IsStraightEnd(*points, i, true) || !IsStraightEnd(*points, j, false))
            continue;
        GPointF foot;
        const GLineSeg edge{PointOf(*points->GetPoint(i)), PointOf(*points->GetPoint(j))};
        if (GetPointSegmentDistance({X, Y}, edge, foot) <= kHitPixels / Scale) {
            X = foot.X;
            Y = foot.Y;
            return i;
        }
    }
    return -1;
}

// Kind is the answer for a miss. If there are floor polygons, they alone decide and the outline is
// not tried.
int TCaShapeArea::HitInterior(double X, double Y, int Kind)
{
    TCaShapeData* data = GetData();
    auto* floors = data ? dynamic_cast<ICaFloorMultiPolygonList*>(data->GetFloorPolygons()) : nullptr;
    TCaFloorMultiPolygonList* list = floors ? floors->GetFloorList() : nullptr;
    if (list && list->GetCount() > 0) {
        int code = 0;
        list->ClassifyPointCurrent({X, Y}, code);
        return code != 0 ? code : Kind;
    }
    if (GetPointCount() == 0)
        return Kind;
    const TArrayGPointF outline = GetOutlinePoints(false);
    // The two 2s differ: PointInPolygon answers 2 for a point outside, while this method's 2 is
    // the hit kind for the interior.
    return PointInPolygon(outline.data(), static_cast<int>(outline.size()), {X, Y}) != 2 ? 2 : Kind;
}

// Vertices are tried before the interior, so a vertex wins where both are hit. The kind is 1 for a
// vertex, 2 for the outline's interior and 0 for nothing, and it is also kept in the graphic.
int TCaShapeArea::HitTest(double X, double Y, double Scale)
{
    TCaPointList* points = GetPointList();
    int kind = 0;
    if (VerticesEditable() && points &&
        points->FindPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    else
        kind = HitInterior(X, Y, 0);
    SetHitKind(static_cast<std::uint8_t>(kind));
    return kind;
}

std::uint8_t TCaShapeArea::HitTestVertex(double X, double Y, double Scale)
{
    // Drops the current edge whatever is hit, so GetSelectedEdge then reports none until
    // HitTestEdge finds one.
    SetCurrentEdge(-1);
    int kind = 0;
    TCaPointList* points = GetPointList();
    if (VerticesEditable() && points &&
        points->SelectPointAt(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Scale)))
        kind = 1;
    if (kind == 0)
        kind = HitInterior(X, Y, 0);
    SetHitKind(static_cast<std::uint8_t>(kind));
    return GetHitKind();
}

std::uint8_t TCaShapeArea::HitTestEdge(double X, double Y, double Scale)
{
    SetHitKind(0);
    TCaPointList* points = GetPointList();
    if (!VerticesEditable() || !points)
        return 0;
    // Copies, because FindSegmentAt overwrites its coordinates with the point on the edge.
    double x = X;
    double y = Y;
    const int edge = FindSegmentAt(x, y, Scale);
    if (edge >= 0) {
        // All vertices are deselected first, so that just the two ends of the edge remain
        // selected. On a miss the selection is left alone.
        for (int i = 0; i < points->GetCount(); ++i)
            points->GetPoint(i)->SetSelected(false);
        SetCurrentEdge(edge);
        SetHitKind(3);
        points->GetPoint(edge)->SetSelected(true);
        points->GetPoint(edge + 1 < points->GetCount() ? edge + 1 : 0)->SetSelected(true);
    }
    return GetHitKind();
}

bool TCaShapeArea::GetSelectedEdge(int& I1, int& I2)
{
    I1 = I2 = -1;
    const int edge = GetCurrentEdge();
    if (edge < 0)
        return false;
    I1 = edge;
    // The last edge ends at vertex 0: with four vertices, edge 3 gives 3 and 0.
    I2 = edge + 1 == GetPointCount() ? 0 : edge + 1;
    return true;
}

// Looks for the edge nearest to the cursor and puts X and Y on it; they and Kind change only if an
// edge lies within the tolerance.
bool TCaShapeArea::SnapToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference, std::string& Kind,
                              double CursorX, double CursorY)
{
    const double scale = kvld::HorzScaleOf(GetBluePrint());
    Tolerance *= scale;
    std::vector<TArrayGPointF> loops;
    if (TCaFloorMultiPolygonList* list = GetFloorList()) {
        const TCaMultiPolygonList* polygons = list->GetCurrentPolygons();
        for (int i = 0; polygons && i < polygons->GetCount(); ++i) {
            TArrayGPointF loop = polygons->GetPolygon(i)->GetOuterLoop().GetPointArray();
            if (loop.size() > 1) {
                // Repeating the first point makes every pair of neighbours an edge, the closing
                // one included.
                loop.push_back(loop.front());
                loops.push_back(std::move(loop));
            }
        }
    }
    // The vertices serve only if the floor polygons gave no loop. They are joined by straight
    // lines here, even where a vertex has an arc.
    if (loops.empty()) {
        TCaPointList* points = GetPointList();
        if (!points || points->GetCount() < 2) {
            Tolerance /= scale;
            return false;
        }
        TArrayGPointF loop;
        for (int i = 0; i < points->GetCount(); ++i)
            loop.push_back(PointOf(*points->GetPoint(i)));
        loop.push_back(loop.front());
        loops.push_back(std::move(loop));
    }
    const double window = kvld::ShapeDrawSettings().OrthoAdjustAngle;
    const GPointF cursor{CursorX, CursorY};
    bool found = false;
    for (const TArrayGPointF& loop : loops)
        for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
            const GLineSeg edge{loop[i], loop[i + 1]};
            GPointF nearest;
            const double d = GetPointSegmentDistance(cursor, edge, nearest);
            if (d > Tolerance)
                continue;
            found = true;
            Kind = "TCaSnapDrawingfiller";
            // The tolerance shrinks to the distance just found, so a later edge takes over only if
            // it is at least as near.
            Tolerance = d;
            GPointF target = nearest;
            if (Reference) {
                const double turn = std::fabs(GetLineAngle({*Reference, cursor}) - GetLineAngle(edge));
                // Angles are in degrees. When the line from the reference to the cursor crosses
                // the edge almost squarely, the perpendicular foot is preferred: with a window of
                // 5, a turn of 87 qualifies and one of 80 does not.
                if (turn > 90 - window && turn < 90 + window) {
                    const GPointF foot = GetPerpendicularFoot(*Reference, edge);
                    // The foot may fall on the edge's extension; the nearest point is kept then.
                    if (IsPointOnSegment(edge, foot, 1e-6, 1e-6))
                        target = foot;
                }
            }
            X = target.X;
            Y = target.Y;
        }
    return found;
}

// The vertices are converted from image to model coordinates before they are compared with
// Segment. Edges are taken as straight between vertices, and fewer than three vertices never
// intersect.
bool TCaShapeArea::IntersectsSegment(const GLineSeg& Segment)
{
    ICaBluePrint* sheet = GetBluePrint();
    TCaPointList* points = GetPointList();
    if (!sheet || !points || points->GetCount() <= 2)
        return false;
    const int count = points->GetCount();
    const auto model = [&](int I) {
        const TCaPoint* p = points->GetPoint(I);
        return GPointF{sheet->ImageToModelX(p->GetX()), sheet->ImageToModelY(p->GetY())};
    };
    for (int i = 0; i < count; ++i)
        if (IsSegmentsOverlap(Segment, {model(i), model(i + 1 < count ? i + 1 : 0)}, 1e-6, 1e-6))
            return true;
    return false;
}

// Bounds come from the floor polygons if there are any, otherwise from the vertices. With neither,
// all four values are 0.
void TCaShapeArea::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    if (TCaFloorMultiPolygonList* list = GetFloorList()) {
        list->GetPolygons()->GetImageBounds(MinX, MinY, MaxX, MaxY);
        return;
    }
    MinX = MinY = MaxX = MaxY = 0;
    if (const TCaPointList* points = GetPointList(); points && points->GetCount() > 0)
        points->GetBoundsF(MinX, MinY, MaxX, MaxY);
}

// Only floor polygons have offset bounds of their own; without them the result equals that of
// GetBoundsF.
void TCaShapeArea::GetOffsetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    if (TCaFloorMultiPolygonList* list = GetFloorList()) {
        list->GetPolygons()->GetOffsetBounds(MinX, MinY, MaxX, MaxY);
        return;
    }
    GetBoundsF(MinX, MinY, MaxX, MaxY);
}
