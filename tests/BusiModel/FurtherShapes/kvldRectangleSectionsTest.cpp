/*
 * Checks the rectangular awning, wall cap, coupling beam and hidden beam by their categories,
 * results, key texts and outline expressions. Inputs are changed through the parameter list and
 * the derived values are read back afterwards. The shapes look alike but differ in rules: the
 * awning follows offsets while the wall cap ignores them, and the hidden beam gives up its slab
 * thickness once it is placed in a wall.
 */
#include "BusiModel/FurtherShapes/FurtherShapeTestSupport.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::Codes;
using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::OutlineOf;
using kvld::test::ResultOf;
using kvld::test::SteelCodes;
using kvld::test::TXY;

TEST(RectangleSections, AwningFollowsItsInsertionPoint)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleAwningParameterizeShape");
    ASSERT_TRUE(shape);
    // With the base point at the origin the corners are plain half sizes: 900/2 = 450 and 2100/2 =
    // 1050.
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetName(), "矩形");
    EXPECT_EQ(shape->GetStorageFileName(), "矩形雨篷.xml");
    EXPECT_TRUE(shape->MatchesCategory("零星构件", "雨篷"));
    EXPECT_FALSE(shape->MatchesCategory("零星构件", "压顶"));
    // 900 * 2100 = 1890000, and the perimeter is 2 * (900 + 2100) = 6000.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 1890000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 6000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "长"), 900);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "宽"), 2100);
    EXPECT_EQ(shape->GetSizeText(), "900mm X 2100mm");
    EXPECT_EQ(shape->GetSectionKeyText(), "900*2100");
    EXPECT_DOUBLE_EQ(shape->GetA(), 900);
    EXPECT_DOUBLE_EQ(shape->GetB(), 2100);
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-450, -1050}, {-450, 1050}, {450, 1050}, {450, -1050}}));
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a b *  b边为雨篷贴墙边 矩形 ");

    // A zero move leaves the expression without a tail.
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-[pm!a]/2");
    shape->ApplyOffset(10, -5);
    // Added to 10 this gives 10.00004, which rounds back to 10 at four decimals, so the tail stays
    // "-(10)".
    shape->ApplyOffset(0.00004, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-[pm!a]/2-(10)");
    // The brackets keep a negative offset readable as an expression: "-(-5)" adds 5.
    EXPECT_EQ(OutlineExpr(*shape, 3, "Y"), "[JD!Y]-[pm!b]/2-(-5)");

    // The first size has its smaller side in front, this one its larger. Together they show that
    // the key keeps a before b and does not sort by size.
    shape->GetShapeParamList()->SetParamExprByCode("a", "1200");
    shape->GetShapeParamList()->SetParamExprByCode("b", "600");
    shape->Calculate();
    EXPECT_EQ(shape->GetSectionKeyText(), "1200*600") << "the length along X first";
}

TEST(RectangleSections, WallCapIgnoresOffsets)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaRectangleWallCapParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    EXPECT_EQ(shape->GetStorageFileName(), "矩形压顶.xml");
    EXPECT_TRUE(shape->MatchesCategory("零星构件", "压顶"));
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    // From b = 300 and h = 200: 300 * 200 = 60000 and 2 * (300 + 200) = 1000.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面面积"), 60000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "断面周长"), 1000);
    EXPECT_EQ(shape->GetSizeText(), "300mm X 200mm");
    EXPECT_EQ(shape->GetSectionKeyText(), "300*200");
    EXPECT_DOUBLE_EQ(shape->GetA(), 0) << "it has no a";
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-150, -100}, {-150, 100}, {150, 100}, {150, -100}}));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RLLLLAAAADDPNNN");
    // Neither axis gets a tail. The blanks around the signs belong to the expression text, unlike
    // in the awning's.
    shape->ApplyOffset(10, 5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!b]/2");
    EXPECT_EQ(OutlineExpr(*shape, 2, "Y"), "[JD!Y] + [pm!h]/2");
}

TEST(RectangleSections, HiddenAndCouplingBeams)
{
    kvld::test::TProgramSeparator separator;
    auto coupling = NewShape("TCaRectCouplingBeamParameterizeShape");
    auto hidden = NewShape("TCaRectHiddenBeamParameterizeShape");
    ASSERT_TRUE(coupling && hidden);
    EXPECT_EQ(coupling->GetStorageFileName(), "矩形连梁.xml");
    EXPECT_EQ(hidden->GetStorageFileName(), "矩形暗梁.xml");
    EXPECT_TRUE(coupling->MatchesCategory("梁", "连梁"));
    EXPECT_TRUE(hidden->MatchesCategory("墙", "暗梁"));
    EXPECT_FALSE(hidden->MatchesCategory("梁", "连梁"));
    // Only the coupling beam has results that deduct the slab; the hidden beam lacks the reduced
    // area and the side.
    EXPECT_EQ(Codes(*coupling->GetShapeResultList()), "断面面积 断面面积(扣板) 断面周长 宽 高 侧边 ");
    EXPECT_EQ(Codes(*hidden->GetShapeResultList()), "断面面积 断面周长 宽 高 ");
    EXPECT_EQ(SteelCodes(*coupling), "全部纵筋 上部通长筋 下部通长筋 箍筋 肢数 侧面纵筋 拉筋 其它箍筋 B ");
    EXPECT_EQ(SteelCodes(*hidden), "上部通长筋 下部通长筋 箍筋 肢数 侧面纵筋 拉筋 其它箍筋 B ");
    // Both beams share these rules. The pointers are borrowed; coupling and hidden keep the shapes
    // alive.
    for (TCaListParameterizeShape* shape : {coupling.get(), hidden.get()}) {
        TCaCompSteelParam* b = shape->GetSteelParamList()->FindParamByCode("B");
        ASSERT_TRUE(b);
        EXPECT_EQ(b->GetParamExpr(), "1");
        EXPECT_EQ(b->GetParamEditType(), etReadOnlyItem);
        EXPECT_FALSE(b->GetIsChecked());
        TCaParameterizeShapeParamList& inputs = *shape->GetShapeParamList();
        EXPECT_EQ(inputs.FindParamByCode("h")->GetParamType(), ptText);
        // The slab thickness is an input that is not displayed, and the sketch notes below name
        // only b and h.
        EXPECT_EQ(inputs.FindParamByCode("板厚")->GetDispExprType(), deNotDisp);
        EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
        EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "b h 矩形 ");
    }

    // A slab of 120 takes 400 * 120 = 48000 off the area of 160000, leaving 112000, and shortens
    // the side to 400 - 120 = 280.
    coupling->GetShapeParamList()->SetParamExprByCode("板厚", "120");
    coupling->SetBasePoint(0, 0);
    EXPECT_DOUBLE_EQ(ResultOf(*coupling, "断面面积"), 160000);
    EXPECT_DOUBLE_EQ(ResultOf(*coupling, "断面面积(扣板)"), 112000);
    EXPECT_DOUBLE_EQ(ResultOf(*coupling, "侧边"), 280);
    EXPECT_EQ(coupling->GetSectionKeyText(), "400*400");
    // Width and height were both 400, so A and B could not be told apart until one of them
    // changed.
    coupling->GetShapeParamList()->SetParamExprByCode("h", "500");
    coupling->Calculate();
    EXPECT_DOUBLE_EQ(coupling->GetA(), 500) << "a girder section's A is its height";
    EXPECT_DOUBLE_EQ(coupling->GetB(), 400);

    // Both beams start with the slab thickness, as the loop above found. Placing the coupling beam
    // among the beams keeps it; placing the hidden beam in a wall removes it and leaves b and h.
    coupling->SetCategory("梁", "连梁", "");
    EXPECT_TRUE(coupling->GetShapeParamList()->FindParamByCode("板厚"));
    hidden->SetCategory("墙", "暗梁", "");
    EXPECT_EQ(Codes(*hidden->GetShapeParamList()), "b h ") << "walls have no slab";
}
