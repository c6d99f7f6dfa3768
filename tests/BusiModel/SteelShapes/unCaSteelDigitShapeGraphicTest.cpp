#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"

#include <gtest/gtest.h>

TEST(TCaSteelDigitShapeGraphic, PolylinesJoinNeighboursAndStrokesJoinPairs)
{
    using TSegments = TCaSteelDigitShapeGraphic::TSegments;
    EXPECT_EQ(kvld::PolylineSegments(3), (TSegments{{0, 1}, {1, 2}}));
    EXPECT_EQ(kvld::PolylineSegments(1), TSegments{});
    EXPECT_EQ(kvld::StrokeSegments(5), (TSegments{{0, 1}, {2, 3}}));
    EXPECT_EQ(kvld::StrokeSegments(1), TSegments{});
}
