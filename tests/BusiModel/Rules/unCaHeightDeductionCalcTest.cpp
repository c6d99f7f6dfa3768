#include "BusiModel/Rules/unCaHeightDeductionCalcFactory.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneComponent;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

struct HeightDeduction : ::testing::Test {
    TDeductionScene FScene;

    // Runs the calculator the factory gives the shape's kind on its floor "1".
    static int Run(TSceneShape& Shape)
    {
        auto calc = GetHeightDeductionCalcFactory().CreateCalc(Shape.FComponent.FCategory,
                                                               Shape.FComponent.FSubClass, "TCaShapeLineArea");
        return calc ? calc->Execute(&Shape, &Shape.Floor1(), Shape.FFloorItems[0].get()) : -1;
    }
    static double Value(TSceneShape& Shape, const std::string& Name) { return Shape.Floor1().FParams[Name].FValue; }

    TSceneShape& Pillar(const char* SubClass, const char* Category = "墙")
    {
        TSceneShape& pillar = FScene.AddShape(Category, SubClass, {0, 0, 400, 400}, 0, 3000);
        pillar.SetParam("柱高扣减值", 99);
        return pillar;
    }
    TSceneShape& Beam(const char* Category, const char* SubClass, double Height, const TSceneRect& Rect)
    {
        TSceneShape& beam = FScene.AddShape(Category, SubClass, Rect, 3000 - Height, 3000);
        beam.SetParam("梁高", Height);
        return beam;
    }
    TSceneShape& Slab(double Thickness, double Bottom = 0)
    {
        TSceneShape& slab = FScene.AddShape("板", "现浇板", {-1000, -1000, 1000, 1000},
                                            Bottom ? Bottom : 3000 - Thickness, 3000);
        slab.SetParam("板厚", Thickness);
        slab.SetParam("顶标高", 3, "m");
        slab.SetParam("底标高", (Bottom ? Bottom : 3000 - Thickness) / 1000, "m");
        return slab;
    }
};

TEST_F(HeightDeduction, TheFactoryServesPillarsAndBandsOnly)
{
    EXPECT_EQ(GetHeightDeductionCalcFactory().CreateCalc("柱", "砼柱", "TCaShapeLineArea"), nullptr);
    for (const char* key : {"端柱", "暗柱", "构造柱", "止水素砼带"})
        EXPECT_NE(GetHeightDeductionCalcFactory().CreateCalc("x", key, "y"), nullptr) << key;
}

TEST_F(HeightDeduction, EndPillarsLeaveFrameBeamsOutHiddenPillarsDoNot)
{
    struct TCase {
        const char* FPillar;
        const char* FCategory;
        const char* FSubClass;
        double FExpected;
    };
    const TCase cases[] = {
        {"端柱", "梁", "框架梁", 0},
        {"端柱", "基础工程", "基础梁", 500},
        {"暗柱", "梁", "框架梁", 500},
        {"暗柱", "梁", "圈梁", 0},
    };
    for (const TCase& c : cases) {
        FScene.FShapes.clear();
        TSceneShape& pillar = Pillar(c.FPillar);
        TSceneShape& beam = Beam(c.FCategory, c.FSubClass, 500, {-2000, 100, 2000, 300});
        TDeductionScene::Meet(pillar, beam);
        EXPECT_EQ(Run(pillar), 0);
        EXPECT_EQ(Value(pillar, "柱高扣减值"), c.FExpected) << c.FPillar << c.FSubClass;
        EXPECT_TRUE(pillar.FComponent.FAllCalculated);
    }
}

// A beam not yet broken into spans: its polygon names no component, and its
// floor instance gives the height.
TEST_F(HeightDeduction, AHiddenPillarUnderABeamWhosePolygonNamesNoSpanTakesTheBeamsHeight)
{
    TSceneShape& pillar = Pillar("暗柱");
    TSceneShape& beam = Beam("梁", "框架梁", 500, {-2000, 100, 2000, 300});
    beam.FPolygons.GetPolygon(0)->SetCompID("{none}");
    TDeductionScene::Meet(pillar, beam);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 500);
}

TEST_F(HeightDeduction, TheThickestSlabOnAnEndPillarWinsInAnyOrder)
{
    TSceneShape& pillar = Pillar("端柱");
    TSceneShape& thin = Slab(120);
    TSceneShape& thick = Slab(150);
    TDeductionScene::Meet(pillar, thick);
    TDeductionScene::Meet(pillar, thin);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 150);
    std::swap(pillar.FIntersecting[0], pillar.FIntersecting[1]);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 150);
}

TEST_F(HeightDeduction, ASlabWithoutThicknessLowersByItsElevations)
{
    TSceneShape& pillar = Pillar("暗柱");
    TSceneShape& slab = Slab(0, 2899.9996);
    TDeductionScene::Meet(pillar, slab);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 100);
}

TEST_F(HeightDeduction, ABeamTouchingWithinOneCountsAnOverlapOfNoHeightDoesNot)
{
    TSceneShape& pillar = Pillar("暗柱");
    TSceneShape& touching = Beam("梁", "框架梁", 500, {-2000, 401, 2000, 600});
    TDeductionScene::Meet(pillar, touching);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 500);

    TSceneShape& above = FScene.AddShape("梁", "框架梁", {-2000, 100, 2000, 300}, 3000, 3600);
    above.SetParam("梁高", 600);
    TDeductionScene::Meet(pillar, above);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 500);
}

TEST_F(HeightDeduction, AConstructPillarHalfCoveredTakesHalfTheBeamHeight)
{
    TSceneShape& pillar = Pillar("构造柱", "柱");
    TSceneShape& beam = Beam("梁", "框架梁", 600, {-2000, 200, 2000, 600});
    TDeductionScene::Meet(pillar, beam);
    EXPECT_EQ(Run(pillar), 0);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 300);
}

TEST_F(HeightDeduction, ABandLosesTheWidthsOfTheOpeningsCrossingIt)
{
    TSceneShape& band = FScene.AddShape("零星构件", "止水素砼带", {0, 0, 6000, 200}, 0, 200);
    band.SetParam("长度扣减值", 7, "m");
    for (const double width : {0.9, 1.2}) {
        TSceneShape& door = FScene.AddShape("门窗洞口", "门", {1000, -50, 1000 + width * 1000, 250}, 0, 2100);
        door.Floor1().FOpeningWidth = width;
        TDeductionScene::Meet(band, door);
    }
    EXPECT_EQ(Run(band), 0);
    EXPECT_EQ(band.Floor1().FParams["长度扣减值"].FExpr, "2.1");
    EXPECT_EQ(band.FLinesRebuilt, 1);
}

TEST_F(HeightDeduction, BindingNeedsASheetWithAnAxisNet)
{
    TSceneShape& pillar = Pillar("暗柱");
    FScene.FSheet.FHasAxisNet = false;
    EXPECT_EQ(Run(pillar), 1);
    EXPECT_EQ(Value(pillar, "柱高扣减值"), 99);
}

} // namespace
