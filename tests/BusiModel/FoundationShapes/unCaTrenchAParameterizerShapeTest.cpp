#include "BusiModel/FoundationShapes/unCaTrenchAParameterizerShape.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

using kvld::test::NewShape;
using kvld::test::ResultOf;

TEST(TrenchSection, DefaultsAndSketch)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaTrenchAParameterizerShape");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->GetName(), "地沟-A");
    EXPECT_EQ(shape->GetStorageFileName(), "地沟-A.xml");
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "沟底宽度"), 1200);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "沟底厚度"), 100);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "沟壁高度"), 1000);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "盖板宽度"), 900);
    EXPECT_EQ(shape->GetShapeParamList()->Count(), 9);
    EXPECT_EQ(shape->GetShapeResultList()->Count(), 7);
    EXPECT_EQ(shape->GetOutlinePointList()->Count(), 0);
    EXPECT_EQ(shape->GetSteelParamList()->Count(), 0);
    EXPECT_EQ(shape->GetDigShapeParamList()->Count(), 0);
    double value = 0;
    EXPECT_FALSE(shape->GetWidth(value));
    EXPECT_EQ(value, 1.0);
    EXPECT_FALSE(shape->GetHeight(value));
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(shape->MatchesCategory("零星构件", "地沟"));
    EXPECT_FALSE(shape->MatchesCategory("零星构件", "散水"));
    EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RRRRLLLLLLLLLLLLAAAAAANNNNNNNNN");
    EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "s1 t1 b1 b2 b3 b4 h1 h2 h3 ") << "no title";
    EXPECT_EQ(kvld::test::SketchPoint(*shape->GetDrawingList(), 10, 0), (kvld::test::TXY{242, 60}));
    EXPECT_EQ(kvld::test::SketchPoint(*shape->GetDrawingList(), 11, 1), (kvld::test::TXY{258, 80}));

    shape->ApplyOffset(10, 10);
    EXPECT_EQ(shape->GetOffsetX(), 0) << "a section along a path keeps no offset";
    EXPECT_EQ(shape->GetOffsetY(), 0);
    EXPECT_EQ(kvld::test::ErrorText<kvld::Exception>([&] { shape->InitParams(); }), "参数代号重复,无法新增!");
}

TEST(TrenchSection, AgainstAWallDropsTheLeftProjection)
{
    kvld::test::TProgramSeparator separator;
    auto shape = NewShape("TCaTrenchAParameterizerShape");
    ASSERT_TRUE(shape);
    ApplyTrenchAgainstWall(shape.get());
    ApplyTrenchAgainstWall(shape.get());
    shape->NotifyShapeParams();
    EXPECT_DOUBLE_EQ(shape->GetShapeParamList()->GetParamFloatByCode("b3"), 0);
    EXPECT_DOUBLE_EQ(shape->GetShapeParamList()->GetParamFloatByCode("b4"), 100);
    EXPECT_DOUBLE_EQ(ResultOf(*shape, "沟底宽度"), 1100);
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("b3")->GetDefExpr(), "100");

    auto door = NewShape("TCaRectangleDoorParameterizeShape");
    ASSERT_TRUE(door);
    ApplyTrenchAgainstWall(door.get());
    EXPECT_EQ(door->GetShapeParamList()->Count(), 2) << "nothing without b3";
    ApplyTrenchAgainstWall(nullptr);
}
