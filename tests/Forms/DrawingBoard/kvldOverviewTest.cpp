// The overview's logic: fitting the thumbnail, moving and zooming the board's
// view from it, and the frame that follows the board's visible part.
#include "Forms/DrawingBoard/kvldOverview.h"

#include "BusiModel/Render/unCaBaseImageProxy.h"

#include <gtest/gtest.h>

namespace {

// A board proxy showing a picture of a size, with the margins of the canvas.
class TSizedProxy : public TCaBaseImageProxy {
public:
    // The margins are half the picture on each side, so the canvas is twice the sheet: 4000 × 3000
    // gives 8000 × 6000. The offsets expected below are reckoned from that. SetShown matters too,
    // since a proxy that is not shown gets no frame.
    TSizedProxy(double Width, double Height, int ViewWidth, int ViewHeight)
    {
        SetImageSize(Width, Height);
        SetMargins(static_cast<int>(Width / 2), static_cast<int>(Height / 2));
        SetShown(true);
        SetViewWidth(ViewWidth);
        SetViewHeight(ViewHeight);
    }
};

class TBoardView : public kvld::IOverviewBoardView {
public:
    TBoardView(int Width, int Height) : FWidth(Width), FHeight(Height) {}
    void GetViewSize(int& Width, int& Height) const override
    {
        Width = FWidth;
        Height = FHeight;
    }
    void InvalidateView() override { ++Invalidated; }
    int Invalidated = 0;

private:
    int FWidth, FHeight;
};

// A 4000 × 3000 sheet on an 800 × 600 board, in a 200 × 200 overview.
struct Overview : ::testing::Test {
    TSizedProxy Proxy{4000, 3000, 800, 600};
    TBoardView Board{800, 600};
    kvld::TOverviewLogic Logic;
    int Refreshed = 0;

    // The view's size is set before the binding. Neither step counts as a refresh or an
    // invalidation, so a test can expect exactly 1 of each after its first CenterAt.
    void SetUp() override
    {
        Logic.OnRefresh = [this] { ++Refreshed; };
        Logic.SetImageViewSize(200, 200);
        Logic.BindView(&Board, &Proxy);
    }
};

} // namespace

TEST_F(Overview, TheThumbnailFitsTheWholeSheetCentredInTheImageView)
{
    // The tighter side decides: 200 / 4000 = 0.05 against 200 / 3000 = 0.067. The height is then
    // 3000 * 0.05 = 150, and the 50 pixels left over split into 25 above and 25 below.
    EXPECT_DOUBLE_EQ(Logic.GetThumbScale(), 0.05);
    EXPECT_EQ(Logic.GetThumbnail().Width(), 200);
    EXPECT_EQ(Logic.GetThumbnail().Height(), 150);
    EXPECT_EQ(Logic.GetThumbnailLeft(), 0);
    EXPECT_EQ(Logic.GetThumbnailTop(), 25);
    Logic.ClearThumbnail();
    EXPECT_EQ(Logic.GetThumbnail().Width(), 0);
}

TEST_F(Overview, ClickingTheThumbnailsCentreCentresTheSheetInTheBoard)
{
    // Positions are in the image view, so the thumbnail's top comes off first: 100 / 0.05 = 2000
    // across and (100 - 25) / 0.05 = 1500 down. That image point lands in the middle of the 800 ×
    // 600 board.
    Logic.CenterAt(100, 100);
    EXPECT_EQ(Proxy.ImageToScreenX(2000), 400);
    EXPECT_EQ(Proxy.ImageToScreenY(1500), 300);
    EXPECT_EQ(Board.Invalidated, 1);
    EXPECT_EQ(Refreshed, 1);

    Logic.CenterAt(0, 25);
    EXPECT_EQ(Proxy.ImageToScreenX(0), 400) << "the sheet's corner in the middle, the margin around it";
    EXPECT_EQ(Proxy.ImageToScreenY(0), 300);

    // Beyond the canvas the proxy's clamping keeps the canvas over the view.
    Logic.CenterAt(-1000, -1000);
    EXPECT_EQ(Proxy.GetOffsetX(), 0);
    EXPECT_EQ(Proxy.GetOffsetY(), 0);
    Logic.CenterAt(1200, 1200);
    // The offset stops where the canvas's far edge meets the view's, at zoom 1 after 7200 across
    // and 5400 down.
    EXPECT_EQ(Proxy.GetOffsetX(), -(8000 - 800));
    EXPECT_EQ(Proxy.GetOffsetY(), -(6000 - 600));
}

TEST_F(Overview, ABoardZoomedOutBeyondTheCanvasWidthMovesOnlyVertically)
{
    TSizedProxy proxy(4000, 3000, 1000, 500);
    TBoardView board(1000, 500);
    proxy.SetZoom(0.1); // canvas 800 × 600 pixels in a 1000 × 500 view
    proxy.SetOffset(0, 0);
    const double centredX = proxy.GetOffsetX();
    ASSERT_GT(centredX, 0);
    Logic.BindView(&board, &proxy);
    // Row 150 is image row (150 - 25) / 0.05 = 2500, which would need an offset of -1500. Offsets
    // count image pixels: the view shows 500 / 0.1 = 5000 of the canvas's 6000 rows, so it stops
    // at -1000.
    Logic.CenterAt(150, 150);
    EXPECT_EQ(proxy.GetOffsetX(), centredX);
    EXPECT_EQ(proxy.GetOffsetY(), -1000) << "as far as the canvas goes";
}

TEST_F(Overview, WheelStepsZoomByTheZoomSpeedWithinTheProxysLimits)
{
    EXPECT_DOUBLE_EQ(Logic.ZoomAt(100, 100, true), 1.1);
    EXPECT_DOUBLE_EQ(Logic.ZoomAt(100, 100, true), 1.21);
    Proxy.SetZoom(1.0);
    // A step down divides by 1.1, and the result is kept to three decimals: 1 / 1.1 = 0.909.
    EXPECT_DOUBLE_EQ(Logic.ZoomAt(100, 100, false), 0.909);
    Proxy.SetZoom(15.5);
    // Unlimited, the steps would give 15.5 * 1.1 = 17.05 and, below, 0.16 / 1.1 = 0.145.
    EXPECT_DOUBLE_EQ(Logic.ZoomAt(100, 100, true), 16) << "not above the largest zoom";
    Proxy.SetZoom(0.16);
    EXPECT_DOUBLE_EQ(Logic.ZoomAt(100, 100, false), 0.15) << "not below the smallest";
    EXPECT_EQ(Proxy.ImageToScreenX(2000), 400) << "centred where the wheel turned";
}

TEST_F(Overview, TheFrameFollowsThePartTheBoardShows)
{
    Logic.CenterAt(100, 100);
    // Image (1600, 1200) to (2400, 1800), a twentieth of it, 25 pixels down.
    kvld::TRect r = Logic.GetViewRectangle();
    EXPECT_EQ(r.Left, 80);
    EXPECT_EQ(r.Top, 85);
    EXPECT_EQ(r.Right, 120);
    EXPECT_EQ(r.Bottom, 115);

    Proxy.ScrollBy(200, -100); // the board dragged: 200 image pixels right, 100 up
    r = Logic.GetViewRectangle();
    EXPECT_EQ(r.Left, 90);
    EXPECT_EQ(r.Top, 80);
    EXPECT_EQ(r.Right, 130);
    EXPECT_EQ(r.Bottom, 110);

    Proxy.SetScale(2); // half as much of the sheet
    r = Logic.GetViewRectangle();
    EXPECT_EQ(r.Right - r.Left, 20);
    EXPECT_EQ(r.Bottom - r.Top, 15);
}

TEST_F(Overview, TheFrameIsTranslucentBlueWithABlackBorder)
{
    Logic.CenterAt(100, 100);
    kvld::TBitmap32 buffer(200, 200);
    buffer.Clear(0xFFFFFFFF);
    Logic.DrawViewRectangle(buffer);
    EXPECT_EQ(buffer.PixelS(80, 85), 0xFF000000u);
    // Right and bottom are exclusive: a frame from (80, 85) to (120, 115) has its last border
    // pixel at (119, 114), and column 79 stays as it was.
    EXPECT_EQ(buffer.PixelS(119, 114), 0xFF000000u);
    const kvld::TColor32 inside = buffer.PixelS(100, 100);
    EXPECT_EQ(inside & 0xFF, 0xFFu) << "blue kept";
    EXPECT_LT((inside >> 16) & 0xFF, 0xFFu) << "red dimmed";
    EXPECT_GT((inside >> 16) & 0xFF, 0xC0u) << "but only a little";
    EXPECT_EQ(buffer.PixelS(79, 100), 0xFFFFFFFFu);

    Proxy.SetShown(false);
    buffer.Clear(0xFFFFFFFF);
    Logic.DrawViewRectangle(buffer);
    EXPECT_EQ(buffer.PixelS(80, 85), 0xFFFFFFFFu) << "no backdrop, no frame";
}

TEST_F(Overview, TheSheetIsPaintedAtTheThumbnailsZoomOverTheThumbnail)
{
    double zoom = 0, scrollX = 0, scrollY = 0;
    int marginX = 0;
    Logic.SheetPainter = [&](kvld::TBitmap32&, double Z, double SX, double SY, int MX, int) {
        zoom = Z;
        scrollX = SX;
        scrollY = SY;
        marginX = MX;
    };
    kvld::TBitmap32 buffer(200, 200);
    Logic.DrawSheetShapes(buffer);
    EXPECT_DOUBLE_EQ(zoom, 0.05);
    EXPECT_DOUBLE_EQ(scrollX, 0.05 * 2000);
    // The scroll is the scaled margin less the thumbnail's place in the view: 100 - 0 across, 75 -
    // 25 = 50 down.
    EXPECT_DOUBLE_EQ(scrollY, 0.05 * 1500 - 25);
    EXPECT_EQ(marginX, 2000);
}

TEST(OverviewUnbound, WithoutAProxyNothingMoves)
{
    kvld::TOverviewLogic logic;
    logic.SetImageViewSize(200, 200);
    logic.FitThumbnail();
    EXPECT_FALSE(logic.HasImage());
    logic.CenterAt(10, 10);
    // Zero lies below the smallest zoom of 0.15, so it can't be mistaken for a real result.
    EXPECT_EQ(logic.ZoomAt(10, 10, true), 0);
    kvld::TBitmap32 buffer(10, 10);
    buffer.Clear(0xFFFFFFFF);
    logic.DrawViewRectangle(buffer);
    EXPECT_EQ(buffer.PixelS(0, 0), 0xFFFFFFFFu);
}
