// The two drags of the axis-net editor: the whole axis system by a crossing,
// and the selected nets alone.
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetsCommand.h"

#include "AxisNetMoveScene.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

namespace {

// These tests play pointer events into the two drag commands and then read what moved. The
// whole-system drag shows in the origin held by Link(), while the drag of selected nets shows in
// each net's own GetDX and leaves that origin alone. Positions are image coordinates, measured
// from a crossing that is looked up before the press, because the drag itself carries the crossing
// away. A drag runs from MouseDown through MouseMove to MouseUp, and Finish ends the command.
constexpr int kLeftButton = 8;

class DragAxisNets : public kvld::test::AxisNetMoveScene {};

TEST_F(DragAxisNets, APressBesideACrossingMakesItJumpUnderThePointerAndTheDragCarriesIt)
{
    auto& command = Start<TCaDragAxisNetsCommand>();
    EXPECT_TRUE(FProject->GetIsMovingAxisNetList());
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请拖动鼠标点进行移动轴网");
    const GPointF crossing = CrossingInImage(3000, 0);
    // The press lies 7 to the right of the crossing, so the origin goes from 0 to 7 at once,
    // before any move event.
    command.MouseDown(TCaMouseButton::Left, kLeftButton, 0, 0, {crossing.X + 7, crossing.Y});
    EXPECT_TRUE(command.GetDragging());
    EXPECT_NEAR(Link().GetRefX(), 7, 1e-9) << "the whole system jumped by the 7 units";
    // The origin follows the pointer's distance from the crossing's old place: 7 from the jump
    // plus 500 of travel gives 507.
    command.MouseMove(kLeftButton, 0, 0, {crossing.X + 507, crossing.Y - 300});
    EXPECT_NEAR(Link().GetRefX(), 507, 1e-9);
    EXPECT_NEAR(Link().GetRefY(), -300, 1e-9);
    command.MouseUp(TCaMouseButton::Left, 0, 0, 0, {crossing.X + 507, crossing.Y - 300});
    EXPECT_FALSE(command.GetDragging());
    command.MouseMove(0, 0, 0, {0, 0});
    EXPECT_NEAR(Link().GetRefX(), 507, 1e-9) << "moves only while dragging";
    command.Finish();
    EXPECT_TRUE(command.GetFinished());
    EXPECT_FALSE(FProject->GetIsMovingAxisNetList());
}

TEST_F(DragAxisNets, PlacedShapesFollowTheAxesForTheirModelPointsAreMeasuredFromTheOrigin)
{
    auto& command = Start<TCaDragAxisNetsCommand>();
    const GPointF before{FSheet->ModelToImageX(1000), FSheet->ModelToImageY(-2000)};
    const GPointF crossing = CrossingInImage(0, 0);
    // Pressing exactly on the crossing makes the initial jump zero, so the placed shape's shift
    // equals the pointer's travel of 40 and 25.
    command.MouseDown(TCaMouseButton::Left, kLeftButton, 0, 0, {crossing.X, crossing.Y});
    command.MouseMove(kLeftButton, 0, 0, {crossing.X + 40, crossing.Y + 25});
    command.MouseUp(TCaMouseButton::Left, 0, 0, 0, {crossing.X + 40, crossing.Y + 25});
    EXPECT_NEAR(FSheet->ModelToImageX(1000), before.X + 40, 1e-9);
    EXPECT_NEAR(FSheet->ModelToImageY(-2000), before.Y + 25, 1e-9);
}

TEST_F(DragAxisNets, OtherButtonsAndAFinishedDragMoveNothing)
{
    auto& command = Start<TCaDragAxisNetsCommand>();
    command.MouseDown(TCaMouseButton::Right, 0, 0, 0, {7, 0});
    EXPECT_FALSE(command.GetDragging());
    command.Finish();
    command.MouseDown(TCaMouseButton::Left, kLeftButton, 0, 0, {7, 0});
    EXPECT_FALSE(command.GetDragging());
    EXPECT_EQ(Link().GetRefX(), 0);
}

TEST_F(DragAxisNets, TheSelectedNetsAloneFollowTheirCrossingWhileTheLeftButtonIsHeld)
{
    TCaOrthoAxisNet* other = kvld::test::AddOrthoAxisNet(*FProject, "1000", "1000");
    // The second net is put far off so that the press near the first net's crossing cannot concern
    // it.
    other->MoveBy(20000, 0);
    FNet->SetSelected(true);
    auto& command = Start<TCaDragAxisNetCommand>();
    const double otherX = other->GetDX();
    const double netX = FNet->GetDX();
    // The button argument says Left but the shift state is 0, and that alone must keep the drag
    // from starting.
    command.MouseDown(TCaMouseButton::Left, 0, 0, 0, {7, 0});
    EXPECT_FALSE(command.GetDragging()) << "the shift state's left button counts";
    const GPointF crossing = CrossingInImage(0, 0);
    command.MouseDown(TCaMouseButton::Left, kLeftButton, 0, 0, {crossing.X + 7, crossing.Y});
    ASSERT_TRUE(command.GetDragging());
    EXPECT_NEAR(FNet->GetDX(), netX + 7, 1e-9);
    command.MouseMove(kLeftButton, 0, 0, {crossing.X + 107, crossing.Y});
    EXPECT_NEAR(FNet->GetDX(), netX + 107, 1e-9);
    command.MouseUp(TCaMouseButton::Left, 0, 0, 0, {crossing.X + 107, crossing.Y});
    EXPECT_FALSE(command.GetDragging());
    EXPECT_EQ(other->GetDX(), otherX) << "unselected";
    EXPECT_EQ(Link().GetRefX(), 0) << "the origin stays";
}

} // namespace
