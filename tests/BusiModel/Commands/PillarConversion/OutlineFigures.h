#pragma once
// Section outlines turned about the origin or walked the other way round.
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvld::test {

inline TArrayGPointF Turned(const TArrayGPointF& Points, double Degrees)
{
    const double a = Degrees * std::numbers::pi / 180;
    TArrayGPointF turned;
    for (const GPointF& p : Points)
        turned.push_back({p.X * std::cos(a) - p.Y * std::sin(a), p.X * std::sin(a) + p.Y * std::cos(a)});
    return turned;
}

inline TArrayGPointF Reversed(TArrayGPointF Points)
{
    std::reverse(Points.begin(), Points.end());
    return Points;
}

} // namespace kvld::test
