/*
 * Runs small tables of segments and points through the direction and ordering helpers. Direction
 * codes link the first two tests: 0 and 1 run along rising and falling X, 2 and 3 along rising and
 * falling Y. The last test orders points by X, with Y deciding when X agrees within a tenth, and
 * sorts two segment ends in place.
 */
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"

#include "GeometerTestSupport.h"

#include <gtest/gtest.h>

TEST(SegmentDirection, VerticalWithinATenthThenByX)
{
    struct Case {
        double FX1, FY1, FX2, FY2;
        int FDir;
    };
    // The X difference decides first: at 0.1 the segment still counts as vertical, at 0.11 it is
    // direction 0 although Y changes by 3. A zero-length segment gives 2.
    const Case cases[] = {
        {0, 0, 5, 0, 0}, {5, 0, 0, 3, 1}, {0, 0, 0.1, 3, 2}, {0, 3, 0.05, 0, 3}, {1, 1, 1, 1, 2}, {0, 0, 0.11, -3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSegmentDirection(c.FX1, c.FY1, c.FX2, c.FY2), c.FDir) << c.FX1 << ',' << c.FY1 << ' ' << c.FX2 << ',' << c.FY2;
}

TEST(CompareAlongDirection, OneMeansFurtherAlong)
{
    struct Case {
        int FDir;
        double FAx, FAy, FBx, FBy, FTol;
        int FResult;
    };
    // The codes 4 and -1 lie outside the four directions and compare as equal. With tolerance 0.1
    // a gap of 0.05 gives 0 and a gap of 0.2 gives 1.
    const Case cases[] = {
        {0, 2, 0, 1, 9, 0, 1},     {1, 2, 0, 1, 9, 0, -1},   {2, 0, 1, 9, 2, 0, -1}, {3, 0, 1, 9, 2, 0, 1},
        {0, 1.05, 0, 1, 0, 0.1, 0}, {0, 1.2, 0, 1, 0, 0.1, 1}, {4, 2, 0, 1, 0, 0, 0},  {-1, 2, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareAlongDirection(c.FDir, c.FAx, c.FAy, c.FBx, c.FBy, c.FTol), c.FResult) << "dir " << c.FDir;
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
