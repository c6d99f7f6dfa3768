// The tangent at a point of the circle through three points.
#include "BusiModel/Geometry/unCaCircleTangent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CircleTangent, TheTangentIsSquareToTheRadiusOrThereIsNone)
{
    // The circle of radius 1000 about the origin.
    const GPointF a{1000, 0};
    const GPointF b{0, 1000};
    const GPointF c{-1000, 0};
    struct Case {
        GPointF P;
        bool Found;
        bool Vertical;
    };
    const double d = 1000 / std::sqrt(2.0);
    const Case cases[] = {
        {{1000, 0}, true, true},   // at the right the tangent is vertical
        {{0, 1000}, true, false},  // at the top horizontal
        {{d, d}, true, false},     // at 45 degrees it runs along (1, -1)
        {{1000.5, 0}, true, true}, // within the tolerance of 1
        {{1002, 0}, false, false}, // off the circle
    };
    for (const Case& t : cases) {
        double la = 0;
        double lb = 0;
        double lc = 0;
        ASSERT_EQ(GetCircleTangentAt(a, b, c, 1, la, lb, lc, t.P), t.Found) << t.P.X << "," << t.P.Y;
        if (!t.Found)
            continue;
        EXPECT_NEAR(la * t.P.X + lb * t.P.Y + lc, 0, 1e-6) << "P lies on its tangent";
        EXPECT_EQ(std::fabs(lb) <= 1e-5, t.Vertical) << t.P.X << "," << t.P.Y;
        // Square to the radius: the direction (-lb, la) against (P.X, P.Y).
        EXPECT_NEAR(-lb * t.P.X + la * t.P.Y, 0, 1e-6 * std::hypot(la, lb) * 1000);
    }
    double la = 0;
    double lb = 0;
    double lc = 0;
    EXPECT_FALSE(GetCircleTangentAt(a, a, c, 1, la, lb, lc, a)) << "two points coincide";
    EXPECT_FALSE(GetCircleTangentAt({0, 0}, {1000, 0}, {2000, 0}, 1, la, lb, lc, {0, 0})) << "collinear";
}

} // namespace
