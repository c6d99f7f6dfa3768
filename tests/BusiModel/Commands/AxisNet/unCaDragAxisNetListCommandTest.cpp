// The sheet's axis nets dragged by a crossing and put back.
#include "BusiModel/Commands/AxisNet/unCaDragAxisNetListCommand.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Commands/StubPicture.h"
#include "support/OrthoAxisNet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// A backdrop with one end point to snap to, within the tolerance in pixels.
class TEndPointPicture : public kvld::test::TStubPicture {
public:
    kvld::cad::TCadPoint End{};
    bool SnapToImage(double& Tolerance, bool, bool, std::string& SnapKind, kvld::cad::TCadPoint& Point, double X,
                     double Y) const override
    {
        // The limit is inclusive, and a miss leaves the kind and the point untouched.
        if (std::hypot(X - End.X, Y - End.Y) > Tolerance)
            return false;
        SnapKind = "端点";
        Point = End;
        return true;
    }
};

// One net on the sheet with the reference point at (100, 200). A start that is not zero lets the
// tests tell a restored position from one merely reset to the origin.
class DragAxisNetList : public kvld::test::SlabCommandScene {
protected:
    DragAxisNetList()
    {
        kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
        Link().SetRefPoint(100, 200);
    }
    // The cast result is dereferenced unchecked, so the sheet's link must be of this class.
    TCaAxisNetListLink& Link() { return *dynamic_cast<TCaAxisNetListLink*>(FSheet->GetAxisNetListLink()); }
    // Where the crossing at the model point lies in the image now.
    TCaImagePoint CrossingInImage(double X, double Y)
    {
        TCaImagePoint p;
        Link().ModelToImage(p.X, p.Y, X, Y);
        return p;
    }
    TCaDragAxisNetListCommand& Start() { return StartOnMediator<TCaDragAxisNetListCommand>(); }
    void Press(TCaDragAxisNetListCommand& Command, TCaImagePoint P)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, P);
    }
};

TEST_F(DragAxisNetList, APressMakesTheNearestCrossingJumpUnderTheCursorAndTheDragCarriesIt)
{
    auto& command = Start();
    // The project carries the moving flag from the start of the command, before the first press.
    EXPECT_TRUE(FProject->GetIsMovingAxisNetList());
    std::string hint;
    command.GetHint(hint);
    EXPECT_EQ(hint, "请拖动鼠标点进行移动轴网");

    const TCaImagePoint crossing = CrossingInImage(3000, 0);
    // The press is 40 and 30 off the crossing, a distance of 50, so the nets have to move visibly
    // for the crossing to reach the cursor.
    const TCaImagePoint pressed{crossing.X + 40, crossing.Y - 30};
    Press(command, pressed);
    EXPECT_TRUE(command.GetDragging());
    // The grabbed point is kept in model coordinates; it stays 3000 while the crossing's image
    // position changes.
    EXPECT_EQ(command.GetGrabPoint().X, 3000);
    // Converted afresh, because the press has changed the link that the conversion goes through.
    const TCaImagePoint jumped = CrossingInImage(3000, 0);
    EXPECT_NEAR(jumped.X, pressed.X, 1e-9);
    EXPECT_NEAR(jumped.Y, pressed.Y, 1e-9);
    EXPECT_NE(std::find(FView->Calls.begin(), FView->Calls.end(), "RepaintView"), FView->Calls.end());

    command.MouseMove(8, 0, 0, {pressed.X + 500, pressed.Y + 700});
    const TCaImagePoint dragged = CrossingInImage(3000, 0);
    EXPECT_NEAR(dragged.X, pressed.X + 500, 1e-9);
    EXPECT_NEAR(dragged.Y, pressed.Y + 700, 1e-9);
    double x = 0, y = 0;
    EXPECT_FALSE(FMediator.GetSnapPoint(x, y)) << "no backdrop to snap to";

    // The release carries an empty point, and the next check shows that the nets did not jump to
    // it.
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, {});
    EXPECT_FALSE(command.GetDragging());
    command.MouseMove(8, 0, 0, {0, 0});
    EXPECT_NEAR(CrossingInImage(3000, 0).X, pressed.X + 500, 1e-9) << "moves only while the button is held";
}

TEST_F(DragAxisNetList, CancellingAfterSeveralDragsPutsTheNetsBackWhereTheyStarted)
{
    auto& command = Start();
    // Each press is exactly on the crossing, so the press itself moves nothing. The drags take the
    // reference x from 100 to 400 and then to -400.
    for (double step : {300.0, -800.0}) {
        const TCaImagePoint crossing = CrossingInImage(0, 0);
        Press(command, crossing);
        command.MouseMove(8, 0, 0, {crossing.X + step, crossing.Y + step});
        command.MouseUp(TCaMouseButton::Left, 8, 0, 0, {});
    }
    EXPECT_NE(Link().GetRefX(), 100);
    // The restore goes back to where the command started, (100, 200), and not to (400, 500), where
    // the second drag began.
    command.RestoreOrigin();
    EXPECT_EQ(Link().GetRefX(), 100);
    EXPECT_EQ(Link().GetRefY(), 200);

    // Ending the command clears the project's moving flag and leaves the command deaf to further
    // presses.
    FMediator.EndCurrentCommand();
    EXPECT_TRUE(command.GetFinished());
    EXPECT_FALSE(FProject->GetIsMovingAxisNetList());
    Press(command, CrossingInImage(0, 0));
    EXPECT_FALSE(command.GetDragging()) << "presses after the end are ignored";
}

TEST_F(DragAxisNetList, WithoutACrossingThePressAndTheDragMoveNothing)
{
    // Emptied before the start, so the press finds no crossing to grab and the following move has
    // nothing to carry.
    FProject->GetAxisNetList()->Clear();
    auto& command = Start();
    Press(command, {10, 10});
    command.MouseMove(8, 0, 0, {900, 900});
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, {});
    EXPECT_EQ(Link().GetRefX(), 100);
    EXPECT_EQ(Link().GetRefY(), 200);
    command.MouseDown(TCaMouseButton::Right, 16, 0, 0, {});
    EXPECT_FALSE(command.GetDragging()) << "only the left button drags";
    // With no net in the list the command declares that it cannot run.
    EXPECT_FALSE(command.CanRun());
}

TEST_F(DragAxisNetList, DraggingOverAnEndPointOfTheBackdropSnapsTheCrossingOntoIt)
{
    TCaImageProxy proxy;
    auto picture = std::make_unique<TEndPointPicture>();
    // The end point is set while the test still owns the picture; after the move the proxy owns
    // it.
    picture->End = {2000, 2500};
    proxy.SetImage(std::move(picture));
    // The proxy is given to the cached command before Start, which must start that same object for
    // the snapping to work.
    TCaDragAxisNetListCommand& command = Cached<TCaDragAxisNetListCommand>();
    command.SetProxy(&proxy);
    Start();
    const TCaImagePoint crossing = CrossingInImage(0, 0);
    Press(command, crossing);
    // The pointer is 10 off in each direction, about 14.1 away and so within reach; the crossing
    // lands on the end point and not on the pointer.
    command.MouseMove(8, 0, 0, {2010, 2490}); // 15 pixels reach the end point at zoom 1
    TCaImagePoint snapped = CrossingInImage(0, 0);
    EXPECT_NEAR(snapped.X, 2000, 1e-9);
    EXPECT_NEAR(snapped.Y, 2500, 1e-9);
    double x = 0, y = 0;
    ASSERT_TRUE(FMediator.GetSnapPoint(x, y));
    EXPECT_EQ(FMediator.GetSnapKind(), "端点");

    // Now 100 off in each direction, about 141 away: the crossing follows the pointer again, and
    // the snap point shown before is cleared.
    command.MouseMove(8, 0, 0, {2100, 2400});
    EXPECT_NEAR(CrossingInImage(0, 0).X, 2100, 1e-9) << "too far: the mouse point";
    EXPECT_FALSE(FMediator.GetSnapPoint(x, y));
    command.MouseUp(TCaMouseButton::Left, 8, 0, 0, {});
    // The proxy is a local of this test while the cached command outlives it, so the command must
    // let go of it here.
    command.SetProxy(nullptr);
}

TEST_F(DragAxisNetList, TheBoardStartsItWithTheNetsSelectedAndItsCancelPutsThemBack)
{
    // The drag is started through the manager here, not by the fixture's Start, so the command has
    // to be fetched from the mediator.
    ASSERT_TRUE(FManager.StartLockAxisNetList());
    auto* command = dynamic_cast<TCaDragAxisNetListCommand*>(FMediator.GetCurrentCommand());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetMediator(), &FMediator);
    EXPECT_TRUE(FMediator.IsAxisNetListSelected());
    EXPECT_TRUE(FProject->GetIsMovingAxisNetList());

    const TCaImagePoint crossing = CrossingInImage(3000, 0);
    Press(*command, crossing);
    command->MouseMove(8, 0, 0, {crossing.X + 250, crossing.Y});
    command->MouseUp(TCaMouseButton::Left, 8, 0, 0, {});
    // The drag of 250 is added to the starting 100.
    EXPECT_EQ(Link().GetRefX(), 350);
    // One call both restores the reference point and ends the command, clearing the moving flag; a
    // second call finds no drag and answers false.
    EXPECT_TRUE(kvld::CancelAxisNetMove(FMediator));
    EXPECT_EQ(Link().GetRefX(), 100);
    EXPECT_EQ(FMediator.GetCurrentCommand(), nullptr);
    EXPECT_FALSE(FProject->GetIsMovingAxisNetList());
    EXPECT_FALSE(kvld::CancelAxisNetMove(FMediator)) << "no drag runs";
}

TEST_F(DragAxisNetList, OutlivesADrawModeChange)
{
    auto& command = Start();
    FMediator.SetDrawMode(13);
    // Comparing addresses shows that the running command itself is kept, not replaced by a new one
    // of the same class.
    EXPECT_EQ(FMediator.GetCurrentCommand(), &command);
}

} // namespace
