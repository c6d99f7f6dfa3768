/*
 * Holds the plan drawing helpers to values worked out by hand, and judges rotated text by the call
 * strings that a recording canvas keeps.
 */
#include "BusiModel/LineArea/kvldPlanDraw.h"

#include "Platform/Graphics/kvldShapeCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(PlanDrawTest, ScreenAnglesRunClockwiseFromTheRightWithYDown)
{
    struct Case {
        kvld::TGPointF To;
        double Degrees;
    };
    // The point (1e-7, -10) lies about 5.7e-7 degrees off the vertical, far more than the 1e-9
    // allowed here, so a nearly vertical line has to be taken as vertical and give 270.
    for (const Case& c : {Case{{10, 0}, 0}, Case{{0, 10}, 90}, Case{{0, -10}, 270}, Case{{1e-7, -10}, 270},
                          Case{{-10, 0}, 180}, Case{{-10, 10}, 135}, Case{{10, -10}, 315}})
        EXPECT_NEAR(kvld::GetScreenAngle({0, 0}, c.To), c.Degrees, 1e-9) << c.To.X << "," << c.To.Y;
    // This angle is in radians, unlike the degrees above: a quarter turn at radius 2 takes Y from
    // 1 to 3.
    const kvld::TGPointF p = kvld::PolarPoint(2, std::numbers::pi / 2, {1, 1});
    EXPECT_NEAR(p.X, 1, 1e-12);
    EXPECT_NEAR(p.Y, 3, 1e-12);
}

TEST(PlanDrawTest, TextsThatWouldReadUpsideDownAreTurnedAndMovedBackByTheirWidth)
{
    kvld::TRecordingShapeCanvas canvas;
    kvld::DrawRotatedText(canvas, 100, 100, 45, "3.00m");
    kvld::DrawRotatedText(canvas, 100, 100, 135, "3.00m");
    ASSERT_EQ(canvas.Calls.size(), 2u);
    EXPECT_NE(canvas.Calls[0].find("tohama"), std::string::npos) << canvas.Calls[0];
    EXPECT_NE(canvas.Calls[0].find(" 45"), std::string::npos) << canvas.Calls[0];
    // Turned by 180, and no longer at the anchor when the text has a width.
    EXPECT_NE(canvas.Calls[1].find(" 315"), std::string::npos) << canvas.Calls[1];
    ASSERT_GT(canvas.MeasureText("3.00m", {"tohama", 12, 0}).Width, 0);
    EXPECT_EQ(canvas.Calls[1].find(" 100 100 "), std::string::npos) << canvas.Calls[1];
}

} // namespace
