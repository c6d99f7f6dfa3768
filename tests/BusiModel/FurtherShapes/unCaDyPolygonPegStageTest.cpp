/*
 * Builds two pile caps by class name, a pentagon with a pile at each corner and a hexagon with
 * none, and compares them with hand-worked values. Both tests put the base point at the origin, so
 * evaluated coordinates are the parameter parts alone. The offset is applied after the coordinates
 * are read, because it rewrites the point expressions that those coordinates come from.
 */
#include "BusiModel/FurtherShapes/unCaDyHexagonPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaDyPentagonPegStageParameterizeShape.h"

#include "BusiModel/FoundationShapes/PileCapTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::PilesOf;
using kvld::test::ResultOf;
using kvld::test::TXY;

TEST(DyPolygonPileCaps, PentagonCapCarriesAPileAtEachCorner)
{
    // Declared before the shape, so it is destroyed after it; the other tests keep the same order.
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyPentagonPegStageParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "等腰五边形");
    EXPECT_EQ(shape->GetStorageFileName(), "等腰五边形桩承台.xml");
    // The plan is a triangle, 1200 x 600 / 2 = 360000, plus a trapezoid, (1200 + 1000) / 2 x 800 =
    // 880000; times the height of 600 that makes 744e6.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 744e6);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 2585704.695, 0.01) << "results keep two decimals";
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
    const std::vector<TXY> corners{{0, -600}, {-600, 0}, {-500, 800}, {500, 800}, {600, 0}};
    EXPECT_EQ(OutlineOf(*shape), corners);
    EXPECT_EQ(PilesOf(*shape), corners);
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "R?????PLLLLLAAAAAAAANNNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "E D B C 等腰五边形 H为基础高度 ");

    shape->ApplyOffset(12.5, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-(12.5)");
    // A zero component is still written, as -(0), when the other component is not zero.
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-[pm!b]-(0)");
    EXPECT_EQ(kvld::test::PointExpr(*shape->GetPegPointList(), 0, "X"), "[JD!X]-(12.5)");
    EXPECT_EQ(kvld::test::PointExpr(*shape->GetPegPointList(), 0, "Y"), "[JD!Y]-[pm!b]-(0)");
    EXPECT_EQ(shape->GetPegPointList()->Count(), 5);
    kvld::test::ExpectSecondDeclarationRefused(*shape);
}

TEST(DyPolygonPileCaps, HexagonCapHasNoPiles)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyHexagonPegStageParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetStorageFileName(), "等腰六边形桩承台.xml");
    // (400 + 800) / 2 x 460 + (800 + 600) / 2 x 230 = 437000, times 600.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 262.2e6);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 1502875.407, 0.01);
    EXPECT_EQ(OutlineOf(*shape),
              (std::vector<TXY>{{-200, -460}, {-400, 0}, {-300, 230}, {300, 230}, {400, 0}, {200, -460}}));
    shape->GetDigShapeParamList()->SetParamExprByCode("垫层外扩值", "500");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 262.2e6) << "the cushion is not part of the cap";
    // The move must also work with an empty pile list.
    shape->ApplyOffset(1, 2);
    EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
    EXPECT_EQ(OutlineExpr(*shape, 5, "Y"), "[JD!Y]-[pm!d]-(2)");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "C B A D E 等腰六边形 H为基础高度 ");
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 3);
}
