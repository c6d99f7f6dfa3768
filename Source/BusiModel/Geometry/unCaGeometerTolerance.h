#pragma once
// Comparison rules shared by the geometry routines (internal to them).
#include <algorithm>
#include <cmath>

namespace kvld::geo {

inline constexpr double DefaultTol = 1e-6;

inline double TolOrDefault(double Tol) noexcept { return Tol == 0 ? DefaultTol : Tol; }

// |A - B| <= E; E 0 means max(min(|A|, |B|) * Resolution, Resolution).
template <double Resolution> inline bool SameWithinRes(double A, double B, double E) noexcept
{
    if (E == 0)
        E = std::max(std::min(std::fabs(A), std::fabs(B)) * Resolution, Resolution);
    return std::fabs(A - B) <= E;
}

template <double Resolution> inline int CompareWithinRes(double A, double B, double E) noexcept
{
    if (SameWithinRes<Resolution>(A, B, E))
        return 0;
    return A < B ? -1 : 1;
}

// The plain rule (relative default 1e-12) and the fine one (1e-16).
inline bool SameWithin(double A, double B, double E) noexcept { return SameWithinRes<1e-12>(A, B, E); }
inline int CompareWithin(double A, double B, double E) noexcept { return CompareWithinRes<1e-12>(A, B, E); }
inline bool SameWithinFine(double A, double B, double E) noexcept { return SameWithinRes<1e-16>(A, B, E); }
inline int CompareWithinFine(double A, double B, double E) noexcept { return CompareWithinRes<1e-16>(A, B, E); }

} // namespace kvld::geo
