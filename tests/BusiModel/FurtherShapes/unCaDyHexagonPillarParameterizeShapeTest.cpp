#include "BusiModel/FurtherShapes/unCaDyHexagonPillarParameterizeShape.h"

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

TEST(DyHexagonPillarParameterizeShape, ThreeLinesParallelToXAroundTheBasePoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyHexagonPillarParameterizeShape");
    ASSERT_TRUE(shape);
    std::string codes;
    for (int i = 0; i < shape->GetShapeParamList()->Count(); ++i)
        codes += shape->GetShapeParamList()->Items(i)->GetCode() + "=" +
                 shape->GetShapeParamList()->Items(i)->GetParamExpr() + " ";
    EXPECT_EQ(codes, "A=200 B=400 C=300 H1=230 H2=115 ");
    // Evaluated values are held to two decimals; the outline around a base point at the origin.
    shape->SetBasePoint(0, 0);
    EXPECT_NEAR(kvld::test::ResultOf(*shape, "断面周长"), 500 + 2 * (std::hypot(100, 230) + std::hypot(50, 115)),
                0.005);
    EXPECT_NEAR(kvld::test::ResultOf(*shape, "断面周长"), 1252.396, 0.005);
    EXPECT_DOUBLE_EQ(kvld::test::ResultOf(*shape, "断面面积"), 109250);
    EXPECT_EQ(kvld::test::OutlineExpr(*shape, 0, "Y"), "[JD!Y]-[pm!h1]");
    EXPECT_EQ(kvld::test::OutlineOf(*shape),
              (std::vector<TXY>{{-100, -230}, {-200, 0}, {-150, 115}, {150, 115}, {200, 0}, {100, -230}}));
    double value = 0;
    EXPECT_FALSE(shape->GetWidth(value));
    EXPECT_EQ(value, 1.0);
}

TEST(DyHexagonPillarParameterizeShape, SketchDimensionsEveryParameter)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyHexagonPillarParameterizeShape");
    const TCaParamDrawingList& sketch = *shape->GetDrawingList();
    EXPECT_EQ(kvld::test::SketchKinds(sketch), "RP" + std::string(7, 'L') + std::string(10, 'A') + "NNNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(sketch), "C B A H1 H2 等腰六边形 ");
    EXPECT_EQ(SketchPoint(sketch, 0, 0), (TXY{121, 72}));
    EXPECT_EQ(SketchPoint(sketch, 0, 5), (TXY{161, 72}));
    EXPECT_EQ(SketchPoint(sketch, 1, 0), (TXY{141, 152}));
    // Down from C, up from A, right at the three levels from 2 right of the figure.
    EXPECT_EQ(SketchPoint(sketch, 2, 0), (TXY{91, 194}));
    EXPECT_EQ(SketchPoint(sketch, 4, 1), (TXY{121, 54}));
    EXPECT_EQ(SketchPoint(sketch, 6, 0), (TXY{203, 72}));
    EXPECT_EQ(SketchPoint(sketch, 8, 1), (TXY{219, 192}));
    // B along the middle line, A above A, H2 between the middle line and C.
    EXPECT_EQ(SketchPoint(sketch, 9, 1), (TXY{83, 152}));
    EXPECT_EQ(SketchPoint(sketch, 13, 0), (TXY{131, 62}));
    EXPECT_EQ(SketchPoint(sketch, 14, 1), (TXY{159, 62}));
    EXPECT_EQ(SketchPoint(sketch, 18, 1), (TXY{211, 190}));
    // "A" above its dimension, "H1" right of its own.
    EXPECT_LT(SketchPoint(sketch, 21, 1).second, 62);
    EXPECT_GT(SketchPoint(sketch, 22, 0).first, 211);
    const TXY from = SketchPoint(sketch, 24, 0);
    EXPECT_EQ(from.first, 101);
    EXPECT_GT(from.second, 192);
}
