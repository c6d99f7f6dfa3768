#include "BusiModel/Rules/unCaBaseFillUpParamCalc.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

// A frame beam 6000 long and 200 wide along y = 100, 2500..3000; its first
// face is y = 200.
struct FillUpParams : ::testing::Test {
    TDeductionScene FScene;
    TSceneShape& FBeam = FScene.AddShape("梁", "框架梁", {0, 0, 6000, 200}, 2500, 3000);

    FillUpParams()
    {
        FBeam.SetParam("板厚1", 7);
        FBeam.SetParam("板厚2", 7);
        FBeam.Floor1().FParams["梁板关系"] = {"单梁", "单梁"};
        FBeam.SetParam("顶标高", 3, "m");
        FBeam.SetParam("底标高", 2.5, "m");
    }
    TSceneShape& Slab(double Thickness, const TSceneRect& Rect, double Bottom = 2880)
    {
        TSceneShape& slab = FScene.AddShape("板", "现浇板", Rect, Bottom, 3000);
        slab.SetParam("板厚度", Thickness);
        slab.SetParam("顶标高", 3, "m");
        slab.SetParam("底标高", Bottom / 1000, "m");
        slab.SetParam("与框架梁重合部分面积", 0, "m2");
        slab.Floor1().FParams["梁板关系"] = {"无梁板", "无梁板"};
        TDeductionScene::Meet(FBeam, slab);
        TDeductionScene::Meet(slab, FBeam);
        return slab;
    }
    std::string Param(TSceneShape& Shape, const std::string& Name) { return Shape.Floor1().FParams[Name].FExpr; }
    void RunGirders() { TCaGirderFillUpParamCalc().Execute({&FBeam}); }
};

TEST_F(FillUpParams, ASlabAlongTheFirstFaceGivesItsThickness)
{
    Slab(120, {0, 200, 6000, 3000});
    RunGirders();
    EXPECT_EQ(Param(FBeam, "板厚1"), "120");
    EXPECT_EQ(Param(FBeam, "板厚2"), "0");
    EXPECT_EQ(Param(FBeam, "梁板关系"), "非单梁");
}

TEST_F(FillUpParams, TwoSlabsOverHalvesGiveTheWeightedThickness)
{
    Slab(100, {0, 200, 3000, 3000});
    Slab(120, {3000, 200, 6000, 3000});
    RunGirders();
    EXPECT_EQ(Param(FBeam, "板厚1"), "110");
}

TEST_F(FillUpParams, SlabsBeyondTheFaceOrOnAnotherStoreyDoNotCount)
{
    Slab(120, {6000, 200, 9000, 3000});        // collinear, beyond the face's end
    Slab(120, {0, 200, 6000, 3000}, 6000 - 120); // another storey
    RunGirders();
    EXPECT_EQ(Param(FBeam, "板厚1"), "0");
    EXPECT_EQ(Param(FBeam, "梁板关系"), "单梁");
}

TEST_F(FillUpParams, ASlabGetsTheBeamAreaHalvedWhenAnotherSlabFacesIt)
{
    TSceneShape& north = Slab(120, {0, 200, 6000, 3000});
    TCaBoardFillUpParamCalc().Execute({&north});
    EXPECT_EQ(Param(north, "与框架梁重合部分面积"), "1.2");
    EXPECT_EQ(Param(north, "梁板关系"), "有梁板");

    Slab(120, {0, -3000, 6000, 0});
    TCaBoardFillUpParamCalc().Execute({&north});
    EXPECT_EQ(Param(north, "与框架梁重合部分面积"), "0.6");
}

TEST_F(FillUpParams, OverlapRatiosReachTheEndsWithinTheWidth)
{
    const GLineSeg centre{{0, 0}, {6000, 0}};
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{150, 0}, {5850, 0}}, centre, 200), 1);
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{0, 0}, {3000, 0}}, centre, 200), 0.5);
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{0, 0}, {1, 0}}, {{0, 0}, {0, 0}}, 200), 0);
}

} // namespace
