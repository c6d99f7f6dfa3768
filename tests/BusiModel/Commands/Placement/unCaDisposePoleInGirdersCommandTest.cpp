// Pillars at girder and wall crossings and at axis crossings, and footings
// under pillars, each placed once per point found in the box.
#include "BusiModel/Commands/Placement/unCaDisposeIndependInPoleCommand.h"
#include "BusiModel/Commands/Placement/unCaDisposePoleInGirdersCommand.h"
#include "BusiModel/Commands/Placement/unCaSelectAxisNetPointCommand.h"

#include "BoxPickScene.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// Each test draws the shapes to be searched, defines the point component to place, drags a box
// with Box and compares the points read by PlacedPoints.
class DisposePoles : public kvld::test::BoxPickScene {
protected:
    // Returns points in the order of the shape list, and the tests compare that order too. A shape
    // without vertices fails the check but is skipped, so vertices[0] is never read from an empty
    // list.
    std::vector<GPointF> PlacedPoints(TCaComponentSet* Definition)
    {
        std::vector<GPointF> points;
        for (TCaDigitizerShape* shape : ShapesOf(Definition)) {
            const std::vector<GPointF> vertices = Vertices(*shape);
            EXPECT_EQ(vertices.size(), 1u);
            if (!vertices.empty())
                points.push_back(vertices[0]);
        }
        return points;
    }
    // A pillar outline 400 wide about (X, Y).
    TCaDigitizerShape* Pillar(double X, double Y)
    {
        // The two vertices are opposite corners, so the middle between them is (X, Y), the point
        // where a footing is expected.
        return Beam({{X - 200, Y - 200}, {X + 200, Y + 200}}, "砼柱", "柱");
    }
};

TEST_F(DisposePoles, GirderCrossingsBendsAndJunctionsInTheBoxGetOnePillarEach)
{
    struct TCase {
        const char* What;
        std::vector<std::vector<GPointF>> Girders;
        GPointF Corner1, Corner2;
        std::vector<GPointF> Expected;
    };
    // In the first case the two diagonals meet at (3000, 2000) and the upright girder passes there
    // too, so three pairs of girders share one crossing and must give one pillar. In the border
    // case 3000.9 is cut to 3000, which puts the crossing at x = 3000 on the box's edge, and the
    // edge counts as inside.
    const TCase cases[] = {
        {"an X, a third girder through the same point",
         {{{0, 0}, {6000, 4000}}, {{0, 4000}, {6000, 0}}, {{3000, 0}, {3000, 4000}}},
         {2000, 1000},
         {4000, 3000},
         {{3000, 2000}}},
        {"a bend of one polyline", {{{0, 0}, {3000, 0}, {3000, 3000}}}, {2000, -1000}, {4000, 1000}, {{3000, 0}}},
        {"a T-junction", {{{0, 0}, {6000, 0}}, {{3000, 0}, {3000, 3000}}}, {2000, -1000}, {4000, 1000}, {{3000, 0}}},
        {"on the border once the corner is truncated",
         {{{0, 0}, {6000, 0}}, {{3000, 0}, {3000, 3000}}},
         {3000.9, -1000},
         {5000, 1000},
         {{3000, 0}}},
        {"nothing in the box", {{{0, 0}, {6000, 0}}, {{3000, 0}, {3000, 3000}}}, {4000, -1000}, {5000, 1000}, {}},
    };
    for (const TCase& c : cases) {
        // Clears the girders and pillars of the previous case, which would otherwise add crossings
        // to this one.
        FSheet->GetShapeList()->Clear();
        for (const auto& girder : c.Girders)
            Beam(girder);
        TCaComponentSet* pillar = Define("柱", "砼柱", DtPoint);
        auto& command = StartOnMediator<TCaDisposePoleInGirdersCommand>();
        Box(command, c.Corner1.X, c.Corner1.Y, c.Corner2.X, c.Corner2.Y);
        EXPECT_EQ(PlacedPoints(pillar), c.Expected) << c.What;
    }
}

TEST_F(DisposePoles, EachCommandLooksAtItsOwnCategoryAndVisibleShapesOnly)
{
    // Girders cross at (3000, 0) and visible walls at (4000, 1000). Girders and walls also cross
    // each other, at (3000, 1000) and (4000, 0), and neither command may place a pillar there.
    Beam({{0, 0}, {6000, 0}});
    Beam({{3000, -3000}, {3000, 3000}});
    Beam({{0, 1000}, {6000, 1000}}, "砖墙", "墙");
    Beam({{4000, -3000}, {4000, 3000}}, "砖墙", "墙");
    // If it were counted, this wall would add a crossing at (5000, 1000).
    TCaDigitizerShape* hidden = Beam({{5000, -3000}, {5000, 3000}}, "砖墙", "墙");
    hidden->SetVisible(false);
    ASSERT_FALSE(hidden->GetVisible());
    TCaComponentSet* pillar = Define("柱", "砼柱", DtPoint);

    auto& girders = StartOnMediator<TCaDisposePoleInGirdersCommand>();
    Box(girders, -100, -3100, 6100, 3100);
    EXPECT_EQ(PlacedPoints(pillar), (std::vector<GPointF>{{3000, 0}}));

    // The pillar placed by the girder command is removed so that the next comparison sees only
    // what the wall command places.
    FSheet->GetShapeList()->Remove(ShapesOf(pillar)[0]);
    auto& walls = StartOnMediator<TCaDisposePoleInWallsCommand>();
    std::string hint;
    walls.GetHint(hint);
    EXPECT_EQ(hint, "框选墙交点");
    Box(walls, -100, -3100, 6100, 3100);
    EXPECT_EQ(PlacedPoints(pillar), (std::vector<GPointF>{{4000, 1000}})) << "the hidden wall adds no crossing";
}

TEST_F(DisposePoles, FootingsGoUnderEveryPillarCentreInTheBoxHiddenOnesIncludedNearOnesOnce)
{
    Pillar(0, 0);
    // Only 0.005 away from the first pillar in x and y, so the two centres count as one point and
    // the first one's position is kept.
    Pillar(0.005, 0.005);
    // Unlike girders and walls, a hidden pillar still gets its footing. The pillar at 9000 gets
    // none because the box ends at 3500.
    Pillar(3000, 0)->SetVisible(false);
    Pillar(9000, 0);
    TCaComponentSet* footing = Define("基础工程", "独立基础", DtPoint);
    auto& command = StartOnMediator<TCaDisposeIndependInPoleCommand>();
    EXPECT_FALSE(command.GetDisposeFlag());
    Box(command, -500, -500, 3500, 500);
    EXPECT_EQ(PlacedPoints(footing), (std::vector<GPointF>{{0, 0}, {3000, 0}}));
}

TEST_F(DisposePoles, AxisCrossingsInTheBoxGetPillarsTurnedAgainstTheNetsAngle)
{
    // One spacing in each direction gives two axes each way and so four crossings. The first box
    // is only 200 high about y = 0 and takes two of them; its corners are given from top to
    // bottom, so their order must not matter.
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, {"3000"}, {"6000"});
    TCaComponentSet* pillar = Define("柱", "砼柱", DtPoint);
    auto& command = StartOnMediator<TCaSelectAxisNetPointCommand>();
    Box(command, -100, 100, 3100, -100);
    EXPECT_EQ(PlacedPoints(pillar), (std::vector<GPointF>{{0, 0}, {3000, 0}}));

    // The same command takes a second box after the first pillars are cleared. This box is wide
    // enough to hold all four crossings of the turned net.
    FSheet->GetShapeList()->Clear();
    net->SetRotateAngle(30);
    Box(command, -10000, -10000, 10000, 10000);
    const std::vector<TCaDigitizerShape*> turned = ShapesOf(pillar);
    ASSERT_EQ(turned.size(), 4u);
    for (TCaDigitizerShape* shape : turned) {
        ASSERT_NE(shape->GetShapeData(), nullptr);
        // The net's angle is set in degrees, the shape's is stored in radians with the opposite
        // sign: 30 degrees becomes about -0.5236.
        EXPECT_NEAR(shape->GetShapeData()->GetRotateAngle(), -30.0 / 180 * std::numbers::pi, 1e-9);
    }
}

} // namespace
