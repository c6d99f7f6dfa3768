#include "BusiModel/Geometry/unCaBaseShapeIntf.h"

#include "GeometerTestSupport.h"

#include <gtest/gtest.h>

TEST(SegmentDirection, VerticalWithinATenthThenByX)
{
    struct Case {
        double x1, y1, x2, y2;
        int dir;
    };
    const Case cases[] = {
        {0, 0, 5, 0, 0}, {5, 0, 0, 3, 1}, {0, 0, 0.1, 3, 2}, {0, 3, 0.05, 0, 3}, {1, 1, 1, 1, 2}, {0, 0, 0.11, -3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSegmentDirection(c.x1, c.y1, c.x2, c.y2), c.dir) << c.x1 << ',' << c.y1 << ' ' << c.x2 << ',' << c.y2;
}

TEST(CompareAlongDirection, OneMeansFurtherAlong)
{
    struct Case {
        int dir;
        double ax, ay, bx, by, tol;
        int result;
    };
    const Case cases[] = {
        {0, 2, 0, 1, 9, 0, 1},     {1, 2, 0, 1, 9, 0, -1},   {2, 0, 1, 9, 2, 0, -1}, {3, 0, 1, 9, 2, 0, 1},
        {0, 1.05, 0, 1, 0, 0.1, 0}, {0, 1.2, 0, 1, 0, 0.1, 1}, {4, 2, 0, 1, 0, 0, 0},  {-1, 2, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareAlongDirection(c.dir, c.ax, c.ay, c.bx, c.by, c.tol), c.result) << "dir " << c.dir;
}

TEST(PointOrdering, XAscendingThenYWithinATenth)
{
    EXPECT_EQ(ComparePointsXAscYDesc(1, 0, 2, 0), -1);
    EXPECT_EQ(ComparePointsXAscYDesc(1.05, 0, 1, 5), 1); // same X: the larger Y first
    EXPECT_EQ(ComparePointsXAscYDesc(1, 5.05, 1.09, 5), 0);
    EXPECT_EQ(ComparePointsXAscYAsc(1.05, 0, 1, 5), -1);
    EXPECT_EQ(ComparePointsXAscYAsc(3, 0, 1, 5), 1);

    GPointF a{1, 0}, b{1, 5};
    SortSegmentEnds(a, b);
    EXPECT_EQ(a, (GPointF{1, 5}));
    EXPECT_EQ(b, (GPointF{1, 0}));
    SortSegmentEnds(a, b);
    EXPECT_EQ(a, (GPointF{1, 5}));
}
