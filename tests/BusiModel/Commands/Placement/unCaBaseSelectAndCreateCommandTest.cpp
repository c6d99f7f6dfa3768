// The box of the select-then-create placements: picked by two clicks or a
// drag, snapped, drawn while open, executed once per box.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include "BoxPickScene.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

namespace {

// Snaps every pick to the grid of 1000 model units while Grid is set.
class TGridMediator : public TCaImageMediator {
public:
    bool Grid = false;
    // While the grid is off the outputs stay untouched and false tells the command to keep the
    // point as picked.
    bool SnapPoint(double& OutX, double& OutY, double X, double Y) override
    {
        if (!Grid)
            return false;
        // Rounds to the nearest thousand: 1100 becomes 1000 and 2150 becomes 2000, while 2900
        // becomes 3000.
        OutX = std::round(X / 1000) * 1000;
        OutY = std::round(Y / 1000) * 1000;
        return true;
    }
};

// Records the corners each execution sees.
class TRecordingBoxCommand : public TCaBaseDisPoseAreaCommand {
public:
    std::vector<std::vector<GPointF>> Boxes;
    bool DoExecute() override
    {
        // The corners are copied out because the command empties its point list once the execution
        // is over.
        std::vector<GPointF> corners;
        for (int i = 0; i < GetPoints().GetCount(); ++i)
            corners.push_back({GetPoints().GetPoint(i)->ModelX, GetPoints().GetPoint(i)->ModelY});
        Boxes.push_back(corners);
        return true;
    }
};

class SelectAndCreateBox : public kvld::test::BoxPickScene {
protected:
    SelectAndCreateBox()
    {
        FGrid.SetBluePrint(FSheet);
        FGrid.SetImageForm(FView);
        // The command works with FGrid and not with the scene's own mediator, so the Grid flag
        // decides whether its picks snap.
        FCommand.SetMediator(&FGrid);
        FCommand.SetProxy(&FProxy);
        FCommand.Reset();
        FCommand.Start();
    }
    // FCommand is declared after FGrid and so destroyed first; clearing the current command here
    // keeps the mediator from holding a pointer to a dead one.
    ~SelectAndCreateBox() override { FGrid.SetCurrentCommand(nullptr); }

    void Down(double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        FCommand.MouseDown(Button, 0, 0, 0, ImageOf(X, Y));
    }
    void Up(double X, double Y, TCaMouseButton Button = TCaMouseButton::Left)
    {
        FCommand.MouseUp(Button, 0, 0, 0, ImageOf(X, Y));
    }

    TGridMediator FGrid;
    TRecordingBoxCommand FCommand;
};

TEST_F(SelectAndCreateBox, TwoClicksRunOneExecutionWithBothCornersThenTheNextBoxStartsAfresh)
{
    Down(100, 200);
    Up(100, 200);
    // Press and release at one place leave a single corner, and state 2 means that the box waits
    // for its second.
    EXPECT_EQ(FCommand.GetState(), 2);
    Down(900, 700);
    ASSERT_EQ(FCommand.Boxes.size(), 1u);
    EXPECT_EQ(FCommand.Boxes[0], (std::vector<GPointF>{{100, 200}, {900, 700}})) << "in the order picked";
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    EXPECT_EQ(FCommand.GetState(), 0);
    // The press has already run the box, so this release must not become the first corner of the
    // next one.
    Up(900, 700);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0) << "the release of the second click adds nothing";

    // The second corner lies below and to the left of the first, and the corners are still handed
    // over as picked, not sorted into minimum and maximum.
    Box(FCommand, 0, 0, -50, -60);
    ASSERT_EQ(FCommand.Boxes.size(), 2u);
    EXPECT_EQ(FCommand.Boxes[1], (std::vector<GPointF>{{0, 0}, {-50, -60}}));
}

TEST_F(SelectAndCreateBox, ADragCompletesTheBoxAndDegenerateSecondCornersAreIgnored)
{
    Down(100, 200);
    FCommand.MouseMove(0, 0, 0, ImageOf(400, 500));
    // A release away from the press acts as the second corner, so no further click is needed.
    Up(400, 500);
    ASSERT_EQ(FCommand.Boxes.size(), 1u);
    EXPECT_EQ(FCommand.Boxes[0], (std::vector<GPointF>{{100, 200}, {400, 500}}));

    struct TCase {
        const char* What;
        double X, Y;
    };
    for (const TCase& c : {TCase{"same Y", 900, 200}, TCase{"same X", 100, 900}, TCase{"same place", 100, 200}}) {
        // Each case leaves its box open with one corner, which has to go before the next case
        // begins.
        FCommand.Reset();
        Down(100, 200);
        Down(c.X, c.Y);
        Up(c.X, c.Y);
        EXPECT_EQ(FCommand.GetPoints().GetCount(), 1) << c.What;
        EXPECT_EQ(FCommand.GetState(), 2) << c.What;
    }
    // The loop's last case left the corner (100, 200) open, so this press completes the second
    // recorded box.
    Down(300, 300);
    EXPECT_EQ(FCommand.Boxes.size(), 2u) << "a later click elsewhere completes the open box";
}

TEST_F(SelectAndCreateBox, OnlyTheLeftButtonPicksCorners)
{
    for (TCaMouseButton button : {TCaMouseButton::Right, TCaMouseButton::Middle}) {
        Down(100, 200, button);
        Up(100, 200, button);
    }
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    Down(100, 200);
    // With a box open, the other buttons must not complete it, even at a place that would make a
    // valid second corner.
    Down(500, 600, TCaMouseButton::Right);
    Up(700, 800, TCaMouseButton::Middle);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 1);
    EXPECT_TRUE(FCommand.Boxes.empty());
}

TEST_F(SelectAndCreateBox, CornersSnapWhileTheMovingCornerStartsAtTheUnsnappedClick)
{
    FGrid.Grid = true;
    Down(1100, 2150);
    // A reference into the command's own list, so it is read before the release below completes
    // the box and empties that list.
    const TCaCommandPoint& first = *FCommand.GetPoints().GetPoint(0);
    EXPECT_EQ(first.ModelX, 1000);
    EXPECT_EQ(first.ModelY, 2000);
    EXPECT_DOUBLE_EQ(first.ImageX, ImageOf(1000, 2000).X);
    // The moving corner keeps the raw click until the first mouse move, which snaps it as well:
    // (2900, 4200) becomes (3000, 4000).
    EXPECT_EQ(FCommand.GetCurrentCorner(), (GPointF{1100, 2150}));
    FCommand.MouseMove(0, 0, 0, ImageOf(2900, 4200));
    EXPECT_EQ(FCommand.GetCurrentCorner(), (GPointF{3000, 4000}));
    Up(2900, 4200);
    ASSERT_EQ(FCommand.Boxes.size(), 1u);
    EXPECT_EQ(FCommand.Boxes[0], (std::vector<GPointF>{{1000, 2000}, {3000, 4000}}));

    FGrid.Grid = false;
    Box(FCommand, 1100, 2150, 2900, 4200);
    EXPECT_EQ(FCommand.Boxes[1], (std::vector<GPointF>{{1100, 2150}, {2900, 4200}})) << "snap off: as picked";
}

TEST_F(SelectAndCreateBox, TheOpenBoxIsDrawnGreyWithABlackFrameUpToTheMovingCorner)
{
    const auto paint = [&] {
        // A fresh white bitmap for each call, so that nothing painted earlier can be taken for the
        // current box.
        kvld::TBitmap32 bitmap(100, 100);
        bitmap.FillRectS(0, 0, 100, 100, 0xFFFFFFFF);
        FCommand.Paint(bitmap, 0, 0, {});
        return bitmap;
    };
    const auto screen = [&](double X, double Y) {
        const TCaImagePoint image = ImageOf(X, Y);
        return std::pair{FProxy.ImageToScreenX(image.X), FProxy.ImageToScreenY(image.Y)};
    };
    EXPECT_EQ(paint().PixelS(50, 50), 0xFFFFFFFFu) << "nothing without a corner";
    Down(10, 10);
    FCommand.MouseMove(0, 0, 0, ImageOf(80, 90));
    const auto [ax, ay] = screen(10, 10);
    const auto [bx, by] = screen(80, 90);
    const int midX = (ax + bx) / 2;
    const int midY = (ay + by) / 2;
    // The box must be wide enough for its middle to lie clear of the frame, as the next checks
    // read both.
    ASSERT_GT(std::abs(bx - ax), 4);
    kvld::TBitmap32 band = paint();
    EXPECT_EQ(band.PixelS(midX, midY), 0x807F7F7Fu);
    // The smaller X is the left edge whichever way the screen axis runs, and half way down it the
    // pixel belongs to the frame.
    EXPECT_EQ(band.PixelS(std::min(ax, bx), midY), 0xFF000000u);
    Down(80, 90);
    EXPECT_EQ(paint().PixelS(midX, midY), 0xFFFFFFFFu) << "the box is done";
}

TEST_F(SelectAndCreateBox, FinishingForgetsTheCornersAndTheSnapPointAndFirstPointIsOnlyTheFirst)
{
    // Set by hand so that Finish has a snap point to forget.
    FGrid.SetSnapPoint("端点", 5, 5);
    FCommand.AddFirstPoint(0, 0, ImageOf(100, 200));
    // A first point already exists, so this one is ignored and the count stays at 1.
    FCommand.AddFirstPoint(0, 0, ImageOf(700, 800));
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 1);
    FCommand.Finish();
    // Finishing leads to state 3, whereas a completed box returns the command to 0, ready for the
    // next.
    EXPECT_EQ(FCommand.GetState(), 3);
    EXPECT_EQ(FCommand.GetPoints().GetCount(), 0);
    double x = 0;
    double y = 0;
    EXPECT_FALSE(FGrid.GetSnapPoint(x, y));
    EXPECT_TRUE(FCommand.GetDisposeFlag());
}

} // namespace
