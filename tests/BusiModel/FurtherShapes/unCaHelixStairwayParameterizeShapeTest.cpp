/*
 * Checks a spiral stair whose plan is a ring sector between radius R and R + D, spanning Deg
 * degrees. The base point is the start of the inner arc, so the arcs' centre lies R to its left,
 * and Y decreases along the sweep. The tests cover the area and the six outline points, input
 * validation, drawing into a bitmap, and the sampled points behind the curve. The defaults behind
 * the worked values are R = 2000, D = 1200 and Deg = 60.
 */
#include "BusiModel/FurtherShapes/unCaHelixStairwayParameterizeShape.h"

#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaBufferDraw.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;

namespace {

// Background colour of the test bitmap; a pixel that differs from it has been drawn on.
constexpr kvld::TColor32 kWhite = 0xFFFFFFFF;

// Asks for the concrete class, since the tests below call its outline drawing and sampling
// directly. The result is checked for null before use.
std::unique_ptr<TCaHelixStairwayParameterizeShape> NewStair()
{
    return NewShape<TCaHelixStairwayParameterizeShape>("TCaHelixStairwayParameterizeShape");
}

} // namespace

TEST(HelixStairwayShape, SectorOfTheTwoArcs)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewStair();
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "螺旋楼梯");
    EXPECT_EQ(shape->GetStorageFileName(), "螺旋楼梯.xml");
    EXPECT_TRUE(shape->MatchesCategory("楼梯", "螺旋楼梯"));
    EXPECT_FALSE(shape->MatchesCategory("楼梯", "直形楼梯"));
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("Deg")->GetUnits(), "");
    // A sixth of the ring: 6.24e6 / 6 x pi, about 3267256.
    EXPECT_NEAR(ResultOf(*shape, "投影面积"), 60.0 / 360 * std::numbers::pi * (3200.0 * 3200 - 2000.0 * 2000), 0.005);

    const auto outline = OutlineOf(*shape);
    ASSERT_EQ(outline.size(), 6u);
    const double c = std::cos(std::numbers::pi / 3);
    const double s = std::sin(std::numbers::pi / 3);
    // The points run out along the outer arc and back along the inner one: outer start, middle and
    // end, then inner end, middle and start. The last is the base point itself.
    EXPECT_NEAR(outline[0].first, 1200, 1e-6);
    EXPECT_NEAR(outline[2].first, 3200 * c - 2000, 0.005);
    EXPECT_NEAR(outline[2].second, -3200 * s, 0.005);
    EXPECT_NEAR(outline[3].first, 2000 * c - 2000, 0.005);
    EXPECT_EQ(outline[5], (kvld::test::TXY{0, 0}));
    // This reference is used again after the offsets, so it must go on naming the shape's current
    // list.
    TCaParameterizePointList& points = *shape->GetOutlinePointList();
    EXPECT_EQ(OutlineExpr(*shape, 1, "X"), "[JD!X]+([pm!R]+[pm!D])*_Cos(([pm!Deg]*[PI]/180)/2)-[pm!R]");
    EXPECT_EQ(OutlineExpr(*shape, 3, "Y"), "[JD!Y]-[pm!R]*_Sin([pm!Deg]*[PI]/180)");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(points.GetIsArcPoint(i), i == 1 || i == 4) << "point " << i + 1;

    // A zero move leaves the expressions without any offset term.
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]+[pm!D]");
    // A real move also reorders the list: the base point goes from last to first and the rest
    // slide up one place, so the arc flags must move with them from 1 and 4 to 2 and 5.
    shape->ApplyOffset(10, -5);
    // Such a tiny step must not show up in the text, which stays at -(10).
    shape->ApplyOffset(0.00004, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-(10)") << "the list starts at the base point";
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-(-5)");
    EXPECT_EQ(OutlineExpr(*shape, 1, "X"), "[JD!X]+[pm!D]-(10)");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(points.GetIsArcPoint(i), i == 2 || i == 5) << "point " << i + 1;
}

TEST(HelixStairwayShape, OnlyTheAngleIsChecked)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewStair();
    ASSERT_TRUE(shape);
    struct TCase {
        const char* Code;
        const char* Text;
        const char* Message;
    };
    // Both limits, 1 and 360, are allowed. The lower-case "deg" must find the same check, and R
    // and D pass even with text that is no number.
    const TCase cases[] = {
        {"Deg", "abc", "旋转角度不合法！"},
        {"deg", "0", "旋转角度只能取1到360之间的值"},
        {"Deg", "361", "旋转角度只能取1到360之间的值"},
        {"Deg", "1", ""},
        {"Deg", "360", ""},
        {"R", "abc", ""},
        {"D", "-5", ""},
    };
    for (const TCase& c : cases) {
        // A preset text shows that an accepted value clears the message instead of leaving it
        // alone.
        std::string message = "stale";
        shape->ValidateParamValue(c.Code, c.Text, message);
        EXPECT_EQ(message, c.Message) << c.Code << " " << c.Text;
    }
}

TEST(HelixStairwayShape, OutlineSamplesBothArcs)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewStair();
    ASSERT_TRUE(shape);
    kvld::TBitmap32 bitmap(400, 400);
    bitmap.Clear(kWhite);
    kvld::TViewTransform view;
    view.Scale = 0.05; // 20 mm a pixel
    // The base point at pixel (200, 300): the arcs' centre 2000 mm to its left.
    ASSERT_TRUE(shape->DrawOutline(bitmap, nullptr, view, 4000, 6000, 0x000000FF));
    EXPECT_NE(bitmap.PixelS(200, 300), kWhite) << "the inner arc starts at the base point";
    EXPECT_NE(bitmap.PixelS(230, 300), kWhite) << "the first tread edge runs out to R + D";
    // The middle of the sweep is at 30 degrees, which lands on pixel (239, 220).
    const double outerX = (2000 + 3200 * std::cos(std::numbers::pi / 6)) * 0.05;
    const double outerY = (6000 - 3200 * std::sin(std::numbers::pi / 6)) * 0.05;
    EXPECT_NE(bitmap.PixelS(static_cast<int>(std::lround(outerX)), static_cast<int>(std::lround(outerY))), kWhite)
        << "the outer arc at its middle";
    // This pixel is inside the sector, about 117 pixels from the centre where the arcs lie at 100
    // and 160, so a filled shape would fail here.
    EXPECT_EQ(bitmap.PixelS(215, 280), kWhite) << "only the outline is drawn";
}

// Samples are 2.5 degrees apart and the step count is rounded, so an arc has round(Deg / 2.5) + 1
// points: 60 gives 24 steps and 25 points. The last sample can therefore miss the entered angle,
// as 359 ends at 360.
TEST(HelixStairwayShape, OutlineSamplesEveryWholeStepOfTheAngle)
{
    struct TCase {
        const char* Deg;
        std::size_t PointsPerArc;
        double LastAngle; // degrees
    };
    static constexpr TCase kCases[] = {
        {"60", 25, 60},
        {"1", 1, 0},      // 0.4 of a step rounds down
        {"359", 145, 360}, // 143.6 steps round up
    };
    kvld::test::TProgramSeparator separator;
    for (const TCase& c : kCases) {
        auto shape = NewStair();
        ASSERT_TRUE(shape);
        kvld::test::SetInput(*shape, "Deg", c.Deg);
        // One millimetre a pixel, the base point at (4000, 0): the centre at (2000, 0).
        const std::vector<kvld::TGPointF> points = shape->SampleOutline(nullptr, {}, 4000, 0);
        ASSERT_EQ(points.size(), 2 * c.PointsPerArc) << c.Deg;
        const double last = c.LastAngle * std::numbers::pi / 180;
        EXPECT_NEAR(points.front().X, 2000 + 3200, 1e-6) << c.Deg;
        // With Deg = 1 an arc is a single point, so this is the front point again.
        EXPECT_NEAR(points[c.PointsPerArc - 1].X, 2000 + 3200 * std::cos(last), 1e-6) << c.Deg;
        EXPECT_NEAR(points[c.PointsPerArc - 1].Y, -3200 * std::sin(last), 1e-6) << c.Deg;
        EXPECT_NEAR(points[c.PointsPerArc].X, 2000 + 2000 * std::cos(last), 1e-6) << "the inner arc runs back";
        EXPECT_NEAR(points.back().X, 4000, 1e-6) << c.Deg;
        EXPECT_NEAR(points.back().Y, 0, 1e-6) << c.Deg;
    }
}
