// Line-area components placed as arcs through three picked points.
#include "BusiModel/Commands/Placement/unCaDisposeArcLineAreaCommand.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

namespace {

// The fixture defines a line-area beam before a command starts, feeds clicks at sheet coordinates
// and watches the number of shapes on the sheet. The arc under construction is already one of
// those shapes, so the count rises on the first click and not on the last.
class DisposeArcLineArea : public kvld::test::SlabCommandScene {
protected:
    DisposeArcLineArea() { Define("梁", "框架梁", DtLineArea); }
    TCaDisposeArcLineAreaCommand& Start() { return StartOnMediator<TCaDisposeArcLineAreaCommand>(); }
    // Only the press is sent, so a point must be taken on the button going down without waiting
    // for a release.
    void Click(TCaDisposeArcLineAreaCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 8, 0, 0, ImageOf(X, Y));
    }
    int ShapeCount() const { return FSheet->GetShapeList()->GetCount(); }
    std::string Hint(TCaDisposeArcLineAreaCommand& Command)
    {
        std::string hint;
        Command.GetHint(hint);
        return hint;
    }
};

TEST_F(DisposeArcLineArea, ThreeClicksMakeOneArcComponentAndAFourthStartsTheNext)
{
    auto& command = Start();
    EXPECT_EQ(command.GetProject(), FProject);
    EXPECT_EQ(command.GetState(), 0) << "the start does not set the started state";
    EXPECT_EQ(Hint(command), "按鼠标左键指定第一个端点，按右键终止或ESC取消");
    Click(command, 0, 0);
    // Kept now because the command lets go of its pointer when the third click completes the arc,
    // while the shape itself stays on the sheet.
    TCaDrawingShape* arc = command.GetArcShape();
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(Hint(command), "按鼠标左键指定弧形点，按右键终止或ESC取消");
    Click(command, 3000, 1000);
    EXPECT_EQ(Hint(command), "按鼠标左键指定终点，按右键终止或ESC取消");
    // A move between the second and third click may preview the end point but must not add one:
    // the finished arc still has exactly three points, with its end set by the click.
    command.MouseMove(0, 0, 0, ImageOf(5000, 200));
    Click(command, 6000, 0);

    ASSERT_EQ(arc->GetPointCount(), 3);
    // Index 1 is the second click. It alone is checked for the arc mark, which makes it the point
    // the curve passes through and not a plain corner.
    auto* middle = dynamic_cast<TCaDigitizerPoint*>(arc->GetPointList()->GetPoint(1));
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(middle->GetArc());
    EXPECT_NEAR(middle->GetX(), 3000, 1e-9);
    EXPECT_EQ(command.GetArcShape(), nullptr);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(ShapeCount(), 1);

    // The next arc may begin exactly where the last one ended. The repeated position is not
    // swallowed as a double click but opens a second shape.
    Click(command, 6000, 0);
    ASSERT_NE(command.GetArcShape(), nullptr);
    EXPECT_NE(command.GetArcShape(), arc);
    EXPECT_EQ(ShapeCount(), 2);
}

TEST_F(DisposeArcLineArea, TheBoardsActionStartsItByNameWithTheViewsMediator)
{
    auto* command = dynamic_cast<TCaDisposeArcLineAreaCommand*>(StartThroughManager("TCaDisposeArcLineAreaCommand"));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetMediator(), &FMediator);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {3000, 1000}, {6000, 0}})
        Click(*command, x, y);
    ASSERT_EQ(ShapeCount(), 1);
    EXPECT_EQ(FMediator.GetCurrentCommand(), command) << "waits for the next arc";
}

TEST_F(DisposeArcLineArea, EndingAfterTwoClicksRemovesTheHalfDrawnArcWithItsComponent)
{
    auto& command = Start();
    // Counted before the first click, so equality after the end shows that the component created
    // along with the arc is gone too and not just its shape.
    const int components = FProject->GetBluePrintComponentList()->GetCount();
    Click(command, 0, 0);
    Click(command, 3000, 1000);
    ASSERT_EQ(ShapeCount(), 1);
    // Ended through the mediator and not by calling the command, which is the path that has to
    // trigger the clean-up of the unfinished shape.
    FMediator.EndCurrentCommand();
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_EQ(FProject->GetBluePrintComponentList()->GetCount(), components);
    EXPECT_EQ(command.GetState(), 3);
}

TEST_F(DisposeArcLineArea, AFirstClickOffTheSnapPointsAddsNothing)
{
    auto& command = Start();
    // With snapping off, the first click is refused with a message. No point is recorded, so the
    // hint still asks for the first end point.
    FMediator.Snaps = false;
    Click(command, 100, 100);
    EXPECT_EQ(command.GetPoints().GetCount(), 0);
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"请在可捕捉吸附的点上布置起点"});
    EXPECT_EQ(Hint(command), "按鼠标左键指定第一个端点，按右键终止或ESC取消");
    EXPECT_FALSE(command.CanRun()) << "the right click is the view's";
}

TEST_F(DisposeArcLineArea, WithoutADefinitionThePointsAreOnlyRecorded)
{
    // The fixture's constructor has already defined a beam, so the current definition must be
    // taken away again before the command starts.
    FProject->GetComponentSetList()->SetCurrentComponentSet(nullptr);
    auto& command = Start();
    for (double x : {0.0, 3000.0, 6000.0})
        Click(command, x, 0);
    EXPECT_EQ(command.GetArcShape(), nullptr);
    EXPECT_EQ(ShapeCount(), 0) << "completing an arc without a shape changes nothing";
    FMediator.EndCurrentCommand();
    EXPECT_EQ(ShapeCount(), 0);
}

} // namespace
