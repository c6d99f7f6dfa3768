/*
 * Solves planes and directions for sloped surfaces from points in space. GetPlaneThroughPoints
 * filters out collinear points and then uses the same solver that GetEdgePlaneBySlope calls
 * directly with a point it lifts itself. Failure is answered by false or, for an edge plane, by a
 * level normal.
 */
#include "BusiModel/Geometry/unCaSolidGeometry.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <cmath>

using kvld::TPlaneEquation;
using kvld::TPoint3D;

namespace {
// A cosine of 0.9999 is an angle of about 0.81 degrees, so directions closer than that count as
// parallel.
constexpr double kCosineTol = 1e-4;

TPoint3D Minus(const TPoint3D& A, const TPoint3D& B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }

bool CosineNearOne(const TPoint3D& U, const TPoint3D& V)
{
    const double lengths = std::sqrt(U.X * U.X + U.Y * U.Y + U.Z * U.Z) * std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z);
    if (lengths == 0)
        return true;
    const double cosine = (U.X * V.X + U.Y * V.Y + U.Z * V.Z) / lengths;
    // The inner fabs makes opposite directions count as parallel too.
    return std::fabs(std::fabs(cosine) - 1) <= kCosineTol;
}
} // namespace

bool kvld::SolvePlaneThroughPoints(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, double XTol,
                                   TPlaneEquation& Out)
{
    // Twice the signed area of the triangle in plan; 0 means that the three points share one plan
    // line.
    const double denominator = (P3.X - P1.X) * (P1.Y - P2.Y) + (P2.X - P1.X) * (P3.Y - P1.Y);
    if (denominator == 0)
        return false;
    const double b = -((P3.X - P1.X) * (P1.Z - P2.Z) + (P2.X - P1.X) * (P3.Z - P1.Z)) / denominator;
    // Dividing by the X difference of P1 and P2 fails when they share X. A non-zero denominator
    // then guarantees that P3 has another X.
    const double a = std::fabs(P1.X - P2.X) > XTol ? ((P1.Y - P2.Y) * b + (P1.Z - P2.Z)) / (P2.X - P1.X)
                                                   : ((P1.Y - P3.Y) * b + (P1.Z - P3.Z)) / (P3.X - P1.X);
    Out = {a, b, 1.0, -(a * P1.X + b * P1.Y + P1.Z)};
    return true;
}

bool ArePointsCollinear3D(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3)
{
    return CosineNearOne(Minus(P2, P1), Minus(P3, P1));
}

bool AreVectorsParallel(const TPoint3D& U, const TPoint3D& V) { return CosineNearOne(U, V); }

TPoint3D GetEdgePlaneBySlope(const TPoint3D& P1, const TPoint3D& P2, const GPointF& Q, double Slope)
{
    // With P1 (0, 0, 0), P2 (10, 0, 0), Q (5, 2) and Slope 0.5, the run is 2 and the lifted point
    // (5, 2, 1). The normal becomes (0, -0.5, 1), a plane of height 0.5 * y.
    const double run = GetPointLineDistance(Q, GLineSeg{{P1.X, P1.Y}, {P2.X, P2.Y}});
    const TPoint3D lifted{Q.X, Q.Y, P1.Z + Slope * run};
    // The inner point lies only a few millimetres from the edge, well within the
    // cosine tolerance of the collinearity test, so the plane is solved directly.
    TPlaneEquation plane;
    if (!kvld::SolvePlaneThroughPoints(P1, P2, lifted, 0.001, plane))
        return {0, 0, 1};
    return {plane.A, plane.B, 1};
}

bool GetPlanesIntersectionDirection(const TPoint3D& First, const TPoint3D& Second, TPoint3D& Out)
{
    if (AreVectorsParallel(First, Second))
        return false;
    TPoint3D d{First.Y * Second.Z - First.Z * Second.Y, First.Z * Second.X - First.X * Second.Z,
               First.X * Second.Y - First.Y * Second.X};
    // Swapping First and Second reverses the cross product; turning it upward gives the same
    // direction for either order unless Z is 0.
    if (d.Z < 0)
        d = {-d.X, -d.Y, -d.Z};
    Out = d;
    return true;
}

bool GetPlaneThroughPoints(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, TPlaneEquation& Out)
{
    if (ArePointsCollinear3D(P1, P2, P3))
        return false;
    return kvld::SolvePlaneThroughPoints(P1, P2, P3, 0.001, Out);
}

bool IsSamePlanPoint(const TPoint3D& P1, const TPoint3D& P2)
{
    return std::fabs(P1.X - P2.X) <= 0.01 && std::fabs(P1.Y - P2.Y) <= 0.01;
}
