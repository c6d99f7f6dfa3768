/*
 * Checks the mapping between image units and view pixels under fitting, zooming, panning and
 * zooming to a rectangle. Fit sets the starting zoom and position, the other calls change them,
 * and ImageToView and ViewToImage show the result.
 */
#include "BusiModel/Cad/kvldCadView.h"

#include <gtest/gtest.h>

using namespace kvld::cad;

namespace {
void ExpectNear(TCadPoint Actual, TCadPoint Expected)
{
    EXPECT_NEAR(Actual.X, Expected.X, 1e-9);
    EXPECT_NEAR(Actual.Y, Expected.Y, 1e-9);
}
} // namespace

TEST(CadView, FittingPutsTheWholeImageInTheMiddle)
{
    struct TCase {
        double Width, Height;
        double Zoom;
        TCadPoint TopLeft, BottomRight;
    };
    // A view of 401 × 201 pixels: 400 × 200 from the first to the last pixel.
    const TCase cases[] = {
        {200, 100, 2, {0, 0}, {400, 200}},      // fits both ways
        {100, 100, 2, {100, 0}, {300, 200}},    // as high as the view, centred across
        {800, 100, 0.5, {0, 75}, {400, 125}},   // as wide as the view, centred down
        {100, 0, 4, {0, 100}, {400, 100}},      // a horizontal line: its width alone
    };
    for (const TCase& c : cases) {
        TCadView view;
        // The zoom is the smaller of the two ratios, and the spare space is halved. For 800 by 100
        // it is min(400/800, 200/100) = 0.5; the image is then 50 high and starts at (200 - 50) /
        // 2 = 75.
        view.Fit(c.Width, c.Height, 401, 201);
        EXPECT_DOUBLE_EQ(view.GetZoom(), c.Zoom) << c.Width << " x " << c.Height;
        ExpectNear(view.ImageToView(0, 0), c.TopLeft);
        ExpectNear(view.ImageToView(c.Width, c.Height), c.BottomRight);
    }
    TCadView empty;
    empty.Fit(0, 0, 401, 201);
    EXPECT_DOUBLE_EQ(empty.GetZoom(), 1) << "nothing to fit keeps the zoom";
    ExpectNear(empty.ImageToView(0, 0), {200, 100});
}

TEST(CadView, ZoomingKeepsThePointUnderTheCursorAndPanningFollowsTheMouse)
{
    TCadView view;
    view.Fit(200, 100, 401, 201);
    const TCadPoint under = view.ViewToImage(100, 50);
    // The factor multiplies the present zoom, 2 * 1.25 = 2.5, and the position shifts so that
    // image point (50, 25) stays under the cursor.
    view.ZoomAt(1.25, 100, 50);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 2.5);
    ExpectNear(view.ViewToImage(100, 50), under);
    view.ZoomAt(0, 100, 50);
    view.ZoomAt(-2, 100, 50);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 2.5) << "no zoom by nothing or a negative factor";
    view.ZoomAt(1e30, 0, 0);
    EXPECT_DOUBLE_EQ(view.GetZoom(), TCadView::kMaxZoom);

    const TCadPoint before = view.ImageToView(10, 10);
    // Panning counts in view pixels, so the shift is 15 and -5 even at the largest zoom.
    view.PanBy(15, -5);
    ExpectNear(view.ImageToView(10, 10), {before.X + 15, before.Y - 5});
}

TEST(CadView, ARectangleZoomFitsItsImageBoxAndAClickIsIgnored)
{
    TCadView view;
    view.Fit(200, 100, 401, 201);
    // View pixels 100..200 × 50..100 are image pixels 50..100 × 25..50.
    view.ZoomToRect(200, 100, 100, 50, 401, 201);
    // The corners were given in reverse order and still work. The box is 50 by 25 image units, and
    // 400/50 = 200/25 = 8.
    EXPECT_DOUBLE_EQ(view.GetZoom(), 8);
    ExpectNear(view.ImageToView(50, 25), {0, 0});
    ExpectNear(view.ImageToView(100, 50), {400, 200});
    // Two pixels across are too few although the rectangle is 90 high, so one short side is enough
    // to ignore it.
    view.ZoomToRect(10, 10, 12, 100, 401, 201);
    EXPECT_DOUBLE_EQ(view.GetZoom(), 8) << "a rectangle under three pixels wide is a click";
}
