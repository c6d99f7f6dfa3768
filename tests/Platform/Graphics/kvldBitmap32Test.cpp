/*
 * Draws on small bitmaps and reads single pixels back as 0xAARRGGBB values. Where a step needs a
 * fresh ground the bitmap is cleared to white first, so marks of the step before cannot reach the
 * next check. PixelS answers 0 outside the bitmap, so positions past an edge can be read as well
 * as written.
 */
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

using kvld::TBitmap32;
using kvld::TColor32;

namespace {
constexpr TColor32 kWhite = 0xFFFFFFFF;
constexpr TColor32 kBlack = 0xFF000000;
constexpr TColor32 kRed = 0xFFFF0000;

// On white ground, black paint lowers green from 255 towards 0, so the result is the paint's
// coverage: 0 for untouched white, 255 for full black.
int Ink(const TBitmap32& B, int X, int Y) { return 255 - kvld::GreenComponent(B.PixelS(X, Y)); }
} // namespace

TEST(Bitmap32, PlainPixelsAndClipping)
{
    TBitmap32 b(4, 3);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(b.Height(), 3);
    EXPECT_EQ(b.PixelS(3, 2), 0u);  // transparent black when new
    b.SetPixelS(3, 2, 0x80123456);
    EXPECT_EQ(b.PixelS(3, 2), 0x80123456u);  // stored as given, not premultiplied
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 3}}) {
        b.SetPixelS(x, y, kRed);
        EXPECT_EQ(b.PixelS(x, y), 0u);
    }
    b.Clear(kWhite);
    // Both ends of a line are painted after clipping: -5 to 1 gives columns 0 and 1, and below, 1
    // to 99 gives rows 1 and 2.
    b.HorzLineS(-5, 1, 1, kRed);
    b.VertLineS(3, 1, 99, kBlack);
    b.HorzLineS(3, 0, 2, kRed);  // reversed: nothing
    // Right and bottom are exclusive here, unlike line ends: 1 to 3 paints columns 1 and 2.
    b.FillRectS(1, 2, 3, 9, 0xFF00FF00);
    const TColor32 expected[3][4] = {
        {kWhite, kWhite, kWhite, kWhite},
        {kRed, kRed, kWhite, kBlack},
        {kWhite, 0xFF00FF00, 0xFF00FF00, kBlack},
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.PixelS(x, y), expected[y][x]) << x << ',' << y;
}

TEST(Bitmap32, BlendedPixels)
{
    TBitmap32 b(4, 4);
    b.Clear(kWhite);
    // Weights run to 256, so 128 leaves half the white: 127.5, stored as 0x80.
    b.BlendPixelS(0, 0, kBlack, 128);
    EXPECT_EQ(b.PixelS(0, 0), 0xFF808080u);
    b.BlendPixelS(1, 0, 0x00000000, 256);  // transparent colour changes nothing
    EXPECT_EQ(b.PixelS(1, 0), kWhite);

    // A point on a pixel corner covers that pixel alone.
    b.Clear(kWhite);
    b.SetPixelT256S(1 * 256, 2 * 256, kBlack);
    EXPECT_EQ(b.PixelS(1, 2), kBlack);
    EXPECT_EQ(b.PixelS(2, 2), kWhite);
    EXPECT_EQ(b.PixelS(1, 3), kWhite);

    // Elsewhere it spreads over four pixels by their shares of its area.
    b.Clear(kWhite);
    // Positions count 1/256 pixel. Column 1 gets 192/256 and row 1 gets 64/256, so pixel (1, 1)
    // takes 192 * 64 / 65536 = 48/256.
    b.SetPixelT256S(1 * 256 + 64, 1 * 256 + 192, kBlack);
    EXPECT_NEAR(Ink(b, 1, 1), 255 * 48 / 256, 1);
    EXPECT_NEAR(Ink(b, 2, 1), 255 * 16 / 256, 1);
    EXPECT_NEAR(Ink(b, 1, 2), 255 * 144 / 256, 1);
    EXPECT_NEAR(Ink(b, 2, 2), 255 * 48 / 256, 1);

    // Negative positions round down; parts outside the bitmap are dropped.
    b.Clear(kWhite);
    // Half the point lies in column -1 and is lost; the other half inks column 0.
    b.SetPixelFS(-0.5, 0, kBlack);
    EXPECT_NEAR(Ink(b, 0, 0), 127, 1);
    b.SetPixelFS(1e30, 0, kBlack);
}

TEST(Bitmap32, FramesAndBlendedFillsStayInsideTheRectangleAndTheBitmap)
{
    TBitmap32 b(6, 6);
    b.Clear(kWhite);
    b.FrameRectS(1, 1, 4, 5, kBlack);
    EXPECT_EQ(b.PixelS(1, 1), kBlack);
    EXPECT_EQ(b.PixelS(3, 4), kBlack) << "right and bottom are the last ones inside";
    EXPECT_EQ(b.PixelS(4, 4), kWhite);
    EXPECT_EQ(b.PixelS(2, 2), kWhite) << "the inside stays";
    b.Clear(kWhite);
    b.FrameRectS(3, 3, 3, 5, kBlack); // empty: nothing
    EXPECT_EQ(b.PixelS(3, 3), kWhite);

    b.Clear(kWhite);
    b.FillRectTS(-2, -2, 2, 2, 0x800000FF);
    EXPECT_NEAR(static_cast<int>(b.PixelS(0, 0) & 0xFF), 255, 1);
    EXPECT_NEAR(static_cast<int>((b.PixelS(1, 1) >> 16) & 0xFF), 127, 2) << "half of the red stays";
    EXPECT_EQ(b.PixelS(2, 2), kWhite);
}
