// Polygons: area, point location, segment against outline, centroid, rotated
// copies.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

#include <algorithm>
#include <cmath>

using namespace kvld::geo;

namespace {
GPointF VertexMean(const GPointF* Points, int N)
{
    GPointF m;
    for (int i = 0; i < N; ++i) {
        m.X += Points[i].X;
        m.Y += Points[i].Y;
    }
    if (N > 0) {
        m.X /= N;
        m.Y /= N;
    }
    return m;
}
} // namespace

// Shoelace sum over the closed outline, so the sign carries the winding: with Y up,
// counter-clockwise is positive. The triangle (0,0), (2,0), (2,1) sums to 0 + 2 + 0 and gives 1;
// listed backwards it gives -1.
double GetPolygonArea(const GPointF* Points, int N)
{
    if (N < 3)
        return 0;
    double sum = 0;
    for (int i = 0; i < N; ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[(i + 1) % N];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum / 2;
}

bool IsPolygonCounterClockwise(const GPointF* Points, int N)
{
    // Zero area also answers false, so false alone does not prove a clockwise outline.
    return GetPolygonArea(Points, N) > 0;
}

namespace {
// Tests one edge against a ray running from Pt towards smaller X: 1 for a crossing, 0 for none, -1
// when Pt lies on the edge.
int RayCrossing(const GPointF& Pt, const GPointF& A, const GPointF& B, double Tol)
{
    const double minX = std::min(A.X, B.X);
    const double maxX = std::max(A.X, B.X);
    const double minY = std::min(A.Y, B.Y);
    const double maxY = std::max(A.Y, B.Y);
    if (CompareAuto(minY, Pt.Y, Tol) == 1 || CompareAuto(Pt.Y, maxY, Tol) == 1 ||
        CompareAuto(minX, Pt.X, Tol) == 1)
        return 0;
    // Horizontal edges leave here, which also keeps B.Y - A.Y from being zero in the division
    // below.
    if (SameAuto(minY, maxY, Tol)) {
        if (CompareWithin(minX, Pt.X, Tol) == 1 || CompareWithin(Pt.X, maxX, Tol) == 1)
            return 0;
        return -1;
    }
    if ((SameWithin(Pt.X, A.X, Tol) && SameWithin(Pt.Y, A.Y, Tol)) ||
        (SameWithin(Pt.X, B.X, Tol) && SameWithin(Pt.Y, B.Y, Tol)))
        return -1;
    const double x = A.X + (Pt.Y - A.Y) * (B.X - A.X) / (B.Y - A.Y);
    const int side = CompareWithin(x, Pt.X, Tol);
    if (side == 0)
        return -1;
    if (side == 1)
        return 0;
    // A ray through a vertex counts at the upper end of an edge only, so once.
    if (SameAuto(Pt.Y, minY, Tol))
        return 0;
    // For Pt (5,1) the edge (0,0)-(0,1) counts 1 and (0,1)-(0,2) counts 0, so their shared vertex
    // adds one crossing.
    return 1;
}
} // namespace

int CountRayCrossing(const GPointF& Pt, const GPointF& A, const GPointF& B, double Tol)
{
    return RayCrossing(Pt, A, B, Tol);
}

// Answers -1 on the outline, 0 inside and 2 outside, so the result must not be read as a boolean.
// An odd number of crossings means inside; an empty outline has none and answers 2.
int PointInPolygon(const GPointF* Points, int N, const GPointF& Pt, double Tol, double EndTol)
{
    int crossings = 0;
    for (int i = 0; i < N; ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[i + 1 < N ? i + 1 : 0];
        if (PointOnSegment(GLineSeg{a, b}, Pt, Tol, EndTol))
            return -1;
        const int c = RayCrossing(Pt, a, b, Tol);
        if (c == -1)
            return -1;
        crossings += c;
    }
    return (crossings % 2 == 1) ? 0 : 2;
}

bool PointInConvexPolygon(const GPointF* Points, int N, const GPointF& Pt, double Tol)
{
    const GPointF m = VertexMean(Points, N);
    for (int i = 0; i < N; ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[i + 1 < N ? i + 1 : 0];
        // The vertex mean lies inside a convex outline, so opposite signs put Pt beyond this edge,
        // whichever way the outline winds. In the square 0..2, edge (2,0)-(2,2) and Pt (3,1) give
        // -2 * 2 = -4. A point on the edge gives 0 and stays inside.
        if (Cross(m, b, a, Tol) * Cross(Pt, b, a, Tol) < 0)
            return false;
    }
    return true;
}

namespace {
template <class EdgeTest> bool AnyEdge(const TArrayGPointF& Points, EdgeTest Test)
{
    const std::size_t n = Points.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Test(GLineSeg{Points[i], Points[(i + 1) % n]}))
            return true;
    return false;
}
} // namespace

bool IsSegmentEnterPolygon(const GLineSeg& Seg, const TArrayGPointF& Points, double Tol, double EndTol)
{
    if (Points.size() < 2)
        return false;
    const int n = static_cast<int>(Points.size());
    // Only 0 counts here: an end resting on the outline (-1) is not yet an entry, while
    // IsSegmentTouchPolygon accepts it.
    if (PointInPolygon(Points.data(), n, Seg.P0, Tol, 0) == 0 || PointInPolygon(Points.data(), n, Seg.P1, Tol, 0) == 0)
        return true;
    return AnyEdge(Points, [&](const GLineSeg& Edge) { return IsSegmentsCross(Seg, Edge, Tol, EndTol); });
}

bool IsSegmentTouchPolygon(const GLineSeg& Seg, const TArrayGPointF& Points, double Tol)
{
    if (Points.size() < 2)
        return false;
    const int n = static_cast<int>(Points.size());
    if (PointInPolygon(Points.data(), n, Seg.P0, Tol, 0) != 2 || PointInPolygon(Points.data(), n, Seg.P1, Tol, 0) != 2)
        return true;
    return AnyEdge(Points, [&](const GLineSeg& Edge) { return IsSegmentsIntersect(Seg, Edge, Tol); });
}

GPointF GetPolygonCentroid(const GPointF* Points, int N, double Tol)
{
    GPointF centre;
    if (N < 2)
        return centre;
    const GPointF& p0 = Points[0];
    double area = 0;
    // Fans triangles out from the first vertex and merges their centres, weighted by signed area.
    // The square (0,0), (2,0), (2,2), (0,2) has centres (4/3,2/3) and (2/3,4/3) with area 2 each,
    // so r is 1 and the result (1,1).
    for (int i = 0; i + 1 < N; ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[i + 1];
        const GPointF c{(p0.X + a.X + b.X) / 3, (p0.Y + a.Y + b.Y) / 3};
        const double t = Cross(a, b, p0, Tol) / 2;
        // The first triangle uses p0 twice and has no area; taking its centre outright avoids
        // dividing by zero.
        if (std::fabs(area) < 1e-20) {
            centre = c;
        } else {
            const double r = t / area;
            // The running area returns to 0 on a self-overlapping outline: no
            // weighted centre exists, so the vertex mean stands in.
            if (1 + r == 0)
                return VertexMean(Points, N);
            centre = {(centre.X + r * c.X) / (1 + r), (centre.Y + r * c.Y) / (1 + r)};
        }
        area += t;
    }
    return centre;
}

bool IsRotatedPolygon(const TArrayGPointF& A, const TArrayGPointF& B, double& Angle, double AngleTol, double PointTol)
{
    const int n = static_cast<int>(A.size());
    if (n < 2 || static_cast<int>(B.size()) != n)
        return false;
    const GPointF ma = VertexMean(A.data(), n);
    const GPointF mb = VertexMean(B.data(), n);
    // Rotation about the vertex mean leaves that mean in place, so once both means coincide only
    // the angle is unknown.
    const auto shiftedB = [&](int J) { return GPointF{B[J].X - mb.X + ma.X, B[J].Y - mb.Y + ma.Y}; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // The angle comes from one vertex pair; the check after it drops pairs at different
            // distances from the mean.
            const double ang = GetVectorAngleAt(ma, shiftedB(j), A[i], AngleTol);
            if (!SamePoint(RotatePoint(ma, shiftedB(j), ang), A[i], PointTol))
                continue;
            int ia = i;
            int jb = j;
            int matched = 0;
            // The other n - 1 vertices must match in step, so both outlines have to be listed in
            // the same direction.
            while (matched < n - 1) {
                ia = StepCyclicIndex(n - 1, ia, 1);
                jb = StepCyclicIndex(n - 1, jb, 1);
                if (!SamePoint(RotatePoint(ma, shiftedB(jb), ang), A[ia], PointTol))
                    break;
                ++matched;
            }
            if (matched == n - 1) {
                // Written only on success; a symmetric shape fits at several angles and the first
                // one found is kept.
                Angle = ang;
                return true;
            }
        }
    }
    return false;
}
