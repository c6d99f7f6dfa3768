/*
 * Checks three shapes built on one hexagon, a trapezoid standing on a rectangle: a pillar section,
 * a pile cap without piles and a cap with three piles. The tests read default results and the
 * outline first, then change inputs, and finish with offsets, whose effect is read from the
 * expression text. Inputs and offsets stay in the shape, so later expectations in a test build on
 * the earlier changes.
 */
#include "BusiModel/FoundationShapes/PileCapTestSupport.h"
#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::PilesOf;
using kvld::test::PointExpr;
using kvld::test::ResultOf;
using kvld::test::SetInput;
using kvld::test::SteelCodes;
using kvld::test::TXY;
using kvld::test::kTwoDecimals;

TEST(DyzjHexagonShapes, PillarSection)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyzjHexagonPillarParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "等腰直角六边形");
    EXPECT_EQ(shape->GetStorageFileName(), "等腰直角六边形柱.xml");
    EXPECT_EQ(SteelCodes(*shape), "全部纵筋 箍筋 ");
    EXPECT_EQ(shape->GetSteelParamList()->Items(0)->GetParamEditType(), etPopuWindow);
    EXPECT_TRUE(shape->MatchesCategory("柱", "框架柱"));
    EXPECT_TRUE(shape->MatchesCategory("墙", "暗柱"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "桩承台"));
    EXPECT_NEAR(ResultOf(*shape, "断面周长"), 600 + 2 * (std::sqrt(100.0 * 100 + 230 * 230) + 115), kTwoDecimals);
    // Trapezoid (200 + 400) / 2 x 230 = 69000 plus rectangle 400 x 115 = 46000.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 115000);
    EXPECT_EQ(OutlineOf(*shape),
              (std::vector<TXY>{{-100, -230}, {-200, 0}, {-200, 115}, {200, 115}, {200, 0}, {100, -230}}));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RPLLLLLLLAAAAAAAANNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "C A H1 H2 等腰直角六边形 ");

    // With A equal to C the slanted sides stand upright, so their length falls from sqrt(100² +
    // 230²) to 230.
    SetInput(*shape, "A", "400");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 2 * 400 + 2 * (230 + 115)) << "A = C: a rectangle";
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 400 * 345);

    shape->ApplyOffset(5, -2.5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-0.5*[pm!a]-(5)");
    // The offset is appended as a subtraction with its sign kept inside the brackets, so a
    // negative value reads -(-2.5) and still parses as an expression.
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-[pm!h1]-(-2.5)");
    EXPECT_EQ(OutlineExpr(*shape, 3, "Y"), "[JD!Y]+[pm!h2]-(-2.5)");
}

TEST(DyzjHexagonShapes, PileCapSharesThePillarsOutline)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyzjHexagonPegStageParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "等腰直角六边形") << "the pillar's display name";
    EXPECT_EQ(shape->GetStorageFileName(), "等腰直角六边形桩承台.xml") << "but a file of its own";
    EXPECT_EQ(SteelCodes(*shape), "横向受力筋 纵向受力筋 侧面受力筋 ");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
    EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱"));
    // (400 + 800) / 2 x 460 + 800 x 230 = 460000, times the height of 600.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 276000000);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), (1200 + 2 * (std::sqrt(200.0 * 200 + 460 * 460) + 230)) * 600, kTwoDecimals);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 1597916.9, 0.05);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
    EXPECT_EQ(OutlineOf(*shape),
              (std::vector<TXY>{{-200, -460}, {-400, 0}, {-400, 230}, {400, 230}, {400, 0}, {200, -460}}));
    EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
    ASSERT_EQ(shape->GetDigShapeParamList()->Count(), 1);
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "C A D E 等腰直角六边形 H为基础高度 ");

    // A zero height is accepted as input: volume and side area both become 0 because both are the
    // plan figure times H.
    SetInput(*shape, "H", "0");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 0);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧面积"), 0);
    shape->ApplyOffset(10, 0);
    // Repeated offsets add up in a single term: 10 and 10 end as -(20), not as two terms in a row.
    shape->ApplyOffset(10, 0);
    EXPECT_EQ(OutlineExpr(*shape, 5, "X"), "[JD!X]+0.5*[pm!a]-(20)");
    EXPECT_EQ(OutlineExpr(*shape, 5, "Y"), "[JD!Y]-[pm!d]-(0)");
    kvld::test::ExpectSecondDeclarationRefused(*shape);
}

// In this cap the pile positions come from the inputs, and the outline lies a margin outside them:
// the pile at (-525, 300) and a margin of 300 give the corner (-825, 600).
TEST(DyzjHexagonShapes, ThreePileCapIsDimensionedFromItsPiles)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaDyzjHexagonThreePegStageParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "等腰直角六边形(三桩)");
    EXPECT_EQ(shape->GetStorageFileName(), "等腰直角六边形三桩桩承台.xml");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "桩承台"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "设备基础"));
    // (600 + 1650) / 2 x 900 + 1650 x 600 = 2002500, times 600.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 1201500000);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 2 * (1725 + std::sqrt(900.0 * 900 + 525 * 525)) * 600, kTwoDecimals);
    EXPECT_NEAR(ResultOf(*shape, "侧面积"), 3320320.0, 0.05);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
    EXPECT_EQ(OutlineOf(*shape),
              (std::vector<TXY>{{-300, -900}, {-825, 0}, {-825, 600}, {825, 600}, {825, 0}, {300, -900}}));
    EXPECT_EQ(PilesOf(*shape), (std::vector<TXY>{{0, -600}, {-525, 300}, {525, 300}}));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()).substr(0, 7), "R???PNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()),
              "等腰直角六边形(三桩) h为基础高度 a a b b b c d e e d ");

    SetInput(*shape, "a", "400");
    // The corner moves out by 100 in X through a, but by 200 in Y, since b and d both grow from
    // 300 to 400.
    EXPECT_EQ(OutlineOf(*shape)[2], (TXY{-925, 800})) << "b and d follow a";
    SetInput(*shape, "b", "200");
    // Once b has been given a literal it no longer tracks a, so restoring a must leave the pile's
    // Y at 200.
    SetInput(*shape, "a", "300");
    EXPECT_EQ(PilesOf(*shape)[1], (TXY{-525, 200})) << "b holds its own number now";

    shape->ApplyOffset(100, 0);
    EXPECT_EQ(PointExpr(*shape->GetPegPointList(), 0, "X"), "[JD!X]-(100)");
    EXPECT_EQ(PointExpr(*shape->GetPegPointList(), 0, "Y"), "[JD!Y]-[pm!c]-(0)");
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-[pm!a]-(100)");
    // The offset is subtracted, so a positive 100 moves the pile to -100; piles and outline must
    // shift together.
    EXPECT_EQ(PilesOf(*shape)[0], (TXY{-100, -600}));
    kvld::test::ExpectSecondDeclarationRefused(*shape);
}
