/*
 * Checks the L-e column section, whose second arm leaves the first at the angle jd. Its results
 * come from their own expressions and are compared with the area and length measured on the
 * outline vertices, once with defaults, once with equal arms at a right angle and once with
 * unequal arms. The sketch test then pins the drawing order and some fixed positions.
 */
#include "BusiModel/SectionShapes/unCaLeShapedParameterizeShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineOf;
using kvld::test::PolygonArea;
using kvld::test::PolygonLength;
using kvld::test::ResultOf;
using kvld::test::TXY;

namespace {

// Code must be one the shape declares, since the parameter found is used at once.
void Set(TCaListParameterizeShape& Shape, const char* Code, const char* Expr)
{
    Shape.GetShapeParamList()->FindParamByCode(Code)->SetParamExpr(Expr);
}

} // namespace

TEST(LeShapedParameterizeShape, DefaultsMeetAtOneHundredTwentyDegrees)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLeShapedParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "L-e形");
    EXPECT_EQ(shape->GetStretchSteelExpr(), "");
    ASSERT_EQ(shape->GetSteelParamList()->Count(), 1);
    EXPECT_EQ(shape->GetStorageFileName(), "L-e形柱.xml");
    shape->SetBasePoint(0, 0);
    const std::vector<TXY> outline = OutlineOf(*shape);
    // Both arms are 200 wide and 300 long from the base point. At 120 degrees their sides meet 100
    // / tan(60) = 57.735 to either side of it on X. The area is 2 * 300 * 200 = 120000 and the
    // perimeter 4 * 300 + 2 * 200 = 1600.
    const TXY expected[] = {{57.735, -100}, {300, -100},          {300, 100},
                            {-57.735, 100}, {-236.603, -209.808}, {-63.397, -309.808}};
    ASSERT_EQ(outline.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(outline[i].first, expected[i].first, 1e-3) << i;
        EXPECT_NEAR(outline[i].second, expected[i].second, 1e-3) << i;
    }
    EXPECT_NEAR(ResultOf(*shape, "断面面积"), 120000, 1e-6);
    EXPECT_NEAR(ResultOf(*shape, "断面周长"), 1600, 1e-6);
    EXPECT_NEAR(PolygonArea(outline), 120000, 1e-3);
    EXPECT_EQ(shape->GetShapeResultList()->FindParamByCode("断面面积")->GetUnits(), "");
    // Results come after the outline points in the definition.
    EXPECT_EQ(shape->GetShapeResultList()->Count(), 2);
}

TEST(LeShapedParameterizeShape, AreaMatchesTheOutlineOnlyForSymmetricArms)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLeShapedParameterizeShape");
    Set(*shape, "C1", "80");
    Set(*shape, "C3", "80");
    Set(*shape, "C2", "120");
    Set(*shape, "C4", "120");
    Set(*shape, "jd", "90");
    std::vector<TXY> outline = OutlineOf(*shape);
    // At a right angle the outer sides are 300 + 80 = 380 long and the inner ones 300 - 120 = 180,
    // so the area is 380 * 380 - 180 * 180 = 112000 and the perimeter 4 * 380 = 1520.
    EXPECT_NEAR(ResultOf(*shape, "断面面积"), 112000, 1e-6);
    EXPECT_NEAR(ResultOf(*shape, "断面周长"), 1520, 1e-6);
    EXPECT_NEAR(PolygonArea(outline), 112000, 1e-3);
    EXPECT_NEAR(PolygonLength(outline), 1520, 1e-3);
    // A right angle: the inclined arm's end face lies across -Y.
    EXPECT_NEAR(outline[4].second, outline[5].second, 1e-6);

    auto other = NewShape("TCaLeShapedParameterizeShape");
    Set(*other, "C2", "50");
    outline = OutlineOf(*other);
    // C2 alone changes here, so the two arms no longer match. The result expression and the
    // vertices then give different areas, about 4111 apart, and both values are held fixed.
    EXPECT_NEAR(ResultOf(*other, "断面面积"), 107165.06, 0.01);
    EXPECT_NEAR(PolygonArea(outline), 111275.91, 0.01);
}

TEST(LeShapedParameterizeShape, SketchAroundItsFixedBasePoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaLeShapedParameterizeShape");
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    // After the area, four lines and the base point at index 5 come six groups of two lines, two
    // arrows and a note. Two more notes close the list, so the title has index 37.
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RLLLLPLLAANLLAANLLAANLLAANLLAANLLAANNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "C1 C2 L1 L2 C3 C4 jd L-e形 ");
    const TXY first = kvld::test::SketchPoint(sketch, 0, 0);
    EXPECT_NEAR(first.first, 95.98, 0.005);
    EXPECT_NEAR(first.second, 48.40, 0.005);
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 37, 0), (TXY{103, 228}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 37, 1), (TXY{183, 240}));
    EXPECT_EQ(kvld::test::SketchPoint(sketch, 5, 0), (TXY{120, 150}));
}
