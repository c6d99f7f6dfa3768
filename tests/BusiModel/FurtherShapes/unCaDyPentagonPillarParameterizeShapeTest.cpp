#include "BusiModel/FurtherShapes/unCaDyPentagonPillarParameterizeShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::SketchPoint;
using kvld::test::TXY;

TEST(DyPentagonPillarParameterizeShape, ApexMiddleLineAndEdgeAroundTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyPentagonPillarParameterizeShape");
    ASSERT_TRUE(shape);
    std::string codes;
    for (int i = 0; i < shape->GetShapeParamList()->Count(); ++i)
        codes += shape->GetShapeParamList()->Items(i)->GetCode() + "=" +
                 shape->GetShapeParamList()->Items(i)->GetParamExpr() + " ";
    EXPECT_EQ(codes, "B=300 C=400 D=450 E=600 ");
    // Evaluated values are held to two decimals; the outline around a base point at the origin.
    shape->SetBasePoint(0, 0);
    ASSERT_EQ(shape->GetShapeResultList()->Count(), 2);
    EXPECT_EQ(shape->GetShapeResultList()->Items(0)->GetCode(), "断面周长");
    EXPECT_EQ(shape->GetShapeResultList()->Items(1)->GetUnits(), "mm2");
    EXPECT_NEAR(kvld::test::ResultOf(*shape, "断面周长"), 450 + 2 * std::hypot(300, 300) + 2 * std::hypot(75, 400),
                0.005);
    EXPECT_NEAR(kvld::test::ResultOf(*shape, "断面周长"), 2112.469, 0.005);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 300000);

    // The point texts name the codes in lower case; they find the upper-case rows.
    EXPECT_EQ(kvld::test::OutlineExpr(*shape, 1, "X"), "[JD!X]-0.5*[pm!e]");
    EXPECT_EQ(kvld::test::OutlineOf(*shape),
              (std::vector<TXY>{{0, -300}, {-300, 0}, {-225, 400}, {225, 400}, {300, 0}}));

    double value = 0;
    EXPECT_FALSE(shape->GetWidth(value));
    EXPECT_EQ(value, 1.0);
    EXPECT_FALSE(shape->GetHeight(value));
    EXPECT_EQ(value, 1.0);
}

TEST(DyPentagonPillarParameterizeShape, SketchDimensionsEveryParameter)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyPentagonPillarParameterizeShape");
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RP" + std::string(5, 'L') + std::string(8, 'A') + "NNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "E D B C 等腰五边形 ");
    EXPECT_EQ(SketchPoint(sketch, 0, 0), (TXY{141, 70.5}));
    EXPECT_NEAR(SketchPoint(sketch, 0, 1).first, 76.31, 1e-2);
    EXPECT_EQ(SketchPoint(sketch, 0, 2), (TXY{101, 193.5}));
    EXPECT_NEAR(SketchPoint(sketch, 0, 4).first, 205.69, 1e-2);
    EXPECT_EQ(SketchPoint(sketch, 1, 0), (TXY{141, 117.5}));
    // Down from the ends of D, then right of the figure at the three levels.
    EXPECT_EQ(SketchPoint(sketch, 2, 0), (TXY{101, 195.5}));
    EXPECT_EQ(SketchPoint(sketch, 2, 1), (TXY{101, 211.5}));
    EXPECT_NEAR(SketchPoint(sketch, 4, 0).first, 207.69, 1e-2);
    EXPECT_EQ(SketchPoint(sketch, 4, 0).second, 70.5);
    EXPECT_EQ(SketchPoint(sketch, 6, 1).second, 193.5);
    // E's arrows lie on the middle line and end 2 short of its ends.
    EXPECT_NEAR(SketchPoint(sketch, 7, 0).first, 131, 1e-9);
    EXPECT_EQ(SketchPoint(sketch, 7, 0).second, 117.5);
    EXPECT_NEAR(SketchPoint(sketch, 7, 1).first, 78.31, 1e-2);
    // B's arrows between the apex and the middle line.
    EXPECT_EQ(SketchPoint(sketch, 11, 1).second, 72.5);
    EXPECT_EQ(SketchPoint(sketch, 12, 1).second, 115.5);
    // The title: 80 x 12 centred below the figure.
    const TXY from = SketchPoint(sketch, 19, 0);
    const TXY to = SketchPoint(sketch, 19, 1);
    EXPECT_EQ(from.first, 101);
    EXPECT_EQ(to.first - from.first, 80);
    EXPECT_EQ(to.second - from.second, 12);
    EXPECT_GT(from.second, SketchPoint(sketch, 16, 1).second) << "below the note D";
}
