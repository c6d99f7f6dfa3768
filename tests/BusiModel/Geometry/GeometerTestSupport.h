#pragma once
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <gtest/gtest.h>

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const GPointF& p)
{
    return os << '(' << p.X << ", " << p.Y << ')';
}

inline std::ostream& operator<<(std::ostream& os, const GLineSeg& s)
{
    return os << s.P0 << '-' << s.P1;
}

inline testing::AssertionResult PointNear(const GPointF& actual, const GPointF& expected, double eps = 1e-9)
{
    if (std::abs(actual.X - expected.X) <= eps && std::abs(actual.Y - expected.Y) <= eps)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

inline GLineSeg Seg(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y1}};
}
