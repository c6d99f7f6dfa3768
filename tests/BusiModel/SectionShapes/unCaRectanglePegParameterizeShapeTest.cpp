/*
 * Checks the pile sections, rectangular and round, and the triangular door or window section
 * against values that can be worked out by hand. Piles add a volume and a height to the usual area
 * and perimeter, and have their own categories and file names. The tests read results through
 * ResultOf and do not call Calculate themselves. Offsets are followed into the outline
 * expressions, where repeated calls must add up.
 */
#include "BusiModel/SectionShapes/unCaRectanglePegParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SectionShapes/unCaRoundPegParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaTriangleDoorParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <vector>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::ResultOf;
using kvld::test::TXY;

TEST(PileSections, RectangularPile)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectanglePegParameterizeShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "矩形");
    EXPECT_EQ(shape->GetStorageFileName(), "矩形桩.xml");
    // 400 x 400 x 800 = 1.28e8, the section area times the height result checked below.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 1.28e8);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 160000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 1600);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 800);
    EXPECT_EQ(shape->GetSizeText(), "400mm X 400mm");
    EXPECT_EQ(shape->GetSectionKeyText(), "400*400");
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
    EXPECT_TRUE(shape->MatchesCategory("桩与地基工程", "灌注桩"));
    EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RLLLLAAAADDPNNNN");
    // Four notes, one more than the plain rectangle has: the last tells the reader that h is the
    // height of the pile, which the section cannot show.
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a b 矩形 h为桩高度 ");

    const std::string before = OutlineExpr(*shape, 0, "X");
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), before);
    // The offsets add up per direction: 10 + 2.5 = 12.5 and -5 + 0 = -5.
    shape->ApplyOffset(10, -5);
    shape->ApplyOffset(2.5, 0);
    EXPECT_EQ(shape->GetOffsetX(), 12.5);
    EXPECT_EQ(shape->GetOffsetY(), -5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!a]/2-(12.5)");
    // The brackets keep a negative offset valid, since without them the text would hold two minus
    // signs in a row.
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y] - [pm!b]/2-(-5)");
    // The offset is subtracted on this side as well, where the half width is added, so the outline
    // shifts as a whole and keeps its size.
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), "[JD!X] + [pm!a]/2-(12.5)");

    auto other = NewShape("TCaRectanglePegParameterizeShape");
    other->ApplyOffset(0.1, 0);
    other->ApplyOffset(0.2, 0);
    // In doubles 0.1 + 0.2 is slightly more than 0.3, so this exact comparison holds only because
    // the sum is rounded.
    EXPECT_EQ(other->GetOffsetX(), 0.3) << "stored at four decimals";
}

TEST(PileSections, RoundPileAndTriangle)
{
    kvld::test::TProgramSeparator separator;
    auto round = NewShape("TCaRoundPegParameterizeShape");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->GetName(), "圆形");
    EXPECT_EQ(round->GetStorageFileName(), "圆形桩.xml");
    // With a diameter of 400 the area is pi x 200 x 200; times 800 it gives the volume, and pi x
    // 400 gives the perimeter.
    EXPECT_NEAR(ResultOf(*round, "断面面积"), 125663.71, 0.005);
    EXPECT_NEAR(ResultOf(*round, "体积"), 1.00531e8, 1e3);
    EXPECT_NEAR(ResultOf(*round, "断面周长"), 1256.64, 0.005);
    EXPECT_DOUBLE_EQ(ResultOf(*round, "高"), 800);
    EXPECT_EQ(round->GetShapeParamList()->Count(), 2);
    EXPECT_TRUE(round->MatchesCategory("桩与地基工程", "预制桩"));
    EXPECT_FALSE(round->MatchesCategory("柱", "框架柱")) << "the circle's categories are replaced";
    EXPECT_EQ(round->GetSizeText(), "");
    EXPECT_EQ(kvld::test::SketchNotes(*round->GetDrawingList()), "H为桩高度 D 圆形 ") << "its note, then the circle's sketch";

    auto triangle = NewShape("TCaTriangleDoorParameterizeShape");
    ASSERT_TRUE(triangle);
    triangle->SetBasePoint(0, 0);
    EXPECT_EQ(triangle->GetStorageFileName(), "三角门窗.xml");
    EXPECT_DOUBLE_EQ(ResultOf(*triangle, "断面面积"), 80000);
    // Base and height are 400, so the slanted sides are sqrt(200² + 400²) = 447.21 and the
    // perimeter is 400 + 2 x 447.21 = 1294.43.
    EXPECT_NEAR(ResultOf(*triangle, "断面周长"), 1294.43, 0.005);
    EXPECT_EQ(kvld::test::OutlineOf(*triangle), (std::vector<TXY>{{0, -200}, {-200, 200}, {200, 200}}));
    EXPECT_TRUE(triangle->MatchesCategory("门窗洞口", "连窗门"));
    EXPECT_FALSE(triangle->MatchesCategory("门窗洞口", "飘窗"));
    EXPECT_EQ(kvld::test::SketchKinds(*triangle->GetDrawingList()), "RLLLLAAAANNN");
    // Element 11 is the last of the three notes.
    EXPECT_EQ(kvld::test::SketchPoint(*triangle->GetDrawingList(), 11, 0), (TXY{63, 236}));
}
