/*
 * Checks the dashed line drawing by looking at single pixels of a white bitmap. Consecutive points
 * are joined with a pattern of four painted and eight empty pixels, without closing the outline,
 * and the view transform applies to the points. The coordinates are chosen so that the segments
 * run exactly along rows and columns.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingDashLine.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

kvld::TBitmap32 Drawn(std::initializer_list<GPointF> Points, const kvld::TViewTransform& View = {})
{
    auto line = GetParamDrawingFactory().CreateByName("TCaParamDrawingDashLine");
    // A helper that returns a value cannot use ASSERT_TRUE, which contains a plain return.
    EXPECT_TRUE(line);
    for (const GPointF& p : Points)
        line->GetPointList()->AddXY(nullptr, p.X, p.Y);
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(line->Draw(bitmap, View));
    return bitmap;
}

bool Blank(const kvld::TBitmap32& Bitmap)
{
    for (int y = 0; y < Bitmap.Height(); ++y)
        for (int x = 0; x < Bitmap.Width(); ++x)
            if (Bitmap.PixelS(x, y) != kWhite)
                return false;
    return true;
}

} // namespace

TEST(ParamDrawingDashLine, JoinsConsecutivePointsOnly)
{
    // A single point has no segment to draw.
    EXPECT_TRUE(Blank(Drawn({{20, 50}})));
    const kvld::TBitmap32 two = Drawn({{20, 50}, {200, 50}, {200, 250}});
    int outside = 0;
    // Counts painted pixels off row 50 and column 200. A closing segment from (200, 250) back to
    // (20, 50) would run diagonally and be counted.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (two.PixelS(x, y) != kWhite && y != 50 && x != 200)
                ++outside;
    EXPECT_EQ(outside, 0) << "two segments and no closing one";
    // Four pixels of half-opaque green, then eight white, from each segment's start.
    for (int x : {20, 23, 32, 35})
        EXPECT_NE(two.PixelS(x, 50), kWhite) << x;
    for (int x : {24, 31, 36})
        EXPECT_EQ(two.PixelS(x, 50), kWhite) << x;
    for (int y : {50, 53, 62})
        EXPECT_NE(two.PixelS(200, y), kWhite) << y;
    EXPECT_EQ(two.PixelS(200, 54), kWhite);
    // The end pixel is left out: pixel 48 of a segment would start a dash.
    const kvld::TBitmap32 one = Drawn({{20, 50}, {68, 50}});
    // The pattern repeats every 12 pixels, so 36 starts the fourth dash. Pixel 48 would start the
    // fifth but is the end point itself.
    EXPECT_NE(one.PixelS(20 + 36, 50), kWhite);
    EXPECT_EQ(one.PixelS(68, 50), kWhite);
}

TEST(ParamDrawingDashLine, FollowsTheView)
{
    kvld::TViewTransform view;
    view.Scale = 2;
    // At scale 2 the line runs from (20, 50) to (200, 50), so its unscaled start at (10, 25) must
    // stay white.
    const kvld::TBitmap32 zoomed = Drawn({{10, 25}, {100, 25}}, view);
    EXPECT_NE(zoomed.PixelS(20, 50), kWhite);
    EXPECT_EQ(zoomed.PixelS(10, 25), kWhite);
}
