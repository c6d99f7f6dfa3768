/*
 * Checks two pile cap shapes, a triangle and a circle, made by class name and driven through their
 * inputs, results and sketch. Each test compares names, categories and the results for the default
 * sizes, then moves the origin with ApplyOffset and looks at the effect. The triangle shows that
 * effect in the formula text of its outline points; the circle has no outline points, so its
 * bounds are read instead.
 */
#include "BusiModel/FurtherShapes/unCaRoundPegStageParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaTrianglePegStageParameterizeShape.h"

#include "BusiModel/FoundationShapes/PileCapTestSupport.h"
#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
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
using kvld::test::ResultOf;
using kvld::test::SteelCodes;
using kvld::test::TXY;

TEST(PolygonPileCaps, TriangleCap)
{
    kvld::test::TProgramSeparator separator;
    // Passing false leaves InitNewShape to the test, so the steel rows can be seen before it runs.
    // InitNewShape must still work after the refused InitSteelParams call.
    auto shape = NewShape("TCaTrianglePegStageParameterizeShape", false);
    ASSERT_TRUE(shape);
    EXPECT_EQ(SteelCodes(*shape), "横向受力筋 纵向受力筋 侧面受力筋 ") << "as soon as it is made";
    EXPECT_THROW(shape->InitSteelParams(), kvld::Exception);
    shape->InitNewShape();
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "三角形");
    EXPECT_EQ(shape->GetStorageFileName(), "三角形桩承台.xml");
    // The figures fit a base and a depth of 800 with a height of 600: 800 * 800 / 2 * 600 =
    // 1.92e8, and (800 + 2 * 894.43) * 600 = 1.553313e6 for the sides.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 1.92e8);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 1.553313e6, 1);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{0, -400}, {-400, 400}, {400, 400}}));
    EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "桩承台"));
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "独立基础"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RPLLLLAAAANNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "B C 三角形 H为基础高度 ");

    shape->GetDigShapeParamList()->SetParamExprByCode("垫层外扩值", "300");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 1.92e8) << "the cushion is not part of the cap";

    // Offsets add up and are subtracted as one trailing term. A zero offset writes no term; 12.5
    // followed by -2.5 gives -(10), and 0 followed by 3 gives -(3).
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]");
    shape->ApplyOffset(12.5, 0);
    shape->ApplyOffset(-2.5, 3);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-(10)");
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-[pm!C]/2-(3)");
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), "[JD!X]+[pm!B]/2-(10)");
    kvld::test::ExpectSecondDeclarationRefused(*shape);
}

TEST(PolygonPileCaps, RoundCap)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRoundPegStageParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "圆形");
    EXPECT_EQ(shape->GetStorageFileName(), "圆形桩承台.xml");
    // A diameter of 800 and a height of 600: pi * 400 * 400 * 600 = 3.015929e8, and pi * 800 * 600
    // = 1.507964e6.
    EXPECT_NEAR(ResultOf(*shape, "体积"), 3.015929e8, 100);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 1.507964e6, 1);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 2) << "the circle's own rows do not apply";
    EXPECT_EQ(shape->GetShapeResultList()->Count(), 3);
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 0);
    EXPECT_EQ(SteelCodes(*shape), "横向受力筋 纵向受力筋 侧面受力筋 ");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
    EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱")) << "the circle's pillar categories do not apply";
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "?LLAADDPNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "D 圆形 H为基础高度 ");

    TCaShapeBounds bounds;
    shape->SetBasePoint(150, 150);
    // The radius of 400 about the base point gives 150 - 400 = -250 and 150 + 400 = 550. An X
    // offset of 10 then lowers both X limits by 10, with no Calculate call in between.
    shape->GetOutlineBounds(bounds);
    EXPECT_EQ(bounds.MinX, -250);
    EXPECT_EQ(bounds.MinY, -250);
    EXPECT_EQ(bounds.MaxX, 550);
    EXPECT_EQ(bounds.MaxY, 550);
    shape->ApplyOffset(10, 0);
    shape->GetOutlineBounds(bounds);
    EXPECT_EQ(bounds.MinX, -260);
    EXPECT_EQ(bounds.MaxX, 540);
}
