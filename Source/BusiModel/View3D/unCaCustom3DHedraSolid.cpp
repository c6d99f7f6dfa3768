/*
 * Turns plan polygons, with or without holes, into triangles and closed prisms for the scene.
 * Holes are joined to the outer ring by bridges, which leaves one ring for ear clipping; the
 * segment tests in the first half decide which diagonals and bridges are allowed. The prism
 * builders triangulate in plan, place the corners at their elevations, and add top, bottom and
 * sides through AddFacing, which settles the winding of each triangle. BuildPrismWithHoles also
 * fits the plane A, B, C, D to the top and overwrites those fields.
 */
#include "BusiModel/View3D/unCaCustom3DHedraSolid.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"

#include <algorithm>
#include <cmath>

using kvld::TPoint3D;
using kvld::TSceneMesh;

namespace {

constexpr double kEarTolerance = 0.001;
constexpr double kBridgeTolerance = 0.1;
// Holes with at least this many points are tried for a bridge at each eighth edge, to limit the
// search.
constexpr std::size_t kDenseHole = 144;

GPointF ToPlan(const TPoint3D& P) { return {P.X, P.Y}; }

TArrayGPointF ToPlanRing(const TArrayPoint3D& Points)
{
    TArrayGPointF ring(Points.size());
    std::transform(Points.begin(), Points.end(), ring.begin(), ToPlan);
    return ring;
}

GPointF MidPoint(const GPointF& P, const GPointF& Q) { return {(P.X + Q.X) / 2, (P.Y + Q.Y) / 2}; }

// Compares each axis by itself, so the tolerance describes a square around the point and not a
// circle.
bool Near(const GPointF& P, const GPointF& Q, double Tolerance)
{
    return std::abs(P.X - Q.X) <= Tolerance && std::abs(P.Y - Q.Y) <= Tolerance;
}

double Cross(double X1, double Y1, double X2, double Y2) { return X1 * Y2 - Y1 * X2; }

bool OnSegment(const GPointF& P, const GPointF& Q, const GPointF& X, double Tolerance)
{
    const double len = GetPointDistance(P, Q);
    // A segment this short has no usable direction and is treated as the point P.
    if (len <= Tolerance)
        return GetPointDistance(P, X) <= Tolerance;
    // The cross product over the length is the distance from the line, and the dot product over
    // the length is the position along it. For P (0,0), Q (10,0) and X (4,3) these are 3 and 4.
    const double dist = std::abs(Cross(Q.X - P.X, Q.Y - P.Y, X.X - P.X, X.Y - P.Y)) / len;
    const double along = ((X.X - P.X) * (Q.X - P.X) + (X.Y - P.Y) * (Q.Y - P.Y)) / len;
    return dist <= Tolerance && along >= -Tolerance && along <= len + Tolerance;
}

// The points at which segment PQ meets segment AB: one crossing point, or the
// ends of each lying on the other when they run along one line.
std::vector<GPointF> MeetPoints(const GPointF& P, const GPointF& Q, const GPointF& A, const GPointF& B,
                                double Tolerance)
{
    std::vector<GPointF> out;
    const double dx1 = Q.X - P.X, dy1 = Q.Y - P.Y, dx2 = B.X - A.X, dy2 = B.Y - A.Y;
    const double len1 = std::hypot(dx1, dy1), len2 = std::hypot(dx2, dy2);
    const double den = Cross(dx1, dy1, dx2, dy2);
    // The cross product divided by both lengths is the sine of the angle between the segments, so
    // the test for parallel lines does not depend on how long they are.
    if (len1 > 0 && len2 > 0 && std::abs(den) > 1e-12 * len1 * len2) {
        const double s = Cross(A.X - P.X, A.Y - P.Y, dx2, dy2) / den;
        const double u = Cross(A.X - P.X, A.Y - P.Y, dx1, dy1) / den;
        // s and u run from 0 to 1 along their segments, so the tolerance is divided by the length:
        // 0.001 on a segment 10 long becomes 0.0001.
        const double ts = Tolerance / len1, tu = Tolerance / len2;
        if (s >= -ts && s <= 1 + ts && u >= -tu && u <= 1 + tu)
            out.push_back({P.X + s * dx1, P.Y + s * dy1});
        return out;
    }
    // Parallel segments on one line meet over a stretch, which is described by the ends that lie
    // on the other segment. A shared end is listed twice, and parallel segments that lie apart
    // give an empty list.
    for (const GPointF& x : {A, B})
        if (OnSegment(P, Q, x, Tolerance))
            out.push_back(x);
    for (const GPointF& x : {P, Q})
        if (OnSegment(A, B, x, Tolerance))
            out.push_back(x);
    return out;
}

bool Outside(const TArrayGPointF& Ring, const GPointF& P, double Tolerance)
{
    return PointInPolygon(Ring.data(), static_cast<int>(Ring.size()), P, Tolerance) == 2;
}

GLineSeg RingEdge(const TArrayGPointF& Ring, std::size_t I) { return {Ring[I], Ring[(I + 1) % Ring.size()]}; }

TPoint3D Sub(const TPoint3D& P, const TPoint3D& Q) { return {P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z}; }

TPoint3D CrossProduct(const TPoint3D& U, const TPoint3D& V)
{
    return {U.Y * V.Z - U.Z * V.Y, U.Z * V.X - U.X * V.Z, U.X * V.Y - U.Y * V.X};
}

// Adds the triangle with its front face towards Facing (scene coordinates).
void AddFacing(TSceneMesh& Mesh, const TPoint3D& A, const TPoint3D& B, const TPoint3D& C, const TPoint3D& Facing)
{
    // The sign of the normal against Facing decides the order, and swapping B and C turns the
    // triangle over. Facing therefore needs no particular length, and callers need not care about
    // the order of their corners.
    const TPoint3D n = CrossProduct(Sub(B, A), Sub(C, A));
    if (n.X * Facing.X + n.Y * Facing.Y + n.Z * Facing.Z < 0)
        Mesh.AddTriangle(A, C, B);
    else
        Mesh.AddTriangle(A, B, C);
}

} // namespace

void TCaTrianglePoints::SetCoordinate(int Vertex, int Coordinate, double Value)
{
    // Vertices 0 and 1 are A and B and another value means C; coordinates 0 and 1 are X and Y and
    // another value means Z.
    TPoint3D& p = Vertex == 0 ? A : Vertex == 1 ? B : C;
    (Coordinate == 0 ? p.X : Coordinate == 1 ? p.Y : p.Z) = Value;
}

double TCaTrianglePoints::GetCoordinate(int Vertex, int Coordinate) const
{
    const TPoint3D& p = Vertex == 0 ? A : Vertex == 1 ? B : C;
    return Coordinate == 0 ? p.X : Coordinate == 1 ? p.Y : p.Z;
}

bool SegmentInsidePolygon(const GPointF& P, const GPointF& Q, const TArrayGPointF& Ring, double Tolerance)
{
    // The midpoint catches a diagonal across a notch, whose ends both lie on the ring. In the
    // L-shape (0,0), (4,0), (4,2), (2,2), (2,4), (0,4) the segment from (4,2) to (2,4) has its
    // midpoint (3,3) outside.
    if (Ring.size() < 3 || Outside(Ring, P, Tolerance) || Outside(Ring, Q, Tolerance) ||
        Outside(Ring, MidPoint(P, Q), Tolerance))
        return false;
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const GLineSeg edge = RingEdge(Ring, i);
        // The boundary may be met at P or Q and nowhere between, so a diagonal that passes through
        // another vertex is refused as well.
        for (const GPointF& x : MeetPoints(P, Q, edge.P0, edge.P1, Tolerance))
            if (!Near(x, P, Tolerance) && !Near(x, Q, Tolerance))
                return false;
    }
    return true;
}

// Touching end to end counts as overlap even at an angle: (0,0)-(1,0) and (1,0)-(1,1) share an end
// and give true. A crossing in the middle of both gives false, and so does an end that merely
// rests on the middle of the other segment.
bool SegmentsOverlap(const GLineSeg& S, const GLineSeg& T, double Tolerance)
{
    const bool sOnT = OnSegment(T.P0, T.P1, S.P0, Tolerance) || OnSegment(T.P0, T.P1, S.P1, Tolerance);
    const bool tOnS = OnSegment(S.P0, S.P1, T.P0, Tolerance) || OnSegment(S.P0, S.P1, T.P1, Tolerance);
    const bool tInS = OnSegment(S.P0, S.P1, T.P0, Tolerance) && OnSegment(S.P0, S.P1, T.P1, Tolerance);
    const bool sInT = OnSegment(T.P0, T.P1, S.P0, Tolerance) && OnSegment(T.P0, T.P1, S.P1, Tolerance);
    return (sOnT && tOnS) || tInS || sInT;
}

// Tells whether PQ stays out of Ring. AllowOutsideEnds drops the test of P and Q themselves and
// accepts meetings at them, as a bridge needs that ends on its own hole. Without StrictEnds an
// edge that overlaps PQ in the sense of SegmentsOverlap is passed over.
bool SegmentClearOfRing(const GPointF& P, const GPointF& Q, const TArrayGPointF& Ring, bool StrictEnds,
                        bool AllowOutsideEnds, double Tolerance)
{
    // A ring with fewer than three points gives false, not true, so callers should leave such
    // rings out beforehand.
    if (Ring.size() < 3 || !Outside(Ring, MidPoint(P, Q), Tolerance))
        return false;
    if (!AllowOutsideEnds && (!Outside(Ring, P, Tolerance) || !Outside(Ring, Q, Tolerance)))
        return false;
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const GLineSeg edge = RingEdge(Ring, i);
        const auto meets = MeetPoints(P, Q, edge.P0, edge.P1, Tolerance);
        if (meets.empty())
            continue;
        if (!StrictEnds && SegmentsOverlap({P, Q}, edge, Tolerance))
            continue;
        const bool atEnds = std::all_of(meets.begin(), meets.end(), [&](const GPointF& x) {
            return Near(x, P, Tolerance) || Near(x, Q, Tolerance);
        });
        if (!(AllowOutsideEnds && atEnds))
            return false;
    }
    return true;
}

bool PointsEqual2D(const TPoint3D& P, const TPoint3D& Q) { return IsSamePlanPoint(P, Q); }

bool PointsCollinear2D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3)
{
    // Heights are set to zero, so points stacked above one another count as collinear here.
    return ArePointsCollinear3D({P1.X, P1.Y, 0}, {P2.X, P2.Y, 0}, {P3.X, P3.Y, 0});
}

void ColourToRGB(std::uint32_t Colour, std::uint8_t& Red, std::uint8_t& Green, std::uint8_t& Blue)
{
    // Red is in the lowest byte and the top byte is ignored: 0x00FF8040 gives red 64, green 128
    // and blue 255.
    Red = static_cast<std::uint8_t>(Colour & 0xFFU);
    Green = static_cast<std::uint8_t>((Colour >> 8U) & 0xFFU);
    Blue = static_cast<std::uint8_t>((Colour >> 16U) & 0xFFU);
}

namespace {

// The corner B of A, B, C turns the way of the ring (Turn > 0 counter-clockwise)
// and no other point of the ring lies inside or on the triangle: the plain ear
// test, which also holds where a bridge makes the ring touch itself.
bool IsPlainEar(const TArrayGPointF& Ring, std::size_t A, std::size_t B, std::size_t C, double Turn)
{
    const GPointF &a = Ring[A], &b = Ring[B], &c = Ring[C];
    // Multiplying by Turn makes a convex corner positive for either direction of the ring;
    // straight and reflex corners are refused.
    const double corner = Cross(b.X - a.X, b.Y - a.Y, c.X - b.X, c.Y - b.Y) * Turn;
    if (corner <= 0)
        return false;
    const TArrayGPointF tri{a, b, c};
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const GPointF& p = Ring[i];
        // Bridges put the same point into the ring twice, so points that coincide with a corner
        // are skipped along with the corners themselves. Otherwise the twin of a corner would
        // block its ear.
        if (i == A || i == B || i == C || Near(p, a, kEarTolerance) || Near(p, b, kEarTolerance) ||
            Near(p, c, kEarTolerance))
            continue;
        if (PointInPolygon(tri.data(), 3, p, kEarTolerance) != 2)
            return false;
    }
    return true;
}

} // namespace

// Cuts one corner at a time off the ring until three points are left. Triangles are appended and
// refer to positions in Points; a ring of n points that is fully cut gives n - 2 of them. For a
// convex ring 0, 1, 2, 3 the first cut is (0, 1, 2) and the rest is (0, 2, 3).
void TriangulatePolygon(const TArrayPoint3D& Points, TArrayTriangleIndex& Triangles)
{
    const auto n = static_cast<std::int32_t>(Points.size());
    if (n <= 2)
        return;
    // Holds indexes rather than points, so the triangles still refer to Points after corners have
    // been removed.
    std::vector<std::int32_t> remaining(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i)
        remaining[static_cast<std::size_t>(i)] = i;
    const TArrayGPointF whole = ToPlanRing(Points);
    const double turn = GetPolygonArea(whole.data(), static_cast<int>(whole.size())) >= 0 ? 1 : -1;
    std::size_t a = 0;
    std::size_t sinceCut = 0;
    // After a whole turn without an ear the plain ear test is tried as well; a
    // second such turn means the ring is not simple, and what is left is dropped.
    bool plainEars = false;
    bool stuck = false;
    while (remaining.size() > 3) {
        const std::size_t m = remaining.size();
        const std::size_t b = (a + 1) % m;
        const std::size_t c = (a + 2) % m;
        TArrayGPointF ring(m);
        std::transform(remaining.begin(), remaining.end(), ring.begin(),
                       [&](std::int32_t i) { return ToPlan(Points[static_cast<std::size_t>(i)]); });
        // The diagonal from a to c is tested against what is left of the ring, not the whole
        // polygon, because earlier cuts have moved the boundary.
        if (SegmentInsidePolygon(ring[a], ring[c], ring, kEarTolerance) ||
            (plainEars && IsPlainEar(ring, a, b, c, turn))) {
            Triangles.push_back({remaining[a], remaining[b], remaining[c]});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(b));
            // When b has wrapped round to the start, removing it shifts a down by one: with five
            // points, a = 4 and b = 0, a becomes 3.
            if (b < a)
                --a;
            a %= remaining.size();
            sinceCut = 0;
        } else {
            a = (a + 1) % m;
            // Counts the starting corners tried since the last cut; reaching m means that each has
            // failed once. plainEars stays on after a later cut, while the count starts again.
            if (++sinceCut >= m) {
                if (plainEars) {
                    stuck = true;
                    break;
                }
                plainEars = true;
                sinceCut = 0;
            }
        }
    }
    // The last three points are the final triangle. After a break the triangles already cut remain
    // in the result.
    if (!stuck)
        Triangles.push_back({remaining[0], remaining[1], remaining[2]});
}

// Works in plan: the heights of Outer and the holes are dropped, and both the triangles and
// MergedRing come back with Z = 0, so the caller has to lift them. Triangles are appended to the
// list.
void TriangulateWithHoles(const TArrayPoint3D& Outer, const std::vector<TArrayPoint3D>& Holes,
                          TArrayTrianglePoints& Triangles, TArrayPoint3D* MergedRing)
{
    // Holes from left to right by their leftmost point, equal x within 0.1 by y.
    struct THoleRef {
        GPointF Left;
        const TArrayPoint3D* Hole;
    };
    std::vector<THoleRef> order;
    for (const TArrayPoint3D& hole : Holes) {
        if (hole.size() < 3)
            continue;
        // The leftmost point serves for sorting; the bridge may start from another part of the
        // hole.
        const auto left = std::min_element(hole.begin(), hole.end(),
                                           [](const TPoint3D& p, const TPoint3D& q) { return p.X < q.X; });
        order.push_back({ToPlan(*left), &hole});
    }
    std::stable_sort(order.begin(), order.end(), [](const THoleRef& p, const THoleRef& q) {
        if (std::abs(p.Left.X - q.Left.X) > kBridgeTolerance)
            return p.Left.X < q.Left.X;
        return p.Left.Y < q.Left.Y;
    });

    TArrayGPointF ring = ToPlanRing(Outer);
    const bool outerTurn = IsPolygonCounterClockwise(ring.data(), static_cast<int>(ring.size()));
    std::vector<GPointF> bridges;
    const auto isBridge = [&](const GPointF& p) {
        return std::any_of(bridges.begin(), bridges.end(),
                           [&](const GPointF& b) { return Near(p, b, kBridgeTolerance); });
    };
    for (std::size_t h = 0; h < order.size() && ring.size() >= 3; ++h) {
        // Spliced in against the outer ring's turn, so that the merged ring goes
        // round the slab less its holes.
        TArrayGPointF hole = ToPlanRing(*order[h].Hole);
        if (IsPolygonCounterClockwise(hole.data(), static_cast<int>(hole.size())) == outerTurn)
            std::reverse(hole.begin(), hole.end());
        // A hole of 143 points has each edge tried, while one of 144 has 18 tried.
        const std::size_t step = hole.size() < kDenseHole ? 1 : 8;
        bool found = false;
        std::size_t pos = 0, e = 0;
        GPointF r, hp;
        for (std::size_t i = 0; i < ring.size() && !found; ++i) {
            const GLineSeg edge = RingEdge(ring, i);
            // An edge with both ends at bridge points is taken for a bridge already laid, and a
            // second one must not start from it.
            if (isBridge(edge.P0) && isBridge(edge.P1))
                continue;
            // Bridges run between the midpoints of edges, so they split an edge and do not end on
            // a corner of it.
            r = MidPoint(edge.P0, edge.P1);
            for (std::size_t j = 0; j < hole.size() && !found; j += step) {
                hp = MidPoint(hole[j], hole[(j + 1) % hole.size()]);
                // Holes joined earlier are already part of ring, so this test keeps the new bridge
                // clear of them too. The holes that follow are not in it yet and are tested one by
                // one below.
                if (!SegmentInsidePolygon(r, hp, ring, kEarTolerance) ||
                    !SegmentClearOfRing(r, hp, hole, false, true, kEarTolerance))
                    continue;
                bool clear = true;
                for (std::size_t k = h + 1; k < order.size() && clear; ++k)
                    clear = SegmentClearOfRing(r, hp, ToPlanRing(*order[k].Hole), false, false, kEarTolerance);
                if (clear) {
                    found = true;
                    pos = i;
                    e = j;
                }
            }
        }
        if (!found)
            continue;
        bridges.push_back(r);
        bridges.push_back(hp);
        // The path goes out along the bridge, once round the hole from the point after edge e back
        // to its start, and home along the same bridge. For e = 1 in a hole of four that is r, hp,
        // 2, 3, 0, 1, hp, r. The ring grows by the hole's size plus 4, so a square in a square
        // gives 12 points and, fully cut, 10 triangles.
        TArrayGPointF splice{r, hp};
        for (std::size_t j = e + 1; j < hole.size(); ++j)
            splice.push_back(hole[j]);
        for (std::size_t j = 0; j <= e; ++j)
            splice.push_back(hole[j]);
        splice.push_back(hp);
        splice.push_back(r);
        // Inserted between the two ends of edge pos, on which r lies.
        ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(pos + 1), splice.begin(), splice.end());
    }

    TArrayPoint3D merged(ring.size());
    std::transform(ring.begin(), ring.end(), merged.begin(), [](const GPointF& p) { return TPoint3D{p.X, p.Y, 0}; });
    TArrayTriangleIndex indexes;
    TriangulatePolygon(merged, indexes);
    for (const TTriangleIndex& t : indexes) {
        TCaTrianglePoints tri;
        tri.A = merged[static_cast<std::size_t>(t.I0)];
        tri.B = merged[static_cast<std::size_t>(t.I1)];
        tri.C = merged[static_cast<std::size_t>(t.I2)];
        Triangles.push_back(tri);
    }
    // Moved out last, because the triangles above are read from it.
    if (MergedRing)
        *MergedRing = std::move(merged);
}

bool TCaCustom3DHedraSolid::PlaneThroughPoints(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3)
{
    // The fields are changed only after a plane has been found, so a failed call keeps the
    // previous one.
    kvld::TPlaneEquation plane;
    if (!GetPlaneThroughPoints(P1, P2, P3, plane))
        return false;
    A = plane.A;
    B = plane.B;
    C = plane.C;
    D = plane.D;
    return true;
}

bool TCaCustom3DHedraSolid::PlaneSlopes(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3)
{
    // Takes the new plane's A, B and C but keeps the old D, so the stored plane gets the slope and
    // not the position of the three points.
    const double d = D;
    if (!PlaneThroughPoints(P1, P2, P3))
        return false;
    D = d;
    return true;
}

bool TCaCustom3DHedraSolid::PlaneThroughCaPoints(const TCaPoint& P1, const TCaPoint& P2, const TCaPoint& P3)
{
    const auto point = [](const TCaPoint& p) { return TPoint3D{p.GetX(), p.GetY(), p.GetZ()}; };
    return PlaneThroughPoints(point(P1), point(P2), point(P3));
}

bool TCaCustom3DHedraSolid::PlaneSlopesByOffset(const TPoint3D& P1, const TPoint3D& P2, TPoint3D& Q, double K)
{
    // Raises Q by K for each unit of plan distance from P1P2: with P1 at 100, K = 0.5 and a
    // distance of 40, Q.Z becomes 120. Q is written even when the call then returns false.
    Q.Z = P1.Z + K * GetPointLineDistance({Q.X, Q.Y}, GLineSeg{{P1.X, P1.Y}, {P2.X, P2.Y}});
    return PlaneSlopes(P1, P2, Q);
}

bool TCaCustom3DHedraSolid::PointPlaneDistance(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3,
                                               double X, double Y, double Z, double& Distance)
{
    // Collinear points have a zero normal, which would make the division below meaningless;
    // Distance is then left as it was. The result has no sign, and the stored plane is not used.
    if (ArePointsCollinear3D(P1, P2, P3))
        return false;
    const TPoint3D n = CrossProduct(Sub(P2, P1), Sub(P3, P1));
    const double len = std::sqrt(n.X * n.X + n.Y * n.Y + n.Z * n.Z);
    Distance = std::abs(n.X * (X - P1.X) + n.Y * (Y - P1.Y) + n.Z * (Z - P1.Z)) / len;
    return true;
}

TPoint3D TCaCustom3DHedraSolid::ToMesh(double X, double Y, double Z) const
{
    // Plan x to scene x, elevation to scene y, plan y to scene z.
    if (!LengthScale)
        return {X, Z, Y};
    return {LengthScale(X), LengthScale(Z), LengthScale(Y)};
}

// Adds two triangles for each edge, the closing edge included, from the ring's own heights down by
// Thickness. FaceInward turns the faces towards the inside of the ring, as the wall of a hole
// needs.
void TCaCustom3DHedraSolid::AddSides(const TArrayPoint3D& Ring, TSceneMesh& Mesh, double Thickness,
                                     bool FaceInward) const
{
    // Away from the ring in plan: to the right of a counter-clockwise ring's edges.
    const TArrayGPointF plan = ToPlanRing(Ring);
    const bool ccw = IsPolygonCounterClockwise(plan.data(), static_cast<int>(plan.size()));
    // For the edge (0,0) to (10,0) of a counter-clockwise ring the facing is (0, 0, -10), away
    // from the interior at positive plan y. A clockwise ring or FaceInward reverses it, and both
    // together cancel out.
    const double turn = ccw != FaceInward ? 1 : -1;
    for (std::size_t i = 0; i < Ring.size(); ++i) {
        const TPoint3D& p = Ring[i];
        const TPoint3D& q = Ring[(i + 1) % Ring.size()];
        const TPoint3D facing{turn * (q.Y - p.Y), 0, -turn * (q.X - p.X)};
        const TPoint3D pt = ToMesh(p.X, p.Y, p.Z), qt = ToMesh(q.X, q.Y, q.Z);
        const TPoint3D pb = ToMesh(p.X, p.Y, p.Z - Thickness), qb = ToMesh(q.X, q.Y, q.Z - Thickness);
        AddFacing(Mesh, pt, qt, qb, facing);
        AddFacing(Mesh, pt, qb, pb, facing);
    }
}

// Each corner keeps its own height, so the top may slope, and the bottom is the same surface moved
// straight down by Thickness. Triangles are added to what Mesh already holds; fewer than three
// points add nothing.
void TCaCustom3DHedraSolid::BuildPrism(const TArrayPoint3D& TopPoints, TSceneMesh& Mesh, double Thickness)
{
    if (TopPoints.size() < 3)
        return;
    TArrayTriangleIndex triangles;
    TriangulatePolygon(TopPoints, triangles);
    const auto at = [&](std::int32_t i) { return TopPoints[static_cast<std::size_t>(i)]; };
    for (const TTriangleIndex& t : triangles) {
        const TPoint3D a = at(t.I0), b = at(t.I1), c = at(t.I2);
        AddFacing(Mesh, ToMesh(a.X, a.Y, a.Z), ToMesh(b.X, b.Y, b.Z), ToMesh(c.X, c.Y, c.Z), {0, 1, 0});
    }
    for (const TTriangleIndex& t : triangles) {
        const TPoint3D a = at(t.I0), b = at(t.I1), c = at(t.I2);
        AddFacing(Mesh, ToMesh(a.X, a.Y, a.Z - Thickness), ToMesh(b.X, b.Y, b.Z - Thickness),
                  ToMesh(c.X, c.Y, c.Z - Thickness), {0, -1, 0});
    }
    AddSides(TopPoints, Mesh, Thickness, false);
}

void TCaCustom3DHedraSolid::BuildPrismWithHoles(const TArrayPoint3D& TopPoints,
                                                const std::vector<TArrayPoint3D>& Holes, TSceneMesh& Mesh,
                                                double Thickness)
{
    if (TopPoints.size() < 3)
        return;
    // Takes its ring by value, so the caller's points keep their order.
    const auto counterClockwise = [](TArrayPoint3D Ring) {
        const TArrayGPointF plan = ToPlanRing(Ring);
        if (!IsPolygonCounterClockwise(plan.data(), static_cast<int>(plan.size())))
            std::reverse(Ring.begin(), Ring.end());
        return Ring;
    };
    TArrayPoint3D outer = counterClockwise(TopPoints);
    std::vector<TArrayPoint3D> holes;
    for (const TArrayPoint3D& hole : Holes)
        if (hole.size() >= 3)
            holes.push_back(counterClockwise(hole));

    // The first two points are combined with the first later one that is not in line with them,
    // since a straight run at the start of the outline fixes no plane. If none fits, the mesh is
    // left untouched.
    bool fitted = false;
    for (std::size_t k = 2; k < TopPoints.size() && !fitted; ++k)
        fitted = !ArePointsCollinear3D(TopPoints[0], TopPoints[1], TopPoints[k]) &&
                 PlaneThroughPoints(TopPoints[0], TopPoints[1], TopPoints[k]);
    if (!fitted)
        return;
    const auto onPlane = [this](TPoint3D p) {
        // Solves A x + B y + C z + D = 0 for z: with A = B = 0, C = 1 and D = -3000 the height is
        // 3000. C must not be zero, so the top may slope but not stand upright.
        p.Z = -(A * p.X + B * p.Y + D) / C;
        return p;
    };

    TArrayTrianglePoints triangles;
    TriangulateWithHoles(outer, holes, triangles);
    // One triangulation serves both faces: drop 0 gives the top, facing up, and drop Thickness the
    // bottom, facing down.
    for (const double drop : {0.0, Thickness}) {
        const TPoint3D facing{0, drop == 0.0 ? 1.0 : -1.0, 0};
        for (const TCaTrianglePoints& t : triangles) {
            const TPoint3D a = onPlane(t.A), b = onPlane(t.B), c = onPlane(t.C);
            AddFacing(Mesh, ToMesh(a.X, a.Y, a.Z - drop), ToMesh(b.X, b.Y, b.Z - drop), ToMesh(c.X, c.Y, c.Z - drop),
                      facing);
        }
    }
    // The sides use the same plane as the top, so their upper edges meet it even if a hole was
    // given at other heights.
    const auto lift = [&](TArrayPoint3D ring) {
        std::transform(ring.begin(), ring.end(), ring.begin(), onPlane);
        return ring;
    };
    AddSides(lift(outer), Mesh, Thickness, false);
    // A hole's sides face into the hole.
    for (const TArrayPoint3D& hole : holes)
        AddSides(lift(hole), Mesh, Thickness, true);
}
