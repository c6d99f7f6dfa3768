// Arcs (start, a point on the arc, end) and circles: centres, crossings with
// lines and segments, relations between circles.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

#include <algorithm>
#include <cmath>

using namespace kvld::geo;

namespace {
// At most two crossings of a line with a circle, kept off the heap.
struct TCrossings {
    GPointF FPoints[2];
    int FCount = 0;

    // There is no bounds check: an object takes one LineCircle call, which adds two points at
    // most.
    void Add(double X, double Y) { FPoints[FCount++] = {X, Y}; }
    void AppendTo(TArrayGPointF* List) const
    {
        // Existing entries of the list stay. Without a list the caller still learns from the
        // returned flag whether the line meets the circle.
        if (List)
            List->insert(List->end(), FPoints, FPoints + FCount);
    }
};

// A tangent admitted by the tolerance may leave a slightly negative radicand.
double RootOrZero(double V)
{
    return V > 0 ? std::sqrt(V) : 0.0;
}

bool LineCircle(const GPointF& P1, const GPointF& P2, const GPointF& Centre, double R, double Tol, TCrossings& Out)
{
    if (SamePoint(P1, P2, Tol))
        return false;
    // Working relative to the centre reduces the circle to X * X + Y * Y = R * R; the centre is
    // added back to each crossing.
    const GPointF a{P1.X - Centre.X, P1.Y - Centre.Y};
    const GPointF b{P2.X - Centre.X, P2.Y - Centre.Y};
    if (SameWithin(a.Y, b.Y, Tol)) {
        if (CompareWithinFine(std::fabs(a.Y), R, Tol) == 1)
            return false;
        const double h = RootOrZero(R * R - a.Y * a.Y);
        Out.Add(Centre.X + h, P1.Y);
        if (std::fabs(a.Y) < R)
            Out.Add(Centre.X - h, P1.Y);
        return true;
    }
    if (SameWithin(a.X, b.X, Tol)) {
        if (CompareWithinFine(std::fabs(a.X), R, Tol) == 1)
            return false;
        const double h = RootOrZero(R * R - a.X * a.X);
        Out.Add(P1.X, Centre.Y + h);
        if (std::fabs(a.X) < R)
            Out.Add(P1.X, Centre.Y - h);
        return true;
    }
    // The vertical case has returned by now, so the divisor is not 0. Putting Y = m * X + k into
    // the circle gives the quadratic below; for m 1, k 0 and R * R = 8 the discriminant is 64 and
    // X is 2 or -2.
    const double m = (a.Y - b.Y) / (a.X - b.X);
    const double k = a.Y - m * a.X;
    const double qa = m * m + 1;
    const double qb = 2 * m * k;
    const double qc = k * k - R * R;
    const double disc = qb * qb - 4 * qa * qc;
    if (CompareWithin(disc, 0, Tol) == -1)
        return false;
    const double root = RootOrZero(disc);
    const double x1 = (-qb + root) / (2 * qa);
    Out.Add(x1 + Centre.X, m * x1 + k + Centre.Y);
    // A discriminant slightly below 0 was admitted as a tangent and has given its single point
    // already. Crossings come with the larger X first, whichever way the line runs.
    if (disc > 0) {
        const double x2 = (-qb - root) / (2 * qa);
        Out.Add(x2 + Centre.X, m * x2 + k + Centre.Y);
    }
    return true;
}

bool HasCoincidentPoints(const GPointF& S, const GPointF& M, const GPointF& E, double Tol)
{
    return SamePoint(S, M, Tol) || SamePoint(S, E, Tol) || SamePoint(M, E, Tol);
}

bool Circumcenter(const GPointF& A, const GPointF& B, const GPointF& C, GPointF& Centre)
{
    return GetCircumcenter(A.X, A.Y, B.X, B.Y, C.X, C.Y, Centre.X, Centre.Y);
}

bool LineArc(const GPointF& P1, const GPointF& P2, const GPointF& S, const GPointF& M, const GPointF& E, double Tol,
             TCrossings& Out)
{
    GPointF centre;
    if (SamePoint(P1, P2, Tol) || HasCoincidentPoints(S, M, E, Tol) || !Circumcenter(S, M, E, centre))
        return false;
    // S serves to measure the radius. The crossings are those of the whole circle, so callers that
    // need the arc itself must filter them.
    return LineCircle(P1, P2, centre, Distance(S, centre), Tol, Out);
}
} // namespace

bool GetCircumcenter(double AX, double AY, double BX, double BY, double CX, double CY, double& X, double& Y)
{
    const double ux = Tiny(AX - BX, 1e-6);
    const double uy = Tiny(AY - BY, 1e-6);
    const double vx = Tiny(CX - BX, 1e-6);
    const double vy = Tiny(CY - BY, 1e-6);
    // This is twice the signed area of the triangle, compared with a fixed limit that ignores the
    // caller's tolerance. Very small triangles fail too: legs of 0.0005 at a right angle give
    // 2.5e-7. X and Y then stay unset.
    if (SameWithin(ux * vy - vx * uy, 0, 1e-6))
        return false;
    // Two perpendicular bisectors, a * X + b * Y = e for A and B and c * X + d * Y = f for B and
    // C, are solved together. For (0, 0), (2, 0) and (0, 2) the determinant is -16 and the centre
    // (1, 1).
    const double a = 2 * (BX - AX);
    const double b = 2 * (BY - AY);
    const double e = BX * BX + BY * BY - AX * AX - AY * AY;
    const double c = 2 * (CX - BX);
    const double d = 2 * (CY - BY);
    const double f = CX * CX + CY * CY - BX * BX - BY * BY;
    const double det = b * c - d * a;
    if (std::fabs(det) <= 1e-6)
        return false;
    X = (b * f - d * e) / det;
    Y = (c * e - a * f) / det;
    return true;
}

bool GetLineCircleIntersections(const GPointF& P1, const GPointF& P2, const GPointF& Centre, double R,
                                TArrayGPointF* List, double Tol)
{
    TCrossings found;
    if (!LineCircle(P1, P2, Centre, R, Tol, found))
        return false;
    found.AppendTo(List);
    return true;
}

bool GetLineArcIntersections(const GPointF& P1, const GPointF& P2, const GPointF& S, const GPointF& M,
                             const GPointF& E, TArrayGPointF* List, double Tol)
{
    TCrossings found;
    if (!LineArc(P1, P2, S, M, E, Tol, found))
        return false;
    found.AppendTo(List);
    return true;
}

bool GetSegmentArcIntersections(const GPointF& P1, const GPointF& P2, const GPointF& S, const GPointF& M,
                                const GPointF& E, TArrayGPointF& List, double Tol)
{
    TCrossings found;
    if (!LineArc(P1, P2, S, M, E, Tol, found))
        return false;
    bool appended = false;
    for (int i = 0; i < found.FCount; ++i) {
        const GPointF& q = found.FPoints[i];
        // A crossing with the circle may lie off the arc or beyond the ends of the segment, so
        // both tests must hold. The answer reports points that passed, not crossings found.
        if (IsPointOnArc(q, S, M, E, Tol) && IsPointOnSegmentPts(P1, P2, q, Tol, Tol)) {
            List.push_back(q);
            appended = true;
        }
    }
    return appended;
}

bool IsPointOnArc(const GPointF& Q, const GPointF& S, const GPointF& M, const GPointF& E, double Tol)
{
    if (HasCoincidentPoints(S, M, E, Tol))
        return false;
    // The ends must be accepted before the chord test, since a line from M to S or E touches the
    // chord and would be refused.
    if (SamePoint(Q, S, Tol) || SamePoint(Q, M, Tol) || SamePoint(Q, E, Tol))
        return true;
    GPointF centre;
    if (!Circumcenter(S, M, E, centre))
        return false;
    // The chord test tells sides only for points on the circle. With S (1, 0), M (0, 1) and E (-1,
    // 0), the point (0, 0.5) would pass it, so the radius is checked first; (0, -1) has the right
    // radius but lies across the chord.
    if (!SameWithin(Distance(Q, centre), Distance(S, centre), Tol))
        return false;
    // On the circle: on the arc when on the same side of the chord as M.
    return !IsSegmentsIntersect(GLineSeg{M, Q}, GLineSeg{S, E}, Tol);
}

int GetCirclesRelation(const GPointF& C1, const GPointF& C2, double R1, double R2, double Tol)
{
    const double d = Distance(C1, C2);
    const int outer = CompareWithinFine(R1 + R2, d, Tol);
    const int inner = CompareWithinFine(std::fabs(R1 - R2), d, Tol);
    if (outer == -1)
        return 0;
    if (outer == 0)
        return 1;
    // For radii 5 and 3, distances of 9, 8, 4, 2 and 1 answer 0, 1, 2, 3 and 4. Equal radii on one
    // centre also give inner 0, so the distance test keeps them from counting as an inner touch
    // and lets them reach 5.
    if (inner == 0 && !SameWithin(d, 0, Tol))
        return 3;
    if (outer == 1 && inner == -1)
        return 2;
    if (inner == 1)
        return 4;
    return 5;
}

int GetArcsRelation(const GPointF& S1, const GPointF& M1, const GPointF& E1, const GPointF& S2, const GPointF& M2,
                    const GPointF& E2, double Tol)
{
    GPointF c1;
    GPointF c2;
    if (HasCoincidentPoints(S1, M1, E1, Tol) || HasCoincidentPoints(S2, M2, E2, Tol) || !Circumcenter(S1, M1, E1, c1) ||
        !Circumcenter(S2, M2, E2, c2))
        return 0;
    return GetCirclesRelation(c1, c2, Distance(S1, c1), Distance(S2, c2), Tol);
}
