// Widening area outlines: all sides, or one side between its neighbours.
#include "BusiModel/Commands/unCaOutStep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void ExpectOutline(const std::vector<GPointF>& Actual, const std::vector<GPointF>& Expected)
{
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].X, Expected[i].X, 1e-9) << i;
        EXPECT_NEAR(Actual[i].Y, Expected[i].Y, 1e-9) << i;
    }
}

} // namespace

TEST(OutStep, AllSidesMoveOutwardsWhicheverWayTheOutlineTurns)
{
    const std::vector<GPointF> anticlockwise{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    ExpectOutline(TCaOutStep::WidenAllSides(anticlockwise, 10), {{-10, -10}, {110, -10}, {110, 60}, {-10, 60}});
    const std::vector<GPointF> clockwise{{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    ExpectOutline(TCaOutStep::WidenAllSides(clockwise, 10), {{-10, -10}, {-10, 60}, {110, 60}, {110, -10}});
    // A notch stays a notch: its inner corner moves into it.
    const std::vector<GPointF> notched{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    const std::vector<GPointF> widened = TCaOutStep::WidenAllSides(notched, 2);
    EXPECT_NEAR(widened[4].X, 18, 1e-9);
    EXPECT_NEAR(widened[4].Y, 12, 1e-9);
}

TEST(OutStep, TooFewPointsOrNoAreaStayAsTheyAre)
{
    const std::vector<GPointF> line{{0, 0}, {10, 0}};
    ExpectOutline(TCaOutStep::WidenAllSides(line, 5), line);
    const std::vector<GPointF> flat{{0, 0}, {10, 0}, {20, 0}};
    ExpectOutline(TCaOutStep::WidenAllSides(flat, 5), flat);
    const std::vector<GPointF> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ExpectOutline(TCaOutStep::WidenOneSide(square, 7, 5), square);
}

TEST(OutStep, OneSideMovesAlongItsNeighbours)
{
    const std::vector<GPointF> square{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
    // The bottom side goes down; the sides beside it grow.
    ExpectOutline(TCaOutStep::WidenOneSide(square, 0, 10), {{0, -10}, {100, -10}, {100, 50}, {0, 50}});
    // The last side closes the outline to the first vertex.
    ExpectOutline(TCaOutStep::WidenOneSide(square, 3, 10), {{-10, 0}, {100, 0}, {100, 50}, {-10, 50}});
    // A slanted neighbour keeps its line.
    const std::vector<GPointF> trapezoid{{0, 0}, {100, 0}, {80, 50}, {20, 50}};
    ExpectOutline(TCaOutStep::WidenOneSide(trapezoid, 2, 10), {{0, 0}, {100, 0}, {76, 60}, {24, 60}});
}
