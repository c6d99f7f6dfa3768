/*
 * Builds custom outlines point by point and checks what the shape derives from them: expressions,
 * measures, saved data, file names and hit tests. A shape starts in the drawing state, where its
 * raw vertices can be measured, searched and edited. FinishOutline turns those vertices into
 * outline expressions about a base point, and Calculate then fills the result list. The order
 * matters: a shape still being drawn has vertices but an outline list of 0 points.
 */
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ElementHolder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using kvld::test::NewShape;
using kvld::test::TElementHolder;

namespace {

// Adds the points in the order given and leaves the outline open, so a test sees the raw vertices
// until it calls FinishOutline itself. An empty list gives a shape without vertices, which is
// enough for the scale test.
std::unique_ptr<TCaCustomParameterizeShape> Drawn(std::initializer_list<std::pair<double, double>> Points)
{
    auto shape = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    for (const auto& [x, y] : Points)
        shape->AddOutlinePoint(x, y);
    return shape;
}

std::string PointExpr(TCaListParameterizeShape& Shape, int Index, std::string_view Code)
{
    std::string text;
    Shape.GetOutlinePointList()->Items(Index)->GetParamExprByCode(Code, text);
    return text;
}

} // namespace

TEST(CustomParameterizeShape, AFinishedSquareBecomesExpressionsAndFixedResults)
{
    kvld::test::TProgramSeparator separator;
    auto shape = Drawn({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    ASSERT_TRUE(shape);
    EXPECT_TRUE(shape->IsDrawing());
    shape->FinishOutline();
    EXPECT_FALSE(shape->IsDrawing());
    // The base point is the centre of the square, (0 + 400) / 2 = 200 on each axis. The
    // expressions below are offsets from it: vertex 0 has X 0 - 200 = -200 and vertex 1 has X 400
    // - 200 = 200.
    EXPECT_EQ(shape->GetBasePointX(), 200);
    EXPECT_EQ(shape->GetBasePointY(), 200);
    ASSERT_EQ(shape->GetOutlinePointList()->Count(), 4);
    // The texts are compared character by character, blanks included: a positive X offset has a
    // blank after its plus sign, a positive Y offset has none.
    EXPECT_EQ(PointExpr(*shape, 0, "X"), "[JD!X] -200");
    EXPECT_EQ(PointExpr(*shape, 1, "X"), "[JD!X] + 200");
    EXPECT_EQ(PointExpr(*shape, 2, "Y"), "[JD!Y] +200");
    shape->Calculate();
    TCaParameterizeShapeParamList& results = *shape->GetShapeResultList();
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("断面面积"), 160000);
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("断面周长"), 1600);
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("宽"), 400);
    EXPECT_DOUBLE_EQ(results.GetParamFloatByCode("高"), 400);
    // Not a rectangle: the start height is the height result.
    double value = 0;
    std::string units;
    EXPECT_EQ(shape->GetVariableValue("起点高", value, units), 1);
    EXPECT_EQ(value, 400);
    EXPECT_EQ(shape->GetBaseCross()->GetPointList()->GetCount(), 1);
}

TEST(CustomParameterizeShape, MeasuresItsVertices)
{
    auto two = Drawn({{0, 0}, {3, 4}});
    // Two vertices make one stretch that is counted once: sqrt(3 * 3 + 4 * 4) = 5, not 10 for the
    // way there and back.
    EXPECT_EQ(two->GetPerimeter(), 5);
    EXPECT_EQ(two->GetArea(), 0);
    auto below = Drawn({{0, -100}, {50, -300}, {100, -100}});
    // This triangle lies wholly below 0, so the height must come from the real extremes: -100 -
    // (-300) = 200. An upper bound that started at 0 would give 300.
    EXPECT_EQ(below->GetHeightY(), 200);
    EXPECT_EQ(below->GetWidthX(), 100);
    // Fewer than 3 vertices finish nothing.
    two->FinishOutline();
    EXPECT_TRUE(two->IsDrawing());
    EXPECT_EQ(two->GetOutlinePointList()->Count(), 0);
}

TEST(CustomParameterizeShape, AScaleSetOnOneAxisServesBoth)
{
    auto shape = Drawn({});
    EXPECT_EQ(shape->GetHorzScale(), 1.0);
    shape->SetVertScale(2.5);
    // Until the horizontal scale is set it reads as the vertical one. Once both are set they are
    // independent, so the 4 below leaves the 2.5 alone.
    EXPECT_EQ(shape->GetHorzScale(), 2.5);
    shape->SetHorzScale(4);
    EXPECT_EQ(shape->GetHorzScale(), 4);
    EXPECT_EQ(shape->GetVertScale(), 2.5);
}

TEST(CustomParameterizeShape, ReadsTheGridAndFindsItsOutlineAgain)
{
    kvld::test::TProgramSeparator separator;
    auto source = Drawn({{0, 0}, {400, 0}, {400, 400}});
    source->FinishOutline();
    source->SetGrid(800, 50, 600, 25);
    auto copy = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    TElementHolder holder(*copy, "PS");
    std::string error;
    ASSERT_TRUE(holder.Read(kvld::test::Written(*source), &error)) << error;
    EXPECT_EQ(copy->GetGridWidth(), 800);
    EXPECT_EQ(copy->GetHorzInterval(), 50);
    EXPECT_EQ(copy->GetGridHeight(), 600);
    EXPECT_EQ(copy->GetVertInterval(), 25);
    EXPECT_EQ(copy->GetVertexCount(), 3);

    auto old = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
    TElementHolder oldHolder(*old, "PS");
    // SCALE carries just HI here, so that interval reads 50 while the grid size reads 10 high and
    // 1000 wide.
    ASSERT_TRUE(oldHolder.Read(R"(<PS NM="自定义" PT="1" BPX="0" BPY="0"><SCALE HI="50"/></PS>)"));
    EXPECT_EQ(old->GetGridHeight(), 10);
    EXPECT_EQ(old->GetGridWidth(), 1000);
    EXPECT_EQ(old->GetHorzInterval(), 50);
}

TEST(CustomParameterizeShape, FileNamesStayInsideTheShapeFolder)
{
    // The file name is the shape name, the category and the extension in a row. The category is
    // added even when the name already ends in it, which gives the doubled 柱. A name with a path
    // separator gives an empty file name.
    const std::pair<const char*, const char*> cases[] = {
        {"异形柱", "异形柱柱.xml"}, {"../异形柱", ""}, {"a\\b", ""}, {"a/b", ""}};
    for (const auto& [name, expected] : cases) {
        auto shape = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
        TElementHolder holder(*shape, "PS");
        ASSERT_TRUE(holder.Read(std::string(R"(<PS NM=")") + name + R"(" PT="1" BPX="0" BPY="0"/>)"));
        shape->SetCategoryValue("柱", "");
        EXPECT_EQ(shape->GetStorageFileName(), expected) << name;
    }
    // Names typed in the editor: a drive or stream separator and control
    // characters make no file name either.
    for (const char* name : {"C:异形柱", "a:b", "a\tb", "a\nb", "a\x7f", "..", "a/../b"}) {
        auto shape = NewShape<TCaCustomParameterizeShape>("TCaCustomParameterizeShape", false);
        shape->SetCategoryValue("柱", "");
        shape->SetShapeName(name);
        EXPECT_EQ(shape->GetStorageFileName(), "") << name;
    }
}

TEST(CustomParameterizeShape, LabelsEdgesWithTwoDecimalsOnlyWhenNeeded)
{
    // The length is sqrt(7.5 * 7.5 + 10 * 10) = 12.5 and prints as 12.50, while a whole 12 prints
    // bare. The X and Y parts are distances without a sign, so -12 shows as 12.
    EXPECT_EQ(TCaCustomParameterizeShape::EdgeLabelText({0, 0}, {7.5, 10}), "12.50  (X: 7.5 Y: 10)");
    EXPECT_EQ(TCaCustomParameterizeShape::EdgeLabelText({0, 0}, {0, -12}), "12  (X: 0 Y: 12)");
}

TEST(CustomParameterizeShape, FindsEdgesWithinSixteenPixels)
{
    auto shape = Drawn({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    // At scale 2 only edges closer than 8 count; edge 4 closes the polygon.
    EXPECT_EQ(shape->FindEdgeAt(50, 7.9, 2), 1);
    EXPECT_EQ(shape->FindEdgeAt(50, 8, 2), -1);
    // Edges count from 1, vertices from 0, and -1 means no hit for both. The point lies 3 away
    // from the edge that runs from (0, 100) back to (0, 0).
    EXPECT_EQ(shape->FindEdgeAt(3, 50, 2), 4);
    // One unit off vertex (100, 0) on both axes still hits at a tolerance of 1; two units off on X
    // does not.
    EXPECT_EQ(shape->FindVertexAt(99, 1, 1), 1);
    EXPECT_EQ(shape->FindVertexAt(98, 1, 1), -1);
    // The new vertex takes index 1 and moves the later ones up, so deleting index 1 afterwards
    // removes this same vertex.
    shape->InsertOutlinePoint(1, 50, -10);
    EXPECT_EQ(shape->GetVertexCount(), 5);
    EXPECT_EQ(shape->FindVertexAt(50, -10, 0), 1);
    shape->DeleteOutlinePoint(1);
    EXPECT_EQ(shape->GetVertexCount(), 4);
}
