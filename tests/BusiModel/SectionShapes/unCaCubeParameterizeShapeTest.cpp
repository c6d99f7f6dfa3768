/*
 * Tests the cuboid footing: the rows and results it starts with, its sketch, and how new sizes,
 * the cushion and an offset act on it. Sizes are changed as parameter expressions, and
 * NotifyShapeParams is called before the results are read. The outline is kept as expressions over
 * the base point and the parameters, which an offset rewrites.
 */
#include "BusiModel/SectionShapes/unCaCubeParameterizeShape.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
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

TEST(CuboidFooting, DefaultsRowsAndSketch)
{
    kvld::test::TProgramSeparator separator;
    auto created = NewShape("TCaCubeParameterizeShape", false);
    ASSERT_TRUE(created);
    std::vector<std::string> steel;
    for (int i = 0; i < created->GetSteelParamList()->Count(); ++i)
        steel.push_back(created->GetSteelParamList()->Items(i)->GetCode());
    EXPECT_EQ(steel, (std::vector<std::string>{"横向受力筋", "纵向受力筋", "短向加强筋", "顶部柱间钢筋"}));
    // The four rows exist from creation, so a second call meets its own codes and is refused with
    // the duplicate message.
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { created->InitSteelParams(); }), "参数代号重复,无法新增!");

    auto shape = NewShape("TCaCubeParameterizeShape");
    EXPECT_EQ(shape->GetName(), "长方体");
    EXPECT_EQ(shape->GetStorageFileName(), "长方体.xml");
    // All three sizes default to 400: 400 * 400 * 400 = 64e6 for the volume and 4 * 400 * 400 =
    // 640000 for the sides.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 64e6);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧面积"), 640000);
    for (const char* code : {"长", "宽", "高"})
        EXPECT_DOUBLE_EQ(ResultOf(*shape, code), 400) << code;
    double value = 0;
    EXPECT_TRUE(shape->GetWidth(value));
    EXPECT_DOUBLE_EQ(value, 400);
    EXPECT_TRUE(shape->GetHeight(value));
    EXPECT_DOUBLE_EQ(value, 400);
    EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值")->GetParamExpr(), "100");
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!a]/2");
    EXPECT_EQ(OutlineExpr(*shape, 1, "Y"), "[JD!Y] + [pm!b]/2");
    EXPECT_TRUE(shape->MatchesCategory("基础工程", "独立基础"));
    EXPECT_FALSE(shape->MatchesCategory("基础工程", "桩承台"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RRRLLLLLLAAAAAANNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a b h 长方体 ");
    EXPECT_EQ(kvld::test::SketchPoint(*shape->GetDrawingList(), 1, 0), (TXY{241, 89.14}));
    // The parameters are guarded like the steel rows: initialising a shape that already has them
    // throws.
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { shape->InitParams(); }), "参数代号重复,无法新增!");
}

TEST(CuboidFooting, SizesCushionAndOffsets)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaCubeParameterizeShape");
    ASSERT_TRUE(shape);
    shape->SetBasePoint(0, 0);
    TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
    // Three different sizes are used so that a mix-up of a, b and h would show in the results.
    params.SetParamExprByCode("a", "1000");
    params.SetParamExprByCode("b", "600");
    params.SetParamExprByCode("h", "500");
    shape->NotifyShapeParams();
    // 1000 * 600 * 500 = 300e6; the sides are 2 * (1000 + 600) * 500 = 1600000, without top and
    // bottom.
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 300e6);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "侧面积"), 1600000);
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-500, -300}, {-500, 300}, {500, 300}, {500, -300}}));
    EXPECT_EQ(shape->GetSizeText(), "1000mm X 600mm");

    shape->GetDigShapeParamList()->FindParamByCode("垫层外扩值")->SetParamExpr("300");
    shape->NotifyShapeParams();
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "体积"), 300e6) << "the cushion does not enter the block";

    // A zero offset leaves the expressions in their first form, with "/2".
    shape->ApplyOffset(0, 0);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X] - [pm!a]/2");
    // A real offset writes them in another form, with "0.5*" and the offset in brackets. Code that
    // compares these texts has to expect both forms.
    shape->ApplyOffset(10, -5);
    EXPECT_EQ(OutlineExpr(*shape, 0, "X"), "[JD!X]-0.5*[pm!a]-(10)");
    EXPECT_EQ(OutlineExpr(*shape, 0, "Y"), "[JD!Y]-0.5*[pm!b]-(-5)");
    EXPECT_EQ(OutlineExpr(*shape, 2, "X"), "[JD!X]+0.5*[pm!a]-(10)");
    // The offset is subtracted from every corner: -500 - 10 = -510 and 500 - 10 = 490 across, -300
    // + 5 = -295 and 300 + 5 = 305 upwards.
    EXPECT_EQ(OutlineOf(*shape), (std::vector<TXY>{{-510, -295}, {-510, 305}, {490, 305}, {490, -295}}));
}
