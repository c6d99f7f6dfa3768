#include "BusiModel/Geometry/unCaSolidGeometry.h"

#include <gtest/gtest.h>

using kvld::TPlaneEquation;
using kvld::TPoint3D;

TEST(SolidGeometry, CollinearAndParallelByCosineTolerance)
{
    struct Case {
        TPoint3D FP2, FP3;
        bool FCollinear;
    };
    const TPoint3D o{0, 0, 0};
    for (const Case& c : {Case{{1, 1, 1}, {2, 2, 2}, true}, Case{{1, 0, 0}, {-3, 0, 0}, true},
                          Case{{1000, 0, 0}, {2000, 1, 0}, true}, Case{{1000, 0, 0}, {2000, 100, 0}, false},
                          Case{{1, 0, 0}, {0, 0, 1}, false}, Case{{0, 0, 0}, {5, 1, 0}, true}}) {
        EXPECT_EQ(ArePointsCollinear3D(o, c.FP2, c.FP3), c.FCollinear) << c.FP3.X << ',' << c.FP3.Y;
        EXPECT_EQ(AreVectorsParallel(c.FP2, c.FP3), c.FCollinear);
    }
}

TEST(SolidGeometry, EdgePlaneRisesTowardsTheInnerPoint)
{
    // Lower edge of a rectangle, the inner point above it: z = 0.5 * y.
    const TPoint3D lower = GetEdgePlaneBySlope({0, 0, 0}, {10000, 0, 0}, {5000, 5}, 0.5);
    EXPECT_NEAR(lower.X, 0, 1e-12);
    EXPECT_NEAR(lower.Y, -0.5, 1e-12);
    EXPECT_EQ(lower.Z, 1);
    // Right edge (equal X: a from the inner point), inner point to its left, eave at 300:
    // z = 300 + 0.5 * (10000 - x).
    const TPoint3D right = GetEdgePlaneBySlope({10000, 0, 300}, {10000, 6000, 300}, {9995, 3000}, 0.5);
    EXPECT_NEAR(right.X, 0.5, 1e-12);
    EXPECT_NEAR(right.Y, 0, 1e-12);
    // An inner point on the edge's line gives no plane: level.
    EXPECT_EQ(GetEdgePlaneBySlope({0, 0, 0}, {10, 0, 0}, {5, 0}, 0.5), (TPoint3D{0, 0, 1}));
}

TEST(SolidGeometry, PlanesMeetAlongAnUpwardDirection)
{
    TPoint3D d;
    ASSERT_TRUE(GetPlanesIntersectionDirection({0, -0.5, 1}, {-0.5, 0, 1}, d));
    EXPECT_GT(d.Z, 0);
    EXPECT_NEAR(d.X, 0.5, 1e-12);
    EXPECT_NEAR(d.Y, 0.5, 1e-12);
    ASSERT_TRUE(GetPlanesIntersectionDirection({-0.5, 0, 1}, {0, -0.5, 1}, d));
    EXPECT_GT(d.Z, 0);
    // Opposite edges: a level ridge direction keeps its sign.
    ASSERT_TRUE(GetPlanesIntersectionDirection({-0.5, 0, 1}, {0.5, 0, 1}, d));
    EXPECT_EQ(d.Z, 0);
    d = {7, 7, 7};
    EXPECT_FALSE(GetPlanesIntersectionDirection({0, 0.5, 1}, {0, 0.5, 1}, d));
    EXPECT_EQ(d, (TPoint3D{7, 7, 7}));
}

TEST(SolidGeometry, PlaneThroughThreePoints)
{
    TPlaneEquation plane;
    ASSERT_TRUE(GetPlaneThroughPoints({0, 0, 10}, {100, 0, 60}, {0, 100, 210}, plane));
    // z = 10 + 0.5 x + 2 y
    EXPECT_NEAR(plane.A, -0.5, 1e-12);
    EXPECT_NEAR(plane.B, -2, 1e-12);
    EXPECT_EQ(plane.C, 1);
    EXPECT_NEAR(plane.D, -10, 1e-12);
    // P1 and P2 share X: a comes from P3.
    ASSERT_TRUE(GetPlaneThroughPoints({0, 0, 10}, {0.0005, 100, 210}, {100, 0, 60}, plane));
    EXPECT_NEAR(plane.A, -0.5, 1e-6);
    const TPlaneEquation kept{1, 2, 3, 4};
    plane = kept;
    EXPECT_FALSE(GetPlaneThroughPoints({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, plane));
    // P3 in plan on the line P1P2 but higher: a vertical plane has no heights.
    EXPECT_FALSE(GetPlaneThroughPoints({0, 0, 0}, {10, 0, 0}, {5, 0, 100}, plane));
    EXPECT_EQ(plane, kept);
}

TEST(SolidGeometry, SamePlanPointWithinOneHundredth)
{
    EXPECT_TRUE(IsSamePlanPoint({1, 2, 0}, {1.009, 1.991, 500}));
    EXPECT_FALSE(IsSamePlanPoint({1, 2, 0}, {1.02, 2, 0}));
    EXPECT_FALSE(IsSamePlanPoint({1, 2, 0}, {1, 2.02, 0}));
}
