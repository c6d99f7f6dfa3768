/*
 * Exercises drawing helpers on small bitmaps and judges most results by single pixels whose colour
 * is known in advance. A line takes its style from a Chinese style name, while circles and arcs
 * take a centre and a radius. The angle, escaping and rotation helpers are judged by what they
 * return.
 */
#include "Platform/Graphics/kvldStyledLines.h"

#include <gtest/gtest.h>

#include <numbers>

using kvld::TBitmap32;

TEST(StyledLines, AnglesAndEscapes)
{
    EXPECT_DOUBLE_EQ(kvld::GetSegmentAngle(0, 0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(kvld::GetSegmentAngle(0, 0, -1, 0), 180);
    // A step towards negative y gives 270, not -90, and a segment without length gives 0.
    EXPECT_DOUBLE_EQ(kvld::GetSegmentAngle(0, 0, 0, -1), 270);
    EXPECT_DOUBLE_EQ(kvld::GetSegmentAngle(3, 3, 3, 3), 0);
    EXPECT_EQ(kvld::EscapeAmpersands("A&B"), "A&&B");
    // Each ampersand is doubled by itself, so an existing pair becomes four.
    EXPECT_EQ(kvld::EscapeAmpersands("柱&&"), "柱&&&&");
}

TEST(StyledLines, StylesByName)
{
    constexpr kvld::TColor32 kRed = 0xFFFF0000, kWhite = 0xFFFFFFFF;
    TBitmap32 bitmap(100, 3);
    // On a black ground, white at x = 0 can only come from the line, which paints its gaps.
    bitmap.Clear(0xFF000000);
    kvld::DrawStyledLine(bitmap, kRed, "虚线", 0, 1, 99, 1);
    EXPECT_EQ(bitmap.PixelS(0, 1), kWhite);
    EXPECT_EQ(bitmap.PixelS(4, 1), kRed);
    kvld::DrawStyledLine(bitmap, kRed, "点划线", 0, 1, 99, 1);
    EXPECT_EQ(bitmap.PixelS(58, 1), kRed);
    EXPECT_EQ(bitmap.PixelS(59, 1), kWhite);
    EXPECT_EQ(bitmap.PixelS(61, 1), kRed);
    kvld::DrawStyledLine(bitmap, kRed, "实线", 0, 2, 99, 2);
    EXPECT_EQ(bitmap.PixelS(50, 2), kRed);
}

TEST(StyledLines, CirclesArcsAndTurns)
{
    constexpr kvld::TColor32 kBlue = 0xFF0000FF;
    TBitmap32 bitmap(40, 40);
    bitmap.Clear(0xFFFFFFFF);
    kvld::DrawCircleOnCanvas(bitmap, kBlue, 20.7, 20.2, 10.9);
    EXPECT_EQ(bitmap.PixelS(20, 10), kBlue);  // starts at the top, centre and radius truncated
    EXPECT_EQ(bitmap.PixelS(30, 20), kBlue);
    TBitmap32 arc(40, 40);
    arc.Clear(0xFFFFFFFF);
    kvld::DrawArcOnCanvas(arc, 0, 90, 20, 20, 10, kBlue);
    EXPECT_EQ(arc.PixelS(30, 20), kBlue);
    EXPECT_EQ(arc.PixelS(20, 10), kBlue);  // counter-clockwise on the screen: upwards
    EXPECT_EQ(arc.PixelS(10, 20), 0xFFFFFFFFu);

    // The turn is given in radians, unlike the degrees of the arc above.
    const auto turned = kvld::RotateBitmap(TBitmap32(100, 50), std::numbers::pi / 2);
    EXPECT_EQ(turned->Width(), 50);
    EXPECT_EQ(turned->Height(), 100);
}
