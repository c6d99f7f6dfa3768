// "改变插入点": the insertion point of the axis system given to a crossing.
#include "BusiModel/Commands/AxisNet/unCaChangeAxisNetDisposePointCommand.h"

#include "AxisNetMoveScene.h"

#include <gtest/gtest.h>

namespace {

// Moves and presses the pointer over two nets, or over one, and checks where the list's insertion
// point and base net end up. A press on a crossing finishes the command, while finishing without
// one hands the starting net and point back through OnRestore.
class ChangeAxisNetDisposePoint : public kvld::test::AxisNetMoveScene {};

TEST_F(ChangeAxisNetDisposePoint, ThePointFollowsThePointerAndAPressOnACrossingGivesItToThatNet)
{
    TCaOrthoAxisNet* other = kvld::test::AddOrthoAxisNet(*FProject, "1000", "1000");
    // Moved far to the right, so that the crossing near x 21000 can belong to this net alone.
    other->MoveBy(20000, 0);
    auto& command = Start<TCaChangeAxisNetDisposePointCommand>();
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "插入点只能布置在轴网点上");
    const GPointF crossing = Crossing(21000, 0);
    command.MouseMove(0, 0, 0, {crossing.X + 5, crossing.Y + 5});
    EXPECT_NEAR(List().GetDipX(), crossing.X, 1e-9) << "snapped to the crossing";
    EXPECT_NEAR(List().GetDipY(), crossing.Y, 1e-9);
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {crossing.X + 5, crossing.Y + 5});
    EXPECT_TRUE(command.GetDone());
    EXPECT_EQ(List().GetBaseAxisNet(), other);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(ChangeAxisNetDisposePoint, EndingWithoutAPickOnACrossingPutsTheOldPointBack)
{
    List().SetDipPoint(0, 0);
    TCaBaseAxisNet* base = List().GetBaseAxisNet();
    auto& command = Start<TCaChangeAxisNetDisposePointCommand>();
    // The start point differs from the list's (0, 0), so the callback's 10 and 20 can come from
    // nowhere but this call.
    command.SetStartPoint(base, 10, 20);
    TCaBaseAxisNet* restored = nullptr;
    GPointF point;
    command.OnRestore = [&](TCaBaseCommand*, TCaBaseAxisNet* Net, double X, double Y) {
        restored = Net;
        point = {X, Y};
    };
    // This is the centre of the 3000 x 6000 net, 1500 and 3000 away from its axes, so nothing is
    // in reach to snap to.
    command.MouseMove(0, 0, 0, {1500, -3000});
    EXPECT_EQ(List().GetDipX(), 1500) << "no crossing near: the pointer itself";
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {1500, -3000});
    EXPECT_FALSE(command.GetDone());
    EXPECT_NE(command.GetState(), 3) << "goes on";
    command.Finish();
    // The callback refers to locals of this test, while the command lives on in the shared list,
    // so it is taken off before they go out of scope.
    command.OnRestore = nullptr;
    EXPECT_EQ(restored, base) << "the editor is given the old net and point back";
    EXPECT_EQ(point.X, 10);
    EXPECT_EQ(point.Y, 20);
    EXPECT_EQ(List().GetBaseAxisNet(), base);
}

} // namespace
