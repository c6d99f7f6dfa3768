/*
 * Lets gtest print points and segments in failure messages, and gives tests a tolerant point
 * comparison and a short way to write a segment.
 */
#pragma once
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream& operator<<(std::ostream& Os, const GPointF& P)
{
    return Os << '(' << P.X << ", " << P.Y << ')';
}

inline std::ostream& operator<<(std::ostream& Os, const GLineSeg& S)
{
    return Os << S.P0 << '-' << S.P1;
}

/* Each axis is compared on its own and the limit is inclusive, so Eps bounds a square around
   Expected, not a circle. */
inline testing::AssertionResult PointNear(const GPointF& Actual, const GPointF& Expected, double Eps = 1e-9)
{
    if (std::abs(Actual.X - Expected.X) <= Eps && std::abs(Actual.Y - Expected.Y) <= Eps)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Actual << " is not " << Expected;
}

inline GLineSeg Seg(double X0, double Y0, double X1, double Y1)
{
    return {{X0, Y0}, {X1, Y1}};
}
