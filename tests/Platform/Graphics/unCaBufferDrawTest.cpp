/*
 * Draws polygons, rings and lines through a front object that first decides whether a shape comes
 * near enough to the bitmap and then which back-end draws it. The back-end is created by the first
 * shape that is really drawn, so its name tells what happened to the shapes before. With the
 * overflow check on, the coordinates of each polygon decide the choice anew. The last tests cover
 * the geometry alone: clipping dashed lines and offsetting polygons.
 */
#include "Platform/Graphics/unCaBufferDraw.h"

#include <gtest/gtest.h>

using kvld::TArrayGPointF;
using kvld::TBitmap32;
using kvld::TGPointF;

namespace {
constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kBlack = 0xFF000000;
constexpr kvld::TColor32 kRed = 0xFFFF0000;

// The corners run from the top left to the top right and on around, an order that OffsetPolygon
// grows for a positive distance.
TArrayGPointF Square(double Left, double Top, double Size)
{
    return {{Left, Top}, {Left + Size, Top}, {Left + Size, Top + Size}, {Left, Top + Size}};
}
} // namespace

TEST(BufferDraw, PolygonVisibilityUsesAFourPixelMargin)
{
    TBitmap32 bitmap(100, 50);
    struct TCase {
        TArrayGPointF Points;
        bool Visible;
    };
    // The triangle has no corner inside the 100 x 50 view, but its long edge enters at the top
    // near x = 17 and leaves on the right near y = 45.
    const TCase cases[] = {
        {Square(-13, 10, 10), true},    // right edge 3 px left of the bitmap
        {Square(-15, 10, 10), false},   // 5 px left
        {Square(-500, -500, 2000), true},  // around the whole view: the corner test
        {{{-20, -20}, {200, 100}, {-20, 100}}, true},  // only an edge crosses
        {Square(110, 60, 5), false},
    };
    // The third argument is the point count: 3 for the triangle, 4 for the squares.
    for (const TCase& c : cases)
        EXPECT_EQ(TCaBufferDraw::IsPolygonVisible(bitmap, c.Points.data(), 4 - (c.Points.size() == 3)), c.Visible)
            << c.Points[0].X;

    TCaBufferDraw draw;
    bitmap.Clear(kWhite);
    const auto left = Square(-13, 10, 10);
    draw.DrawPolygon(bitmap, left.data(), 4, kRed, kRed);
    EXPECT_EQ(draw.GetBackendName(), "TCaGr32Draw");
    TCaBufferDraw skipped;
    const auto far = Square(-15, 10, 10);
    skipped.DrawPolygon(bitmap, far.data(), 4, kRed, kRed);
    EXPECT_EQ(skipped.GetBackendName(), "");  // nothing created for a skipped shape
}

TEST(BufferDraw, OverflowSwitchesTheBackendAndBack)
{
    TBitmap32 bitmap(100, 100);
    TCaBufferDraw draw;
    draw.SetCheckOverflow(true);
    const auto at = [](double X, double Y) { return TArrayGPointF{{0, 0}, {X, Y}, {0, 50}}; };
    struct TCase {
        TArrayGPointF Points;
        const char* Backend;
    };
    // 32768 still passes and 32769 does not; -40000 shows that large negative values count as
    // well.
    const TCase cases[] = {
        {at(32768, 10), "TCaGr32Draw"},
        {at(32769, 10), "TCaGdipDraw"},
        {at(10, -40000), "TCaGdipDraw"},
        {at(50, 10), "TCaGr32Draw"},
    };
    // One object runs through all the cases, so the last one shows the return from TCaGdipDraw to
    // TCaGr32Draw.
    for (const TCase& c : cases) {
        draw.DrawPolygon(bitmap, c.Points.data(), 3, kBlack, kRed);
        EXPECT_EQ(draw.GetBackendName(), c.Backend) << c.Points[1].X;
        draw.DrawPolygonOutline(bitmap, c.Points.data(), 3, kBlack);
        EXPECT_EQ(draw.GetBackendName(), c.Backend) << c.Points[1].X;
    }
    // Without the check the fixed-point back-end draws whatever the coordinates.
    TCaBufferDraw plain;
    const auto wide = at(40000, 10);
    plain.DrawPolygon(bitmap, wide.data(), 3, kBlack, kRed);
    EXPECT_EQ(plain.GetBackendName(), "TCaGr32Draw");
    EXPECT_TRUE(kvld::HasCoordinateOverflow(wide.data(), 3));
}

TEST(BufferDraw, PolyPolygonIsJudgedByItsOuterRing)
{
    TBitmap32 bitmap(50, 50);
    bitmap.Clear(kWhite);
    TCaBufferDraw draw;
    // The first ring lies outside the 50 x 50 bitmap, so the second is not drawn either, although
    // it lies inside.
    const kvld::TArrayOfArrayGPointF rings{Square(100, 100, 10), Square(10, 10, 10)};
    draw.DrawPolyPolygon(bitmap, rings, 1, 8, kBlack, kRed);
    EXPECT_EQ(bitmap.PixelS(15, 15), kWhite);
    const kvld::TArrayOfArrayGPointF holed{Square(0, 0, 40), Square(10, 10, 20)};
    draw.DrawPolyPolygon(bitmap, holed, 1, 8, kBlack, kRed);
    EXPECT_EQ(bitmap.PixelS(5, 5), kRed);
    EXPECT_EQ(bitmap.PixelS(20, 20), kWhite);  // the hole stays open
}

TEST(BufferDraw, WideLinesAreAlwaysTested)
{
    TBitmap32 bitmap(50, 50);
    bitmap.Clear(kWhite);
    TCaBufferDraw draw;
    draw.SetCheckVisible(false);
    // A width of 3 around x = -2 reaches only to about -0.5, so the line is skipped even with
    // SetCheckVisible off.
    draw.DrawLine(bitmap, kBlack, -2, 0, -2, 50, kRed, 3);  // 2 px outside
    EXPECT_EQ(draw.GetBackendName(), "");
    draw.DrawLine(bitmap, kBlack, 10, 0, 10, 50, kRed, 3);
    EXPECT_EQ(bitmap.PixelS(10, 25), kRed);
}

TEST(BufferDraw, DashedLinesAreClippedInWholePeriods)
{
    TBitmap32 bitmap(200, 10);
    double x1 = -100000, y1 = 5, x2 = 100, y2 = 5;
    // The start moves right by whole periods of 8, for example by 99992 to -8, so the pattern
    // keeps its place. The end at 100 is already inside and stays.
    TCaBufferDraw::ClipSegmentToView(bitmap, x1, y1, x2, y2, 8, 1);
    EXPECT_LT(x1, -2);
    EXPECT_GT(x1, -20);
    EXPECT_EQ(static_cast<long long>(x1 + 100000) % 8, 0);  // the phase at X = 0 is kept
    EXPECT_EQ(x2, 100);

    bitmap.Clear(kWhite);
    TCaBufferDraw draw;
    draw.DrawDashedLine(bitmap, kRed, kBlack, -100000, 5, 100, 5);
    // 100000 is a multiple of 8: X = 0 starts a run of the first colour.
    EXPECT_EQ(bitmap.PixelS(0, 5), kRed);
    EXPECT_EQ(bitmap.PixelS(4, 5), kBlack);
    EXPECT_EQ(bitmap.PixelS(8, 5), kRed);
}

TEST(BufferDraw, OffsetPolygonMovesEveryEdge)
{
    const auto square = Square(0, 0, 10);
    EXPECT_EQ(TCaOuter::OffsetPolygon(square.data(), 4, 1),
              (TArrayGPointF{{-1, -1}, {11, -1}, {11, 11}, {-1, 11}}));
    // The same corners in reverse order still grow outwards, and the result keeps the order of its
    // input.
    const TArrayGPointF clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_EQ(kvld::OuterPolygon(clockwise.data(), 4, 1), (TArrayGPointF{{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}));
    // A negative distance moves the edges inwards: 0 becomes 1 and 10 becomes 9.
    EXPECT_EQ(TCaOuter::OffsetPolygon(square.data(), 4, -1), (TArrayGPointF{{1, 1}, {9, 1}, {9, 9}, {1, 9}}));
}
