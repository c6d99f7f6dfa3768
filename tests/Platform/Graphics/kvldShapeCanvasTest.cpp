#include "Platform/Graphics/kvldShapeCanvas.h"

#include <gtest/gtest.h>

#include <tuple>

// A picture is scaled and centred on its point, turned on the screen when
// asked, and left out when it lies outside the bitmap.
TEST(ShapeCanvas, PicturesAreCentredScaledAndTurned)
{
    constexpr kvld::TColor32 kRed = 0xFFFF0000u, kWhite = 0xFFFFFFFFu;
    kvld::TBitmap32 picture(4, 2);
    picture.Clear(kRed);
    // Angle, a pixel covered, a pixel left alone.
    const std::tuple<double, std::pair<int, int>, std::pair<int, int>> cases[] = {
        {0, {6, 8}, {10, 13}},
        {90, {10, 6}, {6, 10}},
    };
    for (const auto& [angle, covered, alone] : cases) {
        kvld::TBitmap32 bitmap(20, 20);
        bitmap.Clear(kWhite);
        kvld::TBitmapShapeCanvas canvas(bitmap);
        canvas.DrawPicture(picture, 10, 10, 2, angle);
        EXPECT_EQ(bitmap.PixelS(covered.first, covered.second), kRed) << angle;
        EXPECT_EQ(bitmap.PixelS(alone.first, alone.second), kWhite) << angle;
    }
    kvld::TBitmap32 bitmap(20, 20);
    bitmap.Clear(kWhite);
    kvld::TBitmapShapeCanvas canvas(bitmap);
    canvas.DrawPicture(picture, -5, 10, 2, 0);
    EXPECT_EQ(bitmap.PixelS(0, 10), kWhite) << "outside by more than half its width";
}
