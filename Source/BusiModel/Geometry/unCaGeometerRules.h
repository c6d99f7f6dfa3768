#pragma once
// Comparison rules and small kernels shared by the geometry routines (internal to
// them). Inline here so that the hot loops (point location, crossings) do not pay
// a call per comparison; the public routines forward to them.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <algorithm>
#include <cmath>

namespace kvld::geo {

inline constexpr double kDefaultTol = 1e-6;

inline double TolOrDefault(double Tol) noexcept { return Tol == 0 ? kDefaultTol : Tol; }

// |A - B| <= E; E 0 means max(min(|A|, |B|) * Resolution, Resolution). The resolution
// is an argument rather than a template parameter (clang 14 takes no floating-point
// template parameters); inlined with a constant it folds the same way.
inline bool SameWithinRes(double A, double B, double E, double Resolution) noexcept
{
    if (E == 0)
        E = std::max(std::min(std::fabs(A), std::fabs(B)) * Resolution, Resolution);
    return std::fabs(A - B) <= E;
}

inline int CompareWithinRes(double A, double B, double E, double Resolution) noexcept
{
    if (SameWithinRes(A, B, E, Resolution))
        return 0;
    return A < B ? -1 : 1;
}

// The plain rule (relative default 1e-12) and the fine one (1e-16).
inline bool SameWithin(double A, double B, double E) noexcept { return SameWithinRes(A, B, E, 1e-12); }
inline int CompareWithin(double A, double B, double E) noexcept { return CompareWithinRes(A, B, E, 1e-12); }
inline bool SameWithinFine(double A, double B, double E) noexcept { return SameWithinRes(A, B, E, 1e-16); }
inline int CompareWithinFine(double A, double B, double E) noexcept { return CompareWithinRes(A, B, E, 1e-16); }

// The automatic rule: Tol 0 means 10 * max(min(|A|, |B|) * 1e-12, 1e-6).
inline bool SameAuto(double A, double B, double Tol) noexcept
{
    if (Tol == 0)
        Tol = 10 * std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-6);
    return std::fabs(A - B) <= Tol;
}

inline int CompareAuto(double A, double B, double Tol) noexcept
{
    if (SameAuto(A, B, Tol))
        return 0;
    return A < B ? -1 : 1;
}

inline double Tiny(double V, double Tol) noexcept
{
    Tol = TolOrDefault(Tol);
    return (-Tol < V && V < Tol) ? 0.0 : V;
}

inline bool SamePoint(const GPointF& P, const GPointF& Q, double Tol) noexcept
{
    Tol = TolOrDefault(Tol);
    return std::fabs(P.X - Q.X) < Tol && std::fabs(P.Y - Q.Y) < Tol;
}

inline double Distance(const GPointF& P, const GPointF& Q) noexcept
{
    const double dx = Q.X - P.X;
    const double dy = Q.Y - P.Y;
    return std::sqrt(dx * dx + dy * dy);
}

inline double Cross(const GPointF& P1, const GPointF& P2, const GPointF& P0, double Tol) noexcept
{
    Tol = TolOrDefault(Tol);
    const double x1 = Tiny(P1.X - P0.X, Tol);
    const double y2 = Tiny(P2.Y - P0.Y, Tol);
    const double x2 = Tiny(P2.X - P0.X, Tol);
    const double y1 = Tiny(P1.Y - P0.Y, Tol);
    return Tiny(x1 * y2 - x2 * y1, Tol);
}

// One axis of the range test of a point on a segment: inside unless the product
// of the offsets from the ends is clearly positive.
inline bool WithinRange(double V, double E0, double E1, double Tol, double Threshold) noexcept
{
    return Tiny(Tiny(V - E0, Tol) * Tiny(V - E1, Tol), Threshold) <= 0;
}

inline bool PointOnSegment(const GLineSeg& Seg, const GPointF& Pt, double Tol, double EndTol) noexcept
{
    if (SamePoint(Pt, Seg.P0, EndTol) || SamePoint(Pt, Seg.P1, EndTol))
        return true;
    // The remaining tests are independent; the cheap range tests go first so that
    // polygon walks reject far edges without square roots.
    const double rangeTol = (100 * Tol) * (100 * Tol);
    if (!WithinRange(Pt.X, Seg.P0.X, Seg.P1.X, Tol, rangeTol) || !WithinRange(Pt.Y, Seg.P0.Y, Seg.P1.Y, Tol, rangeTol))
        return false;
    const double len = Tiny(Distance(Seg.P0, Seg.P1), Tol);
    const double d = Tiny(Distance(Pt, Seg.P0), Tol);
    if (len == 0 || d == 0)
        return false;
    return Tiny(Cross(Seg.P1, Pt, Seg.P0, 1e-6) / (len * d), Tol) == 0;
}

} // namespace kvld::geo
