/*
 * Tests the point marker pixel by pixel: its size, its single colour and which parts of the view
 * move it. Drawn() makes a marker through the factory, gives it one point and renders it on a
 * white bitmap.
 */
#include "BusiModel/ParamShapes/unCaParamDrawingPoint.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/BitmapCompare.h"

#include <gtest/gtest.h>

namespace {

constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kYellow = 0xFFFFFF00;

kvld::TBitmap32 Drawn(double X, double Y, const kvld::TViewTransform& View = {})
{
    auto marker = GetParamDrawingFactory().CreateByName("TCaParamDrawingPoint");
    EXPECT_TRUE(marker);
    marker->GetPointList()->AddXY(nullptr, X, Y);
    kvld::TBitmap32 bitmap(300, 300);
    bitmap.Clear(kWhite);
    EXPECT_TRUE(marker->Draw(bitmap, View));
    return bitmap;
}

} // namespace

TEST(ParamDrawingPoint, FillsTheCircleFourPixelsAroundThePoint)
{
    const kvld::TBitmap32 marker = Drawn(141, 132);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (marker.PixelS(x, y) != kWhite) {
                // Four pixels each way from (141, 132) gives columns 137 to 145 and rows 128 to
                // 136, both ends included.
                EXPECT_TRUE(x >= 137 && x <= 145 && y >= 128 && y <= 136) << x << "," << y;
                EXPECT_EQ(marker.PixelS(x, y), kYellow) << "no antialiasing";
            }
    for (const auto& [x, y] : {std::pair{141, 132}, {137, 132}, {145, 132}, {141, 128}, {141, 136}})
        EXPECT_EQ(marker.PixelS(x, y), kYellow) << x << "," << y;
    // The box corner is 4 across and 4 up from the centre, about 5.7 away, so a circle of radius 4
    // does not reach it.
    EXPECT_EQ(marker.PixelS(137, 128), kWhite) << "a circle, not its box";
}

TEST(ParamDrawingPoint, IgnoresTheViewOrigin)
{
    kvld::TViewTransform origin;
    origin.OriginX = 50;
    origin.OriginY = -30;
    // Unlike the origin, the offset does count, and it is subtracted: with OffsetX = 10 a marker
    // at 141 is drawn where one at 131 would be.
    EXPECT_TRUE(kvld::test::SamePixels(Drawn(141, 132, origin), Drawn(141, 132)));
    kvld::TViewTransform offset;
    offset.OffsetX = 10;
    EXPECT_TRUE(kvld::test::SamePixels(Drawn(141, 132, offset), Drawn(131, 132)));
}
