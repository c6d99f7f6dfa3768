#include "BusiModel/Shapes/unCaSlopeBoardData.h"

#include <gtest/gtest.h>

namespace {

double HeightOn(const kvld::TSlopePlane& Plane, double X, double Y) { return -(Plane.A * X + Plane.B * Y + Plane.D); }

TEST(TCaSlopeBoardData, PlaneThroughThreePointsHoldsAllThree)
{
    struct Case {
        TSlopePoint3D P1, P2, P3;
    };
    const Case cases[] = {
        // A base edge along X, the far side lifted.
        {{0, 0, 3000}, {6000, 0, 3000}, {6000, 4000, 5000}},
        // A base edge parallel to the Y axis: A comes from P1 and P3.
        {{0, 0, 3000}, {0, 4000, 3000}, {6000, 4000, 3600}},
        // A slanted outline, all heights different.
        {{100, 200, 10}, {5100, 1200, -40}, {2500, 7000, 900}},
    };
    for (const Case& c : cases) {
        const kvld::TSlopePlane plane = kvld::PlaneThroughPoints(c.P1, c.P2, c.P3);
        for (const TSlopePoint3D& p : {c.P1, c.P2, c.P3})
            EXPECT_NEAR(HeightOn(plane, p.X, p.Y), p.Z, 1e-6) << p.X << " " << p.Y;
    }
}

} // namespace
