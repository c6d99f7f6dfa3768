/*
 * Checks a two-tier equipment foundation: a rectangular block with a tapering tier on top. The
 * first test compares the default results with worked values and shows that the outline depends on
 * the block alone; the second drives the upper tier to its limits, straight sides and zero height.
 * Inputs are written into the parameter list as a group, and the shape is then notified once
 * before results are read.
 */
#include "BusiModel/FurtherShapes/unCaEquipmentBaseScdpShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::TXY;

TEST(EquipmentFoundation, TwoTiersSloped)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaEquipmentBaseScdpShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "设备基础双层带坡");
    EXPECT_EQ(shape->GetStorageFileName(), "设备基础双层带坡.xml");
    // Block 1500 x 1500 x 600 = 1.35e9, plus the taper from 1200 to 900 square: 600 / 6 x (1200² +
    // 4 x 1050² + 900²) = 0.666e9.
    EXPECT_NEAR(ResultOf(*shape, "体积"), 2.016e9, 1e-3);
    // The slant height is sqrt(600² + 150²) = 618.47, as the tier draws in by (1200 - 900) / 2 =
    // 150 on a side; four trapezoids of (1200 + 900) / 2 wide stand on the block's 6000 x 600.
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 3.6e6 + 4 * 2100 * 618.46584384264908 / 2, 0.005);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "长"), 1500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), 1500);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 1200);
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
    EXPECT_EQ(shape->GetShapeParamList()->Items(0)->GetCode(), "b");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "独立基础"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()),
              std::string(5, 'R') + std::string(19, 'L') + std::string(16, 'A') + std::string(9, 'N'));
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a b a1 b1 a2 b2 h2 h1 设备基础双层带坡 ");
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-0.5*[pm!a]");

    // The outline is the block's plan whatever the tier.
    TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
    params.SetParamExprByCode("a", "2000");
    params.SetParamExprByCode("a1", "3000");
    params.SetParamExprByCode("b2", "5000");
    shape->NotifyShapeParams();
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-1000, -750}, {-1000, 750}, {1000, 750}, {1000, -750}}));

    shape->ApplyOffset(10, -5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-0.5*[pm!a]-(10)");
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-0.5*[pm!b]-(-5)");
    // The shape already holds its parameters, so declaring them again fails on the first repeated
    // code.
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { shape->InitParams(); }), "参数代号重复,无法新增!");
}

TEST(EquipmentFoundation, PrismAndFlatTierLimits)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaEquipmentBaseScdpShape");
    ASSERT_TRUE(shape);
    TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
    // A top as wide as the tier's foot, 1200, removes the slope and leaves a plain prism.
    params.SetParamExprByCode("a2", "1200");
    params.SetParamExprByCode("b2", "1200");
    shape->NotifyShapeParams();
    EXPECT_NEAR(ResultOf(*shape, "体积"), 1500.0 * 1500 * 600 + 1200.0 * 1200 * 600, 1e-3);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 2 * 3000.0 * 600 + 2 * 2400.0 * 600, 1e-6);

    params.SetParamExprByCode("a2", "900");
    params.SetParamExprByCode("b2", "900");
    params.SetParamExprByCode("h2", "0");
    shape->NotifyShapeParams();
    EXPECT_NEAR(ResultOf(*shape, "体积"), 1500.0 * 1500 * 600, 1e-3);
    // At zero height the slant height is the inset of 150, so the sloped faces flatten into the
    // ring 1200² - 900² = 630000, which still counts as side area.
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 2 * 3000.0 * 600 + 2100.0 * 300 / 2 * 2, 1e-6);
}
