#pragma once

#include "BusiModel/Geometry/unCaFuncGeometer.h"

// The foot of the perpendicular from P onto the line through Through with
// the slope Slope (kvld::kGeoHuge: the vertical through it).
inline GPointF GetFootOnSlopedLine(const GPointF& Through, double Slope, const GPointF& P)
{
    // The slope of a vertical line squares beyond any double, and beyond the
    // long double of many targets too: the vertical is taken as it is.
    if (Slope >= kvld::kGeoHuge)
        return {Through.X, P.Y};
    const double k = Slope;
    const double h = Through.Y - k * Through.X;
    const double d = k * k + 1;
    return {(P.X + k * P.Y - k * h) / d, (k * k * P.Y + k * P.X + h) / d};
}
