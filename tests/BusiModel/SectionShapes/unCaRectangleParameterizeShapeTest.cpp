/*
 * Pins down the numbers, expressions and sketches of the rectangular and round section shapes.
 * Inputs such as b and h feed outline and result expressions; Calculate evaluates these, and the
 * tests then compare points, area, perimeter and texts. The sketch is a separate list of drawing
 * elements in picture coordinates, checked by a string with one letter per element, so a position
 * in that string is also the index for GetDrawing.
 */
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"

#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<double, double>> Outline(TCaListParameterizeShape& Shape)
{
    return kvld::test::OutlineOf(Shape);
}

// Gives the text of the expression, not its value, so it can be used without a Calculate
// beforehand.
std::string PointExpr(TCaListParameterizeShape& Shape, int Index, std::string_view Code)
{
    return kvld::test::OutlineExpr(Shape, Index, Code);
}

} // namespace

TEST(RectangleParameterizeShape, EvaluatesItsOutlineAroundTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "矩形");
    EXPECT_EQ(shape->GetStretchSteelExpr(), "A10@100");
    EXPECT_EQ(shape->Calculate(), 0);
    EXPECT_TRUE(shape->IsCalculated());
    // The base point is at 150 both ways and the sides are 400, so the edges lie at 150 - 200 =
    // -50 and 150 + 200 = 350. The comparison is also strict about the order of the corners.
    EXPECT_EQ(Outline(*shape),
              (std::vector<std::pair<double, double>>{{-50, -50}, {-50, 350}, {350, 350}, {350, -50}}));
    TCaParameterizeShapeParamList& results = *shape->GetShapeResultList();
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("断面面积"), 160000);
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("断面周长"), 1600);
    double width = 0;
    EXPECT_TRUE(shape->GetWidth(width));
    EXPECT_DOUBLE_EQ(width, 400);
    double doorWidth = 0;
    // A failed query still writes to its output: the 0 set above becomes 1.0. Callers have to look
    // at the returned flag, not at the value.
    EXPECT_FALSE(shape->GetDoorWidth(doorWidth));
    EXPECT_EQ(doorWidth, 1.0);
    EXPECT_EQ(shape->GetSizeText(), "400mm X 400mm");
    EXPECT_EQ(shape->GetSectionKeyText(), "400*400");
    EXPECT_EQ(shape->GetStorageFileName(), "矩形柱.xml");
    EXPECT_TRUE(shape->MatchesCategory("墙", "暗柱"));
    EXPECT_FALSE(shape->MatchesCategory("墙", "砖墙"));
}

TEST(RectangleParameterizeShape, OffsetsAccumulateIntoTheOutlineExpressions)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    const std::string before = PointExpr(*shape, 0, "X");
    // A zero offset on an untouched shape must not add a "-(0)" term, so the expression stays
    // exactly as it was.
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(PointExpr(*shape, 0, "X"), before);
    shape->ApplyOffset(10, 0);
    EXPECT_EQ(PointExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2-(10)");
    // The second call replaces the term by the sum, 10 + 10 = 20, instead of appending another
    // "-(10)".
    shape->ApplyOffset(10, 0);
    EXPECT_EQ(shape->GetOffsetX(), 20);
    EXPECT_EQ(PointExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2-(20)");
    // Once one direction has moved, the other gets its term too, here with 0.
    EXPECT_EQ(PointExpr(*shape, 0, "Y"), "[JD!Y] - [pm!h]/2-(0)");
    // The base point becomes insertion point plus offset, 0 + 20 = 20. The outline expression
    // takes the offset off again, so its left edge is 20 - 200 - 20 = -200.
    shape->SetInsertPoint(0, 0);
    EXPECT_EQ(shape->GetBasePointX(), 20);
    shape->Calculate();
    // The outline stays where the insertion point puts it.
    EXPECT_EQ(Outline(*shape).front(), (std::pair<double, double>{-200, -200}));
}

TEST(RectangleParameterizeShape, StartHeightComesFromInputHOnlyForTheRectangle)
{
    kvld::test::TProgramSeparator separator;
    auto rectangle = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(rectangle);
    rectangle->GetShapeParamList()->SetParamExprByCode("h", "500");
    // The height result is set to a different number on purpose, so that 500 below can only have
    // come from the input h.
    rectangle->GetShapeResultList()->SetParamExprByCode("高", "123");
    rectangle->Calculate();
    double value = 0;
    std::string units;
    EXPECT_EQ(rectangle->GetVariableValue("起点高", value, units), 1);
    EXPECT_EQ(value, 500);
    // 150 is the X of the base point, the same value the outline is built around.
    EXPECT_EQ(rectangle->GetVariableValue("x", value, units), 1);
    EXPECT_EQ(value, 150);
    // The return value is 1 for a known name and 0 for an unknown one. The variable value is
    // shared by these calls, so it tells nothing after a 0.
    EXPECT_EQ(rectangle->GetVariableValue("无此参数", value, units), 0);

    auto lc = kvld::test::NewShape("TCaLcFormParameterizeShape");
    ASSERT_TRUE(lc);
    lc->Calculate();
    // Not a rectangle and without a height result: unknown.
    EXPECT_EQ(lc->GetVariableValue("起点高", value, units), 0);
    EXPECT_DOUBLE_EQ(lc->GetShapeResultList()->GetParamFloatByCode("断面面积"), 330000);
    EXPECT_DOUBLE_EQ(lc->GetShapeResultList()->GetParamFloatByCode("断面周长"), 2800);
}

TEST(RectangleParameterizeShape, ACyclicReferenceEndsInAParameterError)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    // Each input now needs the other, so plain evaluation would go round without end.
    shape->GetShapeParamList()->SetParamExprByCode("b", "[pm!h]+1");
    shape->GetShapeParamList()->SetParamExprByCode("h", "[pm!b]+1");
    // Calculate still returns 0; the failure is recorded on the parameters themselves.
    EXPECT_EQ(shape->Calculate(), 0);
    TCaParameterizeShapeParamList& inputs = *shape->GetShapeParamList();
    // Either parameter may carry the error, so the test does not depend on which one is evaluated
    // first.
    EXPECT_TRUE(inputs.FindParamByCode("b")->GetErrorCode() != 0 || inputs.FindParamByCode("h")->GetErrorCode() != 0);
}

TEST(RectangleParameterizeShape, SketchesTheSquareWithItsTwoDimensions)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    // The square, lines and arrows of the width, then of the height, both
    // centre lines, the centre point, the notes and the name.
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLAALLAADDPNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "b h 矩形 ");
    // The square is 160 wide, centred in the 300 x 300 picture.
    const TCaPointList* square = sketch.GetDrawing(0)->GetPointList();
    ASSERT_EQ(square->GetCount(), 4);
    // Points 0 and 2 are opposite corners: 150 - 80 = 70 and 150 + 80 = 230.
    EXPECT_EQ(square->GetPoint(0)->GetX(), 70);
    EXPECT_EQ(square->GetPoint(2)->GetY(), 230);
    const TCaPointList* centre = sketch.GetDrawing(11)->GetPointList();
    EXPECT_EQ(centre->GetPoint(0)->GetX(), 150);
    EXPECT_EQ(centre->GetPoint(0)->GetY(), 150);
    // The width's lines stand above the square, the height's on its right.
    EXPECT_LT(sketch.GetDrawing(1)->GetPointList()->GetPoint(0)->GetY(), 70);
    EXPECT_GT(sketch.GetDrawing(5)->GetPointList()->GetPoint(0)->GetX(), 230);

    // The notes are what a click on the picture opens.
    TCaParameterizeShapeParam* param = nullptr;
    const TCaPointList* note = sketch.GetDrawing(12)->GetPointList();
    // The two points of a note are opposite corners of its box, so their mean lies well inside the
    // area that reacts to a click.
    const int x = static_cast<int>((note->GetPoint(0)->GetX() + note->GetPoint(1)->GetX()) / 2);
    const int y = static_cast<int>((note->GetPoint(0)->GetY() + note->GetPoint(1)->GetY()) / 2);
    ASSERT_NE(shape->FindParamAtDrawing(0, 0, x, y, param), nullptr);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->GetCode(), "b");
}

TEST(RectangleParameterizeShape, TheRectangularSectionShapesSketchTheirOwnSizes)
{
    kvld::test::TProgramSeparator separator;
    // Top is the Y of the first corner of the outline. For the window it is 150 less half the
    // height, 150 - 55.62 = 94.38, which is irrational and so compared with a tolerance.
    const struct {
        const char* Class;
        const char* Notes;
        const char* Kinds;
        double Top;
    } cases[] = {
        {"TCaRectangleBaseParameterizeShape", "a b 矩形 ", "RLLAALLAADDPNNN", 70},
        {"TCaRectangleAntiWaterParameterizeShape", "b h 矩形 ", "RLLAALLAADDPNNN", 70},
        // 180 wide and 180 x 0.618... high, without centre lines or point.
        {"TCaRectangleWindowParameterizeShape", "b h 矩形 ", "RLLAALLAANNN", 150 - 45 * (std::sqrt(5.0) - 1)},
    };
    // The class name is added to the checks because a failure inside the loop would not show which
    // case it belongs to.
    for (const auto& c : cases) {
        auto shape = kvld::test::NewShape(c.Class);
        ASSERT_TRUE(shape) << c.Class;
        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        EXPECT_EQ(kvld::test::SketchKinds(sketch), c.Kinds) << c.Class;
        EXPECT_EQ(kvld::test::SketchNotes(sketch), c.Notes) << c.Class;
        EXPECT_NEAR(sketch.GetDrawing(0)->GetPointList()->GetPoint(0)->GetY(), c.Top, 1e-9) << c.Class;
    }
}

TEST(RoundParameterizeShape, SketchesTheCircleWithItsDiameterAndName)
{
    kvld::test::TProgramSeparator separator;
    for (const char* name : {"TCaRoundParameterizeShape", "TCaRoundHoleParameterizeShape"}) {
        auto shape = kvld::test::NewShape(name);
        ASSERT_TRUE(shape) << name;
        const TCaParamDrawingList& sketch = *shape->GetDrawingList();
        // Stops before element 0 is read and before the first letter is cut off, both of which
        // need a sketch that is not empty.
        ASSERT_GT(sketch.Count(), 0) << name;
        // The circle is identified by its class name, and its letter is then dropped from the
        // string. Indices into the sketch still count it: lines at 1 and 2, arrows at 3 and 4, the
        // point at 7.
        EXPECT_EQ(sketch.GetDrawing(0)->ClassInfo().FName, std::string("TCaParamDrawingRound")) << name;
        // After the circle: two extension lines, two arrows, the centre lines,
        // the centre point, then the notes.
        std::string rest = kvld::test::SketchKinds(sketch).substr(1);
        EXPECT_EQ(rest, "LLAADDPNN") << name;
        EXPECT_EQ(kvld::test::SketchNotes(sketch), "D 圆形 ") << name;
        const TCaPointList* centre = sketch.GetDrawing(0)->GetPointList();
        // The circle's point list holds just its centre; the radius of 100 shows up through the
        // extension lines checked below.
        ASSERT_EQ(centre->GetCount(), 1);
        const TCaPointList* point = sketch.GetDrawing(7)->GetPointList();
        EXPECT_EQ(point->GetPoint(0)->GetX(), centre->GetPoint(0)->GetX()) << "the point marks the centre";
        EXPECT_EQ(point->GetPoint(0)->GetY(), centre->GetPoint(0)->GetY());
        // The dimension runs on the right of the 200-wide circle, over its height.
        const TCaPointList* arrow = sketch.GetDrawing(3)->GetPointList();
        EXPECT_GT(arrow->GetPoint(0)->GetX(), centre->GetPoint(0)->GetX() + 100);
        EXPECT_NEAR(sketch.GetDrawing(1)->GetPointList()->GetPoint(0)->GetY(), centre->GetPoint(0)->GetY() - 100, 1e-9);
        EXPECT_NEAR(sketch.GetDrawing(2)->GetPointList()->GetPoint(0)->GetY(), centre->GetPoint(0)->GetY() + 100, 1e-9);
    }
}
