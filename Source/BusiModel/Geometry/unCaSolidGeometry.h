#pragma once
// Solid-geometry routines that the roof solver shares with the 3D view: points
// in space, plane normals and plane equations in model millimetres. A plane is
// a*x + b*y + c*z + d = 0; the routines that answer a normal or an equation
// answer it with c = 1, so that the height at a plan point is -(a*x + b*y + d).
#include "BusiModel/Geometry/unCaGeometerTypes.h"

namespace kvld {

struct TPoint3D {
    double X = 0;
    double Y = 0;
    double Z = 0;

    friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

struct TPlaneEquation {
    double A = 0;
    double B = 0;
    double C = 0;
    double D = 0;

    friend bool operator==(const TPlaneEquation&, const TPlaneEquation&) = default;
};

// The three-point formula of the sloped slabs: b first, then a from P1 and P2
// unless their X agree within XTol (then from P1 and P3), c = 1 and d through
// P1. False, Out unchanged, when P3 lies in plan on the line P1P2 (the plane
// would be vertical, with no height at a plan point).
bool SolvePlaneThroughPoints(const TPoint3D& P1, const TPoint3D& P2, const TPoint3D& P3, double XTol,
                             TPlaneEquation& Out);

} // namespace kvld

// The cosine of the angle at P1 between P1P2 and P1P3 within 1e-4 of 1 or -1;
// a zero-length leg counts as collinear.
bool ArePointsCollinear3D(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3);
// The cosine of the angle between U and V within 1e-4 of 1 or -1; a zero
// vector counts as parallel.
bool AreVectorsParallel(const kvld::TPoint3D& U, const kvld::TPoint3D& V);
// The normal (a, b, 1) of the plane through the edge P1P2 that rises by Slope
// per unit of run towards the inner point Q: through P1, P2 and
// (Q.x, Q.y, P1.z + Slope * distance from Q to the line P1P2). A level normal
// (0, 0, 1) when Q lies on the edge's line.
kvld::TPoint3D GetEdgePlaneBySlope(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const GPointF& Q,
                                   double Slope);
// False for parallel normals; else Out := First x Second, turned to point
// upward (negated when its Z is negative).
bool GetPlanesIntersectionDirection(const kvld::TPoint3D& First, const kvld::TPoint3D& Second,
                                    kvld::TPoint3D& Out);
// False when the points are collinear (ArePointsCollinear3D) or the plane is
// vertical; else the equation with c = 1, a from P2 unless P1 and P2 share X
// within 0.001.
bool GetPlaneThroughPoints(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2, const kvld::TPoint3D& P3,
                           kvld::TPlaneEquation& Out);
// X and Y both agree within 0.01.
bool IsSamePlanPoint(const kvld::TPoint3D& P1, const kvld::TPoint3D& P2);
