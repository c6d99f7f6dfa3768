/*
 * Draws ellipses and arcs into small white bitmaps and checks the result pixel by pixel.
 * Unsmoothed shapes are turned into rows of characters and compared with pictures, several of them
 * cut from one 9 by 9 circle, so a mistake shows as a readable difference. Smoothed shapes contain
 * blended colours that such a picture cannot express, so those tests measure the ink of each pixel
 * and check where it lies and how much there is.
 */
#include "BusiModel/Geometry/unCaBaseShapeRaster.h"

#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kvld::TBitmap32;
using kvld::TColor32;
using kvld::TRect;

namespace {

constexpr TColor32 kWhite = 0xFFFFFFFF;
constexpr TColor32 kBlack = 0xFF000000;
constexpr TColor32 kOutline = 0xFFFF0000;
constexpr TColor32 kFill = 0xFF00FF00;

TBitmap32 WhiteBitmap(int W, int H)
{
    TBitmap32 bitmap(W, H);
    bitmap.Clear(kWhite);
    return bitmap;
}

// '#' outline, 'o' fill, '.' untouched.
std::vector<std::string> Picture(const TBitmap32& Bitmap)
{
    std::vector<std::string> rows;
    for (int y = 0; y < Bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < Bitmap.Width(); ++x) {
            const TColor32 c = Bitmap.PixelS(x, y);
            // A colour outside the three expected ones becomes '?', so a blended pixel in an
            // unsmoothed drawing fails the picture comparison instead of passing as outline.
            row += c == kOutline ? '#' : c == kFill ? 'o' : c == kWhite ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Ellipse(int W, int H, const TRect& Rect, bool Filled = false)
{
    TBitmap32 bitmap = WhiteBitmap(W, H);
    DrawEllipse32(bitmap, Rect, false, Filled, kOutline, kFill);
    return Picture(bitmap);
}

// Angles are in degrees, counted counter-clockwise from the right as seen on the bitmap: 0 to 90
// gives the upper right quarter although Y grows downwards.
std::vector<std::string> Arc(int W, int H, const TRect& Rect, int Angle1, int Angle2)
{
    TBitmap32 bitmap = WhiteBitmap(W, H);
    DrawArc32(bitmap, Rect, Angle1, Angle2, false, kOutline);
    return Picture(bitmap);
}

// Darkness of a pixel drawn black on white: 0 untouched .. 255 black.
int Ink(const TBitmap32& Bitmap, int X, int Y) { return 255 - kvld::RedComponent(Bitmap.PixelS(X, Y)); }

// Radius 4 about pixel (4, 4). Other tests blank or cut rows and columns of this picture around
// that centre, so a change here changes their expectations too.
const std::vector<std::string> kCircle9{
    "...###...", //
    ".##...##.", //
    ".#.....#.", //
    "#.......#", //
    "#.......#", //
    "#.......#", //
    ".#.....#.", //
    ".##...##.", //
    "...###...", //
};

} // namespace

TEST(DrawEllipse32, MidpointPixelsOfCircleAndEllipse)
{
    EXPECT_EQ(Ellipse(9, 9, {0, 0, 8, 8}), kCircle9);
    const std::vector<std::string> wide{
        "...#######...", //
        ".##.......##.", //
        "#...........#", //
        "#...........#", //
        "#...........#", //
        ".##.......##.", //
        "...#######...", //
    };
    EXPECT_EQ(Ellipse(13, 7, {0, 0, 12, 6}), wide);
    // The same ellipse however the corners are given.
    EXPECT_EQ(Ellipse(9, 9, {8, 8, 0, 0}), kCircle9);
}

TEST(DrawEllipse32, DegenerateAndClippedEllipses)
{
    // A box without height or width collapses to a straight line that includes both end pixels,
    // and a box with neither to a single pixel.
    EXPECT_EQ(Ellipse(5, 3, {0, 1, 4, 1}), (std::vector<std::string>{".....", "#####", "....."}));
    EXPECT_EQ(Ellipse(3, 5, {1, 0, 1, 4}), (std::vector<std::string>{".#.", ".#.", ".#.", ".#.", ".#."}));
    EXPECT_EQ(Ellipse(3, 3, {1, 1, 1, 1}), (std::vector<std::string>{"...", ".#.", "..."}));
    // Centred on the corner: only the lower right quarter lands in the bitmap.
    std::vector<std::string> quarter;
    // The box is centred on pixel (0, 0), so bitmap pixel (x, y) corresponds to circle pixel (x +
    // 4, y + 4): rows 4 to 8, each from column 4 on.
    for (int y = 4; y < 9; ++y)
        quarter.push_back(kCircle9[y].substr(4));
    EXPECT_EQ(Ellipse(5, 5, {-4, -4, 4, 4}), quarter);
}

TEST(DrawEllipse32, FilledInsideOutline)
{
    const std::vector<std::string> filled{
        "...###...", //
        ".##ooo##.", //
        ".#ooooo#.", //
        "#ooooooo#", //
        "#ooooooo#", //
        "#ooooooo#", //
        ".#ooooo#.", //
        ".##ooo##.", //
        "...###...", //
    };
    EXPECT_EQ(Ellipse(9, 9, {0, 0, 8, 8}, true), filled);
}

TEST(DrawEllipse32, AntiAliasedCoverage)
{
    TBitmap32 bitmap = WhiteBitmap(23, 23);
    DrawEllipse32(bitmap, {1, 1, 21, 21}, true, false, kBlack, kBlack);
    int total = 0, partial = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            const int ink = Ink(bitmap, x, y);
            if (ink == 0)
                continue;
            total += ink;
            partial += ink < 250 ? 1 : 0;
            // The box from 1 to 21 has its centre at 11 and a radius of 10, so ink may lie up to
            // 1.5 pixels inside and 1.6 outside the ideal circle.
            const double r = std::hypot(x - 11.0, y - 11.0);
            EXPECT_TRUE(r > 8.5 && r < 11.6) << x << ',' << y << " at " << r;
        }
    EXPECT_EQ(Ink(bitmap, 11, 11), 0);
    EXPECT_GT(partial, 20);  // edges are blended, not set
    // About one pixel of ink per step of the outline: 2πr of radius 10.
    EXPECT_NEAR(total / 255.0, 2 * 3.14159 * 10, 15);

    // Filled: the inside is the fill colour, the outline blended over it.
    TBitmap32 filled = WhiteBitmap(23, 23);
    DrawEllipse32(filled, {1, 1, 21, 21}, true, true, kBlack, kFill);
    EXPECT_EQ(filled.PixelS(11, 11), kFill);
    // This pixel is 7 from the centre, well inside the blended band around radius 10, so it must
    // hold the plain fill colour.
    EXPECT_EQ(filled.PixelS(11, 4), kFill);
    EXPECT_EQ(filled.PixelS(0, 0), kWhite);
}

TEST(DrawArc32, QuadrantBoxes)
{
    // Row 4 and column 4 stay in the quarter because the arc includes both of its end pixels, (8,
    // 4) at 0 degrees and (4, 0) at 90.
    std::vector<std::string> upperRight = kCircle9;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if (x < 4 || y > 4)
                upperRight[y][x] = '.';
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 0, 90), upperRight);
    // Absolute values, the smaller first.
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, -90, 0), upperRight);
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 90, 0), upperRight);
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 0, 360), kCircle9);

    // 0..45: the offsets between (4, 0) and (round(4 cos 45°), round(4 sin 45°)) = (3, 3).
    const std::vector<std::string> eighth{
        ".........", //
        ".......#.", //
        ".......#.", //
        "........#", //
        "........#", //
        ".........", ".........", ".........", ".........",
    };
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 0, 45), eighth);

    std::vector<std::string> lowerHalf = kCircle9;
    for (int y = 0; y < 4; ++y)
        lowerHalf[y] = ".........";
    // At 181 degrees the start offset (4 cos, 4 sin) rounds to (-4, 0), so the left end pixel of
    // row 4 is still drawn and that row is expected at both sides.
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 181, 360), lowerHalf);
    // Angles past a full turn meet no quadrant.
    EXPECT_EQ(Arc(9, 9, {0, 0, 8, 8}, 400, 500), std::vector<std::string>(9, "........."));
}

TEST(DrawArc32, AntiAliasedArcStaysInItsQuadrant)
{
    TBitmap32 bitmap = WhiteBitmap(23, 23);
    DrawArc32(bitmap, {1, 1, 21, 21}, 0, 90, true, kBlack);
    int touched = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            if (Ink(bitmap, x, y) > 0) {
                ++touched;
                // The centre is 11, so the limits leave one pixel of slack to the left and below
                // for the blended neighbours of the two arc ends.
                EXPECT_TRUE(x >= 10 && y <= 12) << x << ',' << y;
            }
    EXPECT_GT(touched, 15);
}
