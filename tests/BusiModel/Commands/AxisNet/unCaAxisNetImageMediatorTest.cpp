// The axis-net editor's mediator: the list reached without a net on the
// sheet, snapping to crossings by screen distance, and the rubber-band
// selection of whole nets.
#include "BusiModel/Commands/AxisNet/unCaAxisNetImageMediator.h"

#include "AxisNetEditorScene.h"
#include "BusiModel/AxisNet/unCaBaseAxisNet.h"
#include "BusiModel/AxisNet/unCaOrthoAxisNet.h"

#include <gtest/gtest.h>

namespace {

using AxisNetImageMediator = kvld::test::AxisNetEditorScene;

// Asking the mediator for the list binds the list to the shown sheet but must not turn on the
// sheet's net flag as a side effect; the same holds for choosing a current net.
TEST_F(AxisNetImageMediator, ASheetWithoutAxisNetStillReachesTheListAndKeepsItsFlag)
{
    ASSERT_FALSE(Link().GetHasAxisNet());
    EXPECT_EQ(FMediator.GetAxisNetList(), &List());
    EXPECT_FALSE(Link().GetHasAxisNet());
    // The list now converts through the sheet the editor shows.
    EXPECT_EQ(List().GetViewSheetObject(), FSheet);
    EXPECT_EQ(FMediator.GetAxisNetListLink(), &Link());

    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    FMediator.SetCurrentAxisNet(net);
    EXPECT_EQ(FMediator.GetCurrentAxisNet(), net);
    EXPECT_FALSE(Link().GetHasAxisNet());
}

TEST_F(AxisNetImageMediator, WithoutASheetEveryLinkedAnswerIsEmpty)
{
    // With no sheet there is no link to go through, so each query has to give its empty answer and
    // not dereference one.
    FMediator.SetBluePrint(nullptr);
    EXPECT_EQ(FMediator.GetAxisNetListLink(), nullptr);
    EXPECT_EQ(FMediator.GetAxisNetList(), nullptr);
    EXPECT_EQ(FMediator.GetCurrentAxisNet(), nullptr);
    EXPECT_EQ(FMediator.SelectAxisNetAt(0, 0, 1, 0), 0);
    // Recognizable start values show that a failed snap leaves the caller's coordinates alone.
    double x = 7;
    double y = 8;
    EXPECT_FALSE(FMediator.SnapPoint(x, y, 0, 0));
    EXPECT_EQ(x, 7);
    // True even without a sheet, so the result does not tell whether a net was selected.
    EXPECT_TRUE(FMediator.SelectNetsInRect(0, 0, 10, 10));
}

TEST_F(AxisNetImageMediator, SnapsToACrossingWithinTwentyScreenPixelsWhateverTheZoom)
{
    kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    const GPointF crossing = Crossing(2900, 100);
    const double cx = crossing.X;
    const double cy = crossing.Y;

    struct Case {
        double Zoom;
        double Pixels;
        bool Snaps;
    };
    // The tolerance is counted on the screen, so the image distance shrinks as the zoom grows: 19
    // pixels are 19 image units at zoom 1, 9.5 at zoom 2 and 38 at zoom 0.5. With 21 pixels each
    // zoom falls just outside.
    for (const Case& c : {Case{1, 19, true}, Case{1, 21, false}, Case{2, 19, true}, Case{2, 21, false},
                          Case{0.5, 19, true}, Case{0.5, 21, false}}) {
        FMediator.SetScale(c.Zoom);
        double x = -1;
        double y = -1;
        const bool snapped = FMediator.SnapPoint(x, y, cx + c.Pixels / c.Zoom, cy);
        EXPECT_EQ(snapped, c.Snaps) << c.Zoom << " " << c.Pixels;
        EXPECT_EQ(FMediator.IsSnapped(), c.Snaps);
        if (c.Snaps) {
            EXPECT_DOUBLE_EQ(x, cx);
            EXPECT_DOUBLE_EQ(y, cy);
            EXPECT_DOUBLE_EQ(FMediator.GetSnappedPoint().GetX(), cx);
            EXPECT_FALSE(FMediator.GetSnapText().empty());
        } else {
            EXPECT_EQ(x, -1);
        }
    }
    // Snapping worked through the whole loop with the flag off, and did not turn it on.
    EXPECT_FALSE(Link().GetHasAxisNet());
    // Finding is not showing: the displayed snap point is the commands' call.
    double sx = 0;
    double sy = 0;
    EXPECT_FALSE(FMediator.GetSnapPoint(sx, sy));
    FMediator.SetSnapPoint("端点", 5, 6);
    EXPECT_TRUE(FMediator.GetSnapPoint(sx, sy));
    EXPECT_EQ(sx, 5);
    FMediator.ClearSnapPoint();
    EXPECT_FALSE(FMediator.IsSnapped());
    EXPECT_FALSE(FMediator.GetSnapPoint(sx, sy));
}

TEST_F(AxisNetImageMediator, ARubberBandSelectsOnlyTheNetsItEncloses)
{
    TCaOrthoAxisNet* net = kvld::test::AddOrthoAxisNet(*FProject, "3000", "6000");
    TCaAxisNetRect outline;
    net->GetOutline(outline);
    // The outline must have some width, or the band drawn 1 inside its left edge would test
    // nothing.
    ASSERT_LT(outline.Left, outline.Right);
    // Image corners of a model rectangle (scale 1, reference point 0).
    auto band = [&](double Left, double Low, double Right, double High) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Link().ModelToImage(x1, y1, Left, Low);
        Link().ModelToImage(x2, y2, Right, High);
        // The corners are passed on as converted, without sorting, so the mediator has to accept
        // them in whichever order the conversion leaves them.
        return FMediator.SelectNetsInRect(x1, y1, x2, y2);
    };
    // Missing the outline by 1 on the left is enough to leave the net unselected.
    EXPECT_TRUE(band(outline.Left + 1, outline.Top, outline.Right, outline.Bottom));
    EXPECT_FALSE(net->GetSelected());
    // A band equal to the outline encloses the net, so the borders count as inside.
    EXPECT_TRUE(band(outline.Left, outline.Top, outline.Right, outline.Bottom));
    EXPECT_TRUE(net->GetSelected());
    // Nets outside a later band keep their selection.
    EXPECT_TRUE(band(outline.Right + 100, outline.Top, outline.Right + 200, outline.Bottom));
    EXPECT_TRUE(net->GetSelected());
}

} // namespace
