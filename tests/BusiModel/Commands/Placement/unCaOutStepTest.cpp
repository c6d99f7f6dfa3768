// Growing cushion outlines: a whole area, one selected edge, an outline built
// round a foundation, and the moved edge itself.
#include "BusiModel/Commands/Placement/unCaOutStep.h"

#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kvld::test {
namespace {

using TCorners = std::vector<std::pair<double, double>>;

// Compares corner by corner in order, so callers must sort or rotate first when the start may
// differ. The size check leaves this function early, which keeps the loop inside both lists, but
// it does not stop the calling test.
void ExpectCorners(const TCorners& Actual, const TCorners& Expected)
{
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t i = 0; i < Actual.size(); ++i) {
        EXPECT_NEAR(Actual[i].first, Expected[i].first, 1e-6) << i;
        EXPECT_NEAR(Actual[i].second, Expected[i].second, 1e-6) << i;
    }
}

// Draws cushion outlines on the scene's sheet and marks an edge as selected; the tests then call
// TCaOutStep directly, without a command or mouse events.
class OutStepScene : public SlabCommandScene {
protected:
    TCaDigitizerShape* Area(const std::vector<GPointF>& Corners) { return DrawArea("基础工程", "垫层", Corners); }
    static void SelectEdge(TCaDigitizerShape& Shape, int Edge)
    {
        // A side out-step needs the shape selected and an edge chosen, so both are set here, the
        // selection first.
        Shape.SetSelected(true);
        Shape.GetShapeGraphic()->SetCurrentEdge(Edge);
    }
};

TEST(OutStepEdge, MovesAwayFromTheInteriorOfEitherOrientation)
{
    struct TCase {
        bool CounterClockwise;
        double Distance;
        GLineSeg Expected;
    };
    // The edge runs from (0, 0) to (1000, 0). In a counter-clockwise outline the interior lies
    // above it, so outwards is down to y = -100; clockwise it is the other way round. A negative
    // distance moves the edge into the interior.
    const TCase cases[] = {
        {true, 100, {{0, -100}, {1000, -100}}},
        {false, 100, {{0, 100}, {1000, 100}}},
        {true, -100, {{0, 100}, {1000, 100}}},
    };
    for (const TCase& c : cases) {
        GLineSeg moved;
        TCaOutStep().OffsetEdge({0, 0}, {1000, 0}, moved, c.Distance, c.CounterClockwise);
        EXPECT_NEAR(moved.P0.X, c.Expected.P0.X, 1e-9);
        EXPECT_NEAR(moved.P0.Y, c.Expected.P0.Y, 1e-9);
        EXPECT_NEAR(moved.P1.X, c.Expected.P1.X, 1e-9);
        EXPECT_NEAR(moved.P1.Y, c.Expected.P1.Y, 1e-9);
    }
}

TEST_F(OutStepScene, ASideOutStepOfASquareDropsTheCollinearOldCorners)
{
    struct TCase {
        std::vector<GPointF> Square;
        int Edge;
        double Distance;
        TCorners Expected;
    };
    // Pushing edge 0 by 100 creates (0, -100) and (1000, -100). The old corners (0, 0) and (1000,
    // 0) then lie in the middle of straight sides and are dropped, so the square stays at four
    // corners.
    const TCase cases[] = {
        {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0, 100,
         {{0, -100}, {1000, -100}, {1000, 1000}, {0, 1000}}},
        // Clockwise: the edge from (1000, 0) to (0, 0) still moves down.
        {{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}, 3, 100,
         {{0, 1000}, {1000, 1000}, {1000, -100}, {0, -100}}},
        {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 0, -100,
         {{0, 100}, {1000, 100}, {1000, 1000}, {0, 1000}}},
        // The last edge, from the last vertex back to the first.
        {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, 3, 100,
         {{-100, 0}, {1000, 0}, {1000, 1000}, {-100, 1000}}},
    };
    for (const TCase& c : cases) {
        TCaDigitizerShape* shape = Area(c.Square);
        SelectEdge(*shape, c.Edge);
        TCaOutStep().SideOutStep(shape, c.Distance);
        TCorners corners = Corners(*shape);
        // Compare as a ring: the outline may start anywhere.
        const auto first = std::find(corners.begin(), corners.end(), c.Expected.front());
        ASSERT_NE(first, corners.end()) << c.Edge << " " << c.Distance;
        std::rotate(corners.begin(), first, corners.end());
        ExpectCorners(corners, c.Expected);
        // The out-step uses up the selection: the shape is deselected and its current edge becomes
        // negative, meaning none, so another push needs a new choice of edge.
        EXPECT_FALSE(shape->GetSelected());
        EXPECT_LT(shape->GetShapeGraphic()->GetCurrentEdge(), 0);
    }
}

TEST_F(OutStepScene, SlantedNeighboursKeepTheirCornersAndGainShortEdges)
{
    // The pushed edge's ends move straight down to (0, -100) and (1000, -100). The slanted sides
    // do not continue in that direction, so the old corners are real bends and stay, which makes
    // six corners out of four.
    TCaDigitizerShape* trapezoid = Area({{0, 0}, {1000, 0}, {800, 600}, {200, 600}});
    SelectEdge(*trapezoid, 0);
    TCaOutStep().SideOutStep(trapezoid, 100);
    ExpectCorners(Corners(*trapezoid), {{0, 0}, {0, -100}, {1000, -100}, {1000, 0}, {800, 600}, {200, 600}});
}

TEST_F(OutStepScene, WithoutASelectedEdgeASideOutStepChangesNothing)
{
    TCaDigitizerShape* square = Area({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // No edge has been chosen on the new shape, so the distance of 100 has nothing to act on and
    // the outline stays as drawn.
    TCaOutStep().SideOutStep(square, 100);
    ExpectCorners(Corners(*square), {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
}

TEST_F(OutStepScene, AnEntireOutStepMovesEveryVertexToTheMovedEdgesCrossing)
{
    // The legs move to x = -50 and y = -50. Putting these into 4x + 3y = 12250 gives x = (12250 +
    // 150) / 4 = 3100 and y = (12250 + 200) / 3 = 4150, the two sharp corners.
    TCaDigitizerShape* triangle = Area({{0, 0}, {3000, 0}, {0, 4000}});
    TCaOutStep().EntireOutStep(triangle, 50);
    // The hypotenuse 4x + 3y = 12000 moved out by 50 is 4x + 3y = 12250.
    ExpectCorners(Corners(*triangle), {{-50, -50}, {3100, -50}, {-50, 4150}});
}

TEST_F(OutStepScene, AnOffsetOutlineFollowsAnAreaOrALineAreaWithItsWidth)
{
    TCaDigitizerShape* footing = Area({{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}});
    // Starts as a tiny triangle away from the expected corners, so the check shows that the old
    // outline is replaced completely and not extended.
    TCaDigitizerShape* cushion = Area({{5, 5}, {6, 5}, {6, 6}});
    TCaOutStep().BuildOffsetOutline(cushion, footing, 100);
    ExpectCorners(Corners(*cushion), {{-100, -100}, {2100, -100}, {2100, 2100}, {-100, 2100}});

    // A strip 200 wide drawn on its centre line.
    TCaDigitizerShape* strip = Beam({{0, 0}, {4000, 0}}, "砼条基", "基础工程");
    // The same cushion is rebuilt a second time, now round the strip: half the width plus the
    // distance gives 100 + 100 = 200 in y, and the ends reach 100 beyond 0 and 4000.
    TCaOutStep().BuildOffsetOutline(cushion, strip, 100);
    TCorners corners = Corners(*cushion);
    ASSERT_EQ(corners.size(), 4u);
    // Sorted because the test does not fix at which corner the outline round a line area starts.
    std::sort(corners.begin(), corners.end());
    ExpectCorners(corners, {{-100, -200}, {-100, 200}, {4100, -200}, {4100, 200}});
}

} // namespace
} // namespace kvld::test
