// Pairs of segments: contact, crossing, overlap, intersection points and angles.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

#include <algorithm>
#include <cmath>

using namespace kvld::geo;

namespace {
GPointF Minus(const GPointF& P, const GPointF& Q)
{
    return {P.X - Q.X, P.Y - Q.Y};
}

GPointF Plus(const GPointF& P, const GPointF& Q)
{
    return {P.X + Q.X, P.Y + Q.Y};
}

// The segment with Origin subtracted from both ends; intersections are computed
// near the origin to keep the line coefficients small.
GLineSeg Relative(const GLineSeg& S, const GPointF& Origin)
{
    return {Minus(S.P0, Origin), Minus(S.P1, Origin)};
}

GLineEquation LineOf(const GLineSeg& S)
{
    return GetLineEquation(S.P0, S.P1);
}

// The quotient is the sine of the angle between S1 and the direction to P, so Tol limits an angle,
// not a distance. L is the length of S1, measured once by the caller; when it is 0 every point is
// accepted.
bool OnLineOfSegment(const GLineSeg& S1, double L, const GPointF& P, double Tol)
{
    const double d = Tiny(Distance(P, S1.P0), Tol);
    return L == 0 || d == 0 || Tiny(Cross(S1.P1, P, S1.P0, Tol) / (L * d), Tol) == 0;
}

// The point lies within the coordinate ranges of the segment on both axes.
bool WithinBox(const GPointF& P, const GLineSeg& S, double Tol)
{
    // The limit of 100 * Tol applies to the product of the two end offsets. On 0..10 with Tol
    // 0.001 it is 0.1: 10.005 gives about 0.05 and passes, 10.02 gives about 0.2 and fails.
    return WithinRange(P.X, S.P0.X, S.P1.X, Tol, 100 * Tol) && WithinRange(P.Y, S.P0.Y, S.P1.Y, Tol, 100 * Tol);
}

bool SegmentsIntersect(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    // Needed for collinear segments with a gap between them: their cross products are all 0 and
    // would pass both tests below.
    if (std::max(S1.P0.X, S1.P1.X) < std::min(S2.P0.X, S2.P1.X) ||
        std::max(S2.P0.X, S2.P1.X) < std::min(S1.P0.X, S1.P1.X) ||
        std::max(S1.P0.Y, S1.P1.Y) < std::min(S2.P0.Y, S2.P1.Y) ||
        std::max(S2.P0.Y, S2.P1.Y) < std::min(S1.P0.Y, S1.P1.Y))
        return false;
    // The second factor has its arguments swapped, so ends on opposite sides give a positive
    // product: S1 (0,0)-(4,0) with S2 (2,-1)-(2,1) gives 4 * 4 = 16. Zero means contact and
    // passes.
    if (Cross(S2.P0, S1.P1, S1.P0, Tol) * Cross(S1.P1, S2.P1, S1.P0, Tol) < 0)
        return false;
    return Cross(S1.P0, S2.P1, S2.P0, Tol) * Cross(S2.P1, S1.P1, S2.P0, Tol) >= 0;
}
} // namespace

bool IsSegmentsIntersect(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    return SegmentsIntersect(S1, S2, Tol);
}

bool IsSegmentsCross(const GLineSeg& S1, const GLineSeg& S2, double Tol, double EndTol)
{
    // Contact at any of the four ends disqualifies, which leaves crossings through the interior of
    // both segments.
    return SegmentsIntersect(S1, S2, Tol) && !PointOnSegment(S2, S1.P0, Tol, EndTol) &&
           !PointOnSegment(S2, S1.P1, Tol, EndTol) && !PointOnSegment(S1, S2.P0, Tol, EndTol) &&
           !PointOnSegment(S1, S2.P1, Tol, EndTol);
}

// S2 stands for its whole infinite line and only S1 is bounded, so swapping the arguments can
// change the answer.
bool IsSegmentStraddleLine(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    return Cross(S1.P0, S2.P1, S2.P0, Tol) * Cross(S2.P1, S1.P1, S2.P0, Tol) >= 0;
}

bool IsSegmentOnSegment(const GLineSeg& S1, const GLineSeg& S2, double Tol, double EndTol)
{
    return PointOnSegment(S2, S1.P0, Tol, EndTol) && PointOnSegment(S2, S1.P1, Tol, EndTol);
}

bool IsSegmentsPartOverlap(const GLineSeg& S1, const GLineSeg& S2, double Tol, double EndTol)
{
    const double len = Tiny(Distance(S1.P0, S1.P1), Tol);
    if (!OnLineOfSegment(S1, len, S2.P0, Tol) || !OnLineOfSegment(S1, len, S2.P1, Tol))
        return false;
    // Each segment needs an end inside the other, as with 0..10 and 5..15. For 2..5 within 0..10
    // this fails, and IsSegmentsOverlap finds that case by its containment tests.
    if ((IsPointInsideSegment(S1, S2.P0, Tol, EndTol) || IsPointInsideSegment(S1, S2.P1, Tol, EndTol)) &&
        (IsPointInsideSegment(S2, S1.P0, Tol, EndTol) || IsPointInsideSegment(S2, S1.P1, Tol, EndTol)))
        return true;
    // With a shared end, the other end of S1 decides: 0..5 against 0..10 overlaps because 5 lies
    // on S2.
    if (SamePoint(S1.P0, S2.P0, EndTol) || SamePoint(S1.P0, S2.P1, EndTol))
        return PointOnSegment(S2, S1.P1, Tol, EndTol);
    if (SamePoint(S1.P1, S2.P0, EndTol) || SamePoint(S1.P1, S2.P1, EndTol))
        return PointOnSegment(S2, S1.P0, Tol, EndTol);
    return false;
}

bool IsSegmentsOverlap(const GLineSeg& S1, const GLineSeg& S2, double Tol, double EndTol)
{
    return IsSegmentOnSegment(S1, S2, Tol, EndTol) || IsSegmentOnSegment(S2, S1, Tol, EndTol) ||
           IsSegmentsPartOverlap(S1, S2, Tol, EndTol);
}

bool GetSegmentsIntersection(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out, double Tol, double EndTol)
{
    const GLineSeg a = Relative(S1, S1.P0);
    const GLineSeg b = Relative(S2, S1.P0);
    GPointF p;
    const bool met = GetLinesIntersection(LineOf(a), LineOf(b), p, Tol) && PointOnSegment(b, p, Tol, EndTol) &&
                     PointOnSegment(a, p, Tol, EndTol);
    // Out is written even without a hit, so use it only after a true result.
    Out = Plus(p, S1.P0);
    return met;
}

bool GetSegmentLineIntersection(const GLineSeg& Seg, const GLineSeg& LineSeg, GPointF& Out, double Tol,
                                double EndTol)
{
    const GLineSeg a = Relative(Seg, Seg.P0);
    const GLineSeg b = Relative(LineSeg, Seg.P0);
    GPointF p;
    // LineSeg is not range-tested, so the point may lie beyond its ends.
    const bool met = GetLinesIntersection(LineOf(a), LineOf(b), p, Tol) && PointOnSegment(a, p, Tol, EndTol);
    Out = Plus(p, Seg.P0);
    return met;
}

bool GetLineSegmentIntersection(const GLineEquation& L, const GLineSeg& Seg, GPointF& Out, double Tol,
                                double EndTol)
{
    // No shift to the origin here: L comes in absolute coordinates, and its C would have to be
    // shifted too.
    return GetLinesIntersection(L, LineOf(Seg), Out, Tol) && PointOnSegment(Seg, Out, Tol, EndTol);
}

bool GetSegmentsCrossPoint(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out, double Tol, double LineTol)
{
    // Shared ends are answered first, with S1's coordinates, so collinear segments meeting end to
    // end still yield a point.
    if (SamePoint(S1.P0, S2.P0, Tol) || SamePoint(S1.P0, S2.P1, Tol)) {
        Out = S1.P0;
        return true;
    }
    if (SamePoint(S1.P1, S2.P0, Tol) || SamePoint(S1.P1, S2.P1, Tol)) {
        Out = S1.P1;
        return true;
    }
    const GLineSeg a = Relative(S1, S1.P0);
    const GLineSeg b = Relative(S2, S1.P0);
    GPointF p;
    const bool met = GetLinesIntersection(LineOf(a), LineOf(b), p, LineTol) && WithinBox(p, a, Tol) &&
                     WithinBox(p, b, Tol);
    Out = Plus(p, S1.P0);
    return met;
}

double GetSegmentsAngle(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    // Only directions count, not positions; reversing one segment changes the angle.
    return GetVectorAngleAt(GPointF{0, 0}, Minus(S1.P1, S1.P0), Minus(S2.P1, S2.P0), Tol);
}

double GetSegmentsCosine(const GLineSeg& S1, const GLineSeg& S2)
{
    const GPointF d1 = Minus(S1.P1, S1.P0);
    const GPointF d2 = Minus(S2.P1, S2.P0);
    // Both segments need a length above 0, since the lengths divide. (0,0)-(3,4) with (0,0)-(1,0)
    // gives 3 / (5 * 1) = 0.6.
    return (d1.X * d2.X + d1.Y * d2.Y) / (Distance(S1.P0, S1.P1) * Distance(S2.P0, S2.P1));
}

bool IsSegmentsParallel(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    // Resolved first because SameWithin would take 0 as its own, much finer default.
    Tol = TolOrDefault(Tol);
    const double a1 = GetLineAngle(S1);
    const double a2 = GetLineAngle(S2);
    // Opposite directions are parallel too: 10 and 190 differ by 180.
    return SameWithin(a1, a2, Tol) || SameWithin(std::fabs(a1 - a2), 180, Tol);
}

bool IsSegmentsPerpendicular(const GLineSeg& S1, const GLineSeg& S2, double Tol)
{
    // Tol is passed on unresolved, so 0 allows only about 9e-11 around 90.
    return SameWithin(std::fabs(GetLineAngle(S1) - GetLineAngle(S2)), 90, Tol);
}
