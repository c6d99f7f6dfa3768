#include "Platform/Graphics/kvldSegmentTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using kvld::TGPointF;
using kvld::TTextPlacement;

namespace {

void ExpectPlacement(const TTextPlacement& Place, int X, int Y, double Angle)
{
    EXPECT_EQ(Place.X, X);
    EXPECT_EQ(Place.Y, Y);
    EXPECT_DOUBLE_EQ(Place.Angle, Angle);
}

} // namespace

TEST(SegmentTexts, AlignmentCodesBecomeTextFlagsWithWordBreak)
{
    EXPECT_EQ(kvld::AlignmentTextFlags(0), 0x10);
    EXPECT_EQ(kvld::AlignmentTextFlags(1), 0x12);
    EXPECT_EQ(kvld::AlignmentTextFlags(2), 0x11);
    EXPECT_EQ(kvld::AlignmentTextFlags(7), 0x11);
}

TEST(SegmentTexts, ATextAlongASegmentStaysReadable)
{
    // Along +X the text sits above the line (the box's height out), unrotated.
    ExpectPlacement(kvld::PlaceTextAlongSegment({0, 0}, {100, 0}, 0, 0, 0, 0, 1, 20, 10, 0, 0, 0), 0, -10, 0);
    ExpectPlacement(kvld::PlaceTextAlongSegment({0, 0}, {100, 0}, 0, 0, 0, 0, 1, 20, 10, 1, 0, 0), 80, -10, 0);
    ExpectPlacement(kvld::PlaceTextAlongSegment({0, 0}, {100, 0}, 0, 0, 0, 0, 1, 20, 10, 2, 0, 0), 40, -10, 0);
    // Along -X it is turned over: 180 + 180 = 360, drawn through the rotated path.
    ExpectPlacement(kvld::PlaceTextAlongSegment({100, 0}, {0, 0}, 0, 0, 0, 0, 1, 20, 10, 0, 0, 0), 80, 0, 360);
    // The view maps (origin + point) * scale - offset; offsets are in pixels.
    ExpectPlacement(kvld::PlaceTextAlongSegment({0, 0}, {100, 0}, 10, 0, 5, 3, 2, 20, 10, 0, 4, 0), 19, -13, 0);
}

TEST(SegmentTexts, AtNinetyDegreesOnlyTheLabelStaysUnturned)
{
    const TGPointF p1{0, 0};
    const TGPointF p2{0, 100};
    EXPECT_DOUBLE_EQ(kvld::PlaceTextAlongSegment(p1, p2, 0, 0, 0, 0, 1, 20, 10, 0, 0, 0).Angle, 270);
    EXPECT_DOUBLE_EQ(kvld::PlaceSegmentLabel(p1, p2, {50, 50}, 1, 20, 10, 0).Angle, 90);
    EXPECT_DOUBLE_EQ(kvld::PlaceTextBesideSegment(p1, p2, 0, 20, 10).Angle, 270);
    // 89.5 degrees already counts as turned beside a segment.
    const TGPointF tilted{std::cos(89.6 * std::numbers::pi / 180) * 100, std::sin(89.6 * std::numbers::pi / 180) * 100};
    EXPECT_GT(kvld::PlaceTextBesideSegment(p1, tilted, 0, 20, 10).Angle, 180);
    // An unknown alignment beside a segment answers the origin.
    ExpectPlacement(kvld::PlaceTextBesideSegment({10, 10}, {100, 10}, 5, 20, 10), 0, 0, 0);
}

TEST(SegmentTexts, ALabelIsCentredOnItsAnchorBesideTheSegment)
{
    // Box 20 x 10 at scale 2: 10 model units wide, 5 high, 3 units away.
    ExpectPlacement(kvld::PlaceSegmentLabel({0, 0}, {100, 0}, {50, 50}, 2, 20, 10, 3), 40, 34, 0);
    ExpectPlacement(kvld::PlaceSegmentLabel({100, 0}, {0, 0}, {50, 50}, 2, 20, 10, 3), 40, 56, 360);
}

TEST(SegmentTexts, TheCallersTextIsLeftEscaped)
{
    kvld::TBitmap32 bitmap(10, 10);
    std::string text = "A&B";
    kvld::CanvasTextRectEscaped(bitmap, kvld::TRect{0, 0, 10, 10}, text, 0, kvld::TTextFont{});
    EXPECT_EQ(text, "A&&B");
}

TEST(SegmentTexts, LinesAreCountedAtEachCrLf)
{
    int height = -1;
    int width = -1;
    EXPECT_EQ(kvld::MeasureTextLines("ab\r\ncdef\r\ng", kvld::TTextFont{}, height, width), 3);
    EXPECT_EQ(kvld::MeasureTextLines("abc", kvld::TTextFont{}, height, width), 1);
}
