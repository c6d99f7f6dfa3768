/*
 * Derives the tangent from the circle's centre and the radius through P. The three results are
 * written only on success; on false they keep the caller's values.
 */
#include "BusiModel/Geometry/unCaCircleTangent.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <cmath>

bool GetCircleTangentAt(const GPointF& A, const GPointF& B, const GPointF& C, double Tolerance, double& LA,
                        double& LB, double& LC, const GPointF& P)
{
    constexpr double kSame = 1e-6;
    const auto same = [](const GPointF& U, const GPointF& V) {
        return std::fabs(U.X - V.X) < kSame && std::fabs(U.Y - V.Y) < kSame;
    };
    if (same(A, B) || same(B, C) || same(A, C))
        return false;
    double ox = 0;
    double oy = 0;
    if (!GetCircumcenter(A.X, A.Y, B.X, B.Y, C.X, C.Y, ox, oy))
        return false;
    const double radius = std::hypot(A.X - ox, A.Y - oy);
    const double nx = P.X - ox;
    const double ny = P.Y - oy;
    // P may lie inside or outside the circle by up to Tolerance.
    if (std::fabs(std::hypot(nx, ny) - radius) > Tolerance)
        return false;
    // The radius through P is the tangent's normal.
    LA = nx;
    LB = ny;
    // Makes the line pass through P itself: centre (0, 0) and P (3, 4) give 3x + 4y - 25 = 0.
    LC = -(nx * P.X + ny * P.Y);
    return true;
}
