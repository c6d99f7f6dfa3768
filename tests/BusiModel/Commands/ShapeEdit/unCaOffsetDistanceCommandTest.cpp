// The selected shapes offset by a typed or measured distance toward a picked
// side, perpendicular to their reference edge.
#include "BusiModel/Commands/ShapeEdit/unCaOffsetDistanceCommand.h"

#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::SlabCommandScene;
using TCorners = std::vector<std::pair<double, double>>;

// Fixture for the parallel offset. StartWith sets the selection, the mode and the distance, and
// then starts the command. In typed mode one click gives the side, while in measured mode two
// picks set the distance before the side is asked for.
class OffsetDistanceCommand : public SlabCommandScene {
protected:
    TCaOffsetDistanceCommand& StartWith(std::initializer_list<TCaDigitizerShape*> Selected, std::uint8_t Mode,
                                        double Distance)
    {
        FSheet->UnselectAllShapes();
        for (TCaDigitizerShape* shape : Selected)
            shape->SetSelected(true);
        // Mode and distance are written to the cached command before it starts, because the mode
        // decides which pick it asks for first.
        auto& command = Cached<TCaOffsetDistanceCommand>();
        command.SetMode(Mode);
        command.SetDistance(Distance);
        return StartOnMediator<TCaOffsetDistanceCommand>();
    }
    void Click(TCaOffsetDistanceCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    std::string Hint(TCaOffsetDistanceCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
};

TEST_F(OffsetDistanceCommand, AWallMovesByTheTypedDistanceTowardTheClickedSide)
{
    struct TCase {
        double ClickY;
        double MovedY;
    };
    // The click decides the side and not the amount. It lies 500 from the wall, yet the wall moves
    // by the typed 200, up for a positive Y and down for a negative one.
    for (const TCase& c : {TCase{500, 200}, TCase{-500, -200}}) {
        TCaDigitizerShape* wall = Beam({{0, 0}, {6000, 0}});
        TCaDigitizerShape* other = Beam({{0, 3000}, {6000, 3000}});
        auto& command = StartWith({wall}, TCaOffsetDistanceCommand::kTypedMode, 200);
        EXPECT_EQ(Hint(command), "选择方向");
        Click(command, 3000, c.ClickY);
        EXPECT_EQ(Corners(*wall), (TCorners{{0, c.MovedY}, {6000, c.MovedY}})) << c.ClickY;
        EXPECT_EQ(Corners(*other), (TCorners{{0, 3000}, {6000, 3000}}));
        EXPECT_EQ(command.GetState(), 3);
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(OffsetDistanceCommand, TwoSnappedPicksMeasureTheDistanceAndTheThirdGivesTheSide)
{
    TCaDigitizerShape* wall = Beam({{0, 0}, {6000, 0}});
    auto& command = StartWith({wall}, TCaOffsetDistanceCommand::kMeasuredMode, 0);
    EXPECT_EQ(Hint(command), "请选择线段的第一个点");
    Click(command, 0, 0);
    EXPECT_EQ(Hint(command), "请选择线段的第二个点");
    // The picks (0, 0) and (300, 400) are 500 apart, since 300² + 400² = 500². Their direction has
    // no influence on the move, which stays perpendicular to the wall.
    Click(command, 300, 400);
    EXPECT_EQ(Hint(command), "选择方向");
    // Measuring alone must not move the wall, because the side is still unknown.
    EXPECT_EQ(Corners(*wall), (TCorners{{0, 0}, {6000, 0}}));
    // A point below the wall selects the negative side, so the measured 500 takes it to Y = -500.
    Click(command, 3000, -1000);
    EXPECT_DOUBLE_EQ(command.GetDistance(), 500);
    EXPECT_EQ(Corners(*wall), (TCorners{{0, -500}, {6000, -500}}));
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(OffsetDistanceCommand, AClickOnTheEdgeLineIsRefusedAndTheCommandWaitsForAnother)
{
    TCaDigitizerShape* wall = Beam({{0, 0}, {6000, 0}});
    auto& command = StartWith({wall}, TCaOffsetDistanceCommand::kTypedMode, 200);
    // The point is beyond the wall's end at X = 6000 but still on its extended line. The side is
    // judged against the infinite line, and a point on it has none.
    Click(command, 9000, 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请选择偏移的方向（请勿选择图元中心线上的点作为偏移点）"});
    // The refused point is dropped, so the next click counts as a fresh choice of side and the
    // command can still complete.
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_NE(command.GetState(), 3);
    EXPECT_EQ(Corners(*wall), (TCorners{{0, 0}, {6000, 0}}));
    Click(command, 0, 100);
    EXPECT_EQ(Corners(*wall), (TCorners{{0, 200}, {6000, 200}}));
}

TEST_F(OffsetDistanceCommand, AnAreaMovesPerpendicularToTheEdgeOfItsSelectedGrip)
{
    // Edge 1 runs up the right side: the slab moves right. Without a grip the
    // first vertex to the last (the left side) is the edge.
    struct TCase {
        int Grip;
        double ClickX;
        double MovedX;
    };
    // With grip 1 the reference edge is X = 1000, and a click at X = 5000 is on its right, so the
    // slab moves by +100. With -1 it is X = 0, and a click at X = -5000 moves the slab by -100.
    for (const TCase& c : {TCase{1, 5000, 100}, TCase{-1, -5000, -100}}) {
        TCaDigitizerShape* slab = DrawArea("板", "现浇板", {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        slab->GetShapeGraphic()->SetCurrentEdge(c.Grip);
        auto& command = StartWith({slab}, TCaOffsetDistanceCommand::kTypedMode, 100);
        Click(command, c.ClickX, 500);
        EXPECT_EQ(Corners(*slab), (TCorners{{c.MovedX, 0}, {c.MovedX + 1000, 0}, {c.MovedX + 1000, 1000}, {c.MovedX, 1000}}))
            << c.Grip;
    }
}

TEST_F(OffsetDistanceCommand, NothingSelectedMovesNothingAndFinishes)
{
    TCaDigitizerShape* wall = Beam({{0, 0}, {6000, 0}});
    // An empty selection offers no reference edge to judge a side by. The click must still end the
    // command rather than refuse the point and wait.
    auto& command = StartWith({}, TCaOffsetDistanceCommand::kTypedMode, 200);
    Click(command, 3000, 500);
    EXPECT_EQ(Corners(*wall), (TCorners{{0, 0}, {6000, 0}}));
    EXPECT_EQ(command.GetState(), 3);
}

} // namespace
