/*
 * Follows the wall shape through its two stages: construction brings the three wall bar
 * parameters, and InitNewShape then adds the wall thickness. The shape has no inputs, results,
 * outline or sketch of its own, so the test also makes sure that those lists stay empty and that
 * drawing the example still succeeds.
 */
#include "BusiModel/SectionShapes/unCaWallCompParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

TEST(WallCompParameterizeShape, CarriesTheWallThicknessAndTheWallBars)
{
    kvld::test::TProgramSeparator separator;
    // With false the shape comes without InitNewShape having run, so the state after construction
    // can be checked first.
    auto shape = kvld::test::NewShape("TCaWallCompParameterizeShape", false);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "墙钢筋");
    EXPECT_EQ(shape->GetTypeName(), "系统");
    TCaCompSteelParamList& steel = *shape->GetSteelParamList();
    ASSERT_EQ(steel.Count(), 3);
    const char* codes[] = {"垂直分布钢筋", "水平分布钢筋", "墙身拉筋"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steel.Items(i)->GetCode(), codes[i]);
        EXPECT_EQ(steel.Items(i)->GetGroup(), "钢筋属性");
        EXPECT_EQ(steel.Items(i)->GetParamType(), ptText);
        EXPECT_EQ(steel.Items(i)->GetParamEditType(), etEditBox);
        // The bars start out empty; no default text is supplied.
        EXPECT_EQ(steel.Items(i)->GetParamExpr(), "");
    }
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);

    shape->InitNewShape();
    ASSERT_EQ(shape->GetDigShapeParamList()->Count(), 1);
    EXPECT_EQ(shape->GetDigShapeParamList()->Items(0)->GetCode(), "墙体厚度");
    EXPECT_EQ(shape->GetDigShapeParamList()->Items(0)->GetParamExpr(), "250");
    EXPECT_EQ(shape->GetDigShapeParamList()->Items(0)->GetUnits(), "mm");
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 0);
    EXPECT_EQ(shape->GetShapeResultList()->Count(), 0);
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 0);
    EXPECT_EQ(shape->GetDrawingList()->Count(), 0);
    // The file is named after the wall category, not after the shape's name 墙钢筋.
    EXPECT_EQ(shape->GetStorageFileName(), "砼墙.xml");
    EXPECT_TRUE(shape->MatchesCategory("墙", "砼墙"));
    EXPECT_FALSE(shape->MatchesCategory("墙", "砖墙"));

    kvld::TBitmap32 picture(300, 300);
    // A known white background makes any mark at the centre detectable.
    picture.Clear(0xFFFFFFFF);
    // Having nothing to draw still counts as success.
    EXPECT_TRUE(shape->DrawExample(picture));
    EXPECT_EQ(picture.PixelS(150, 150), 0xFFFFFFFFu) << "no sketch";
}
