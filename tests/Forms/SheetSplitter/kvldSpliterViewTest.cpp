#include "Forms/SheetSplitter/kvldSpliterView.h"

#include <gtest/gtest.h>

using kvld::TSpliterView;

namespace {
// A square drawing of 300 in a view of 600 × 300: fitted at zoom 1.
TSpliterView Square()
{
    TSpliterView view;
    view.SetViewSize(600, 300);
    view.SetImage(300, 300, 12.8);
    view.ZoomToFit();
    return view;
}
} // namespace

TEST(SpliterView, FitCentresTheDrawingWithinTheLargestZoom)
{
    TSpliterView view;
    view.SetViewSize(700, 300);
    EXPECT_DOUBLE_EQ(view.GetMinScale(), 0.15);  // without a drawing
    EXPECT_DOUBLE_EQ(view.GetMaxZoom(), 16);

    view.SetImage(350, 60, 12.8);
    view.ZoomToFit();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 2);
    EXPECT_DOUBLE_EQ(view.GetMinScale(), 1);  // half the fitting zoom
    EXPECT_EQ(view.GetMarginX(), 175);         // half the drawing on each side
    EXPECT_EQ(view.ImageToScreenX(175), 350);
    EXPECT_EQ(view.ImageToScreenY(30), 150);
    EXPECT_NEAR(view.ScreenToImage(350, 150).X, 175, 1e-9);

    view.SetImage(10, 10, 12.8);  // a tiny drawing stops at the largest zoom
    view.ZoomToFit();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 12.8);
    EXPECT_EQ(view.ImageToScreenX(5), 350);
}

TEST(SpliterView, WheelKeepsThePointUnderThePointerWithinTheLimits)
{
    TSpliterView view = Square();
    const auto under = view.ScreenToImage(100, 100);
    view.Wheel(true, 100, 100, 110);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.1);
    EXPECT_NEAR(view.ScreenToImage(100, 100).X, under.X, 1e-4);
    EXPECT_NEAR(view.ScreenToImage(100, 100).Y, under.Y, 1e-4);

    view = Square();
    view.Wheel(false, 300, 150, 110);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.909091);  // six decimals
    for (int i = 0; i < 30; ++i)
        view.Wheel(false, 300, 150, 110);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.5);
    for (int i = 0; i < 60; ++i)
        view.Wheel(true, 300, 150, 110);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 12.8);
}

TEST(SpliterView, AreaZoomFillsTheViewWithTheRectangle)
{
    TSpliterView view = Square();
    const auto centre = view.ScreenToImage(130, 115);
    view.ZoomToRect(160, 130, 100, 100);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 10);
    EXPECT_EQ(view.ImageToScreenX(centre.X), 300);
    EXPECT_EQ(view.ImageToScreenY(centre.Y), 150);

    view.ZoomToRect(0, 0, 60, 2);  // ten times again: the largest zoom
    EXPECT_DOUBLE_EQ(view.GetZoom(), 12.8);
    view = Square();
    view.ZoomToRect(100, 100, 160, 100);  // no height: nothing
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1);
}

TEST(SpliterView, ScrollingStaysOnTheCanvasAndDrivesTheScrollBars)
{
    TSpliterView view = Square();
    // The canvas (600 × 600) is as wide as the view: no horizontal scrolling.
    EXPECT_EQ(view.GetScrollRangeX(), 0);
    EXPECT_EQ(view.GetScrollRangeY(), 300);
    EXPECT_EQ(view.GetScrollPosY(), 150);
    view.ScrollBy(50, 40);
    EXPECT_DOUBLE_EQ(view.GetOffsetX(), 0);
    EXPECT_DOUBLE_EQ(view.GetOffsetY(), -190);
    view.ScrollBy(0, 10000);
    EXPECT_DOUBLE_EQ(view.GetOffsetY(), -300);
    view.SetScrollPos(0, 20);
    EXPECT_EQ(view.GetScrollPosY(), 20);
    view.ScrollBy(0, -10000);
    EXPECT_DOUBLE_EQ(view.GetOffsetY(), 0);
}
