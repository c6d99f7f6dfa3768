/*
 * Runs the girder and board fill-up parameter calculators on a small scene and compares the texts
 * they leave in the floor instances' parameters. The fixture holds one beam, and each test lays
 * slabs against it, runs a calculator and reads the result back by parameter name. Slabs must be
 * added before the run, because Slab is also what makes beam and slab neighbours of each other.
 * The last test needs no scene: it hands ApplySlabPair hand-made components, which allows
 * combinations such as an already deducted slab or an absent beam.
 */
#include "BusiModel/Rules/unCaBaseFillUpParamCalc.h"

#include "BusiModel/Rules/kvldHeightModelIntf.h"
#include "support/DeductionScene.h"
#include "support/MediatorScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

// A frame beam 6000 long and 200 wide along y = 100, 2500..3000; its first
// face is y = 200.
struct FillUpParams : ::testing::Test {
    // Has to stay above FBeam, whose initializer already adds a shape to it.
    TDeductionScene FScene;
    TSceneShape& FBeam = FScene.AddShape("梁", "框架梁", {0, 0, 6000, 200}, 2500, 3000);

    FillUpParams()
    {
        // Neither 7 is a result any test expects, so a face the calculator failed to write would
        // show up as 7 instead of "0".
        FBeam.SetParam("板厚1", 7);
        FBeam.SetParam("板厚2", 7);
        FBeam.Floor1().FParams["梁板关系"] = {"单梁", "单梁"};
        FBeam.SetParam("顶标高", 3, "m");
        FBeam.SetParam("底标高", 2.5, "m");
    }
    // Bottom sets both the solid and "底标高", while Thickness goes only into "板厚度"; a caller that
    // changes one does not change the other.
    TSceneShape& Slab(double Thickness, const TSceneRect& Rect, double Bottom = 2880)
    {
        TSceneShape& slab = FScene.AddShape("板", "现浇板", Rect, Bottom, 3000);
        slab.SetParam("板厚度", Thickness);
        slab.SetParam("顶标高", 3, "m");
        slab.SetParam("底标高", Bottom / 1000, "m");
        slab.SetParam("与框架梁重合部分面积", 0, "m2");
        slab.Floor1().FParams["梁板关系"] = {"无梁板", "无梁板"};
        // Meet works in one direction, so it is called twice: the girder calculator starts from
        // the beam, the board calculator from the slab.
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
    // Each slab covers 3000 of the 6000 long face: 100 * 0.5 + 120 * 0.5 = 110. Both slabs keep
    // the default bottom of 2880, so the 100 can only come from "板厚度".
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
    // The beam covers 6000 * 200 = 1200000 mm2, written as 1.2 in m2.
    EXPECT_EQ(Param(north, "与框架梁重合部分面积"), "1.2");
    EXPECT_EQ(Param(north, "梁板关系"), "有梁板");

    Slab(120, {0, -3000, 6000, 0});
    // The second run replaces the 1.2 of the first with 0.6; it does not add to it.
    TCaBoardFillUpParamCalc().Execute({&north});
    EXPECT_EQ(Param(north, "与框架梁重合部分面积"), "0.6");
}

TEST_F(FillUpParams, OverlapRatiosReachTheEndsWithinTheWidth)
{
    const GLineSeg centre{{0, 0}, {6000, 0}};
    // Both ends stop 150 short of the centre line's ends, which is within the width of 200, so the
    // overlap counts as complete.
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{150, 0}, {5850, 0}}, centre, 200), 1);
    // Here the far end is 3000 short, well beyond the width, so the plain share 3000 / 6000
    // remains.
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{0, 0}, {3000, 0}}, centre, 200), 0.5);
    // A centre line of no length gives 0 instead of a division by zero.
    EXPECT_EQ(TCaBaseFillUpParamCalc::GetOverlapRatio({{0, 0}, {1, 0}}, {{0, 0}, {0, 0}}, 200), 0);
}

// A slab whose sheet component may already be vertically deducted.
class TPairSlab : public kvld::test::TMediatorComponent, public kvld::IHeightPrjComponent {
public:
    explicit TPairSlab(double Thickness)
    {
        FParams["板厚"] = {"", "", "mm", Thickness};
        FParams["与框架梁重合部分面积"] = {"0", "0", "m2", 0};
        FParams["梁板关系"] = {"无梁板", "无梁板", "", 0};
    }
    // The slab is its own sheet component, so FDeducted set on it is what the calculator finds.
    TObject* GetSheetComponent() override { return this; }
    TObject* FindComponentByID(std::string_view) override { return nullptr; }
    TObject* GetFirstFloorComponent() override { return nullptr; }
    void SetAllCalculated() override {}
    bool GetVerticalDeducted() override { return FDeducted; }
    std::string Expr(const char* Name) { return FParams[Name].FExpr; }
    bool FDeducted = false;
};

TEST(FillUpSlabPair, ThicknessesAndSharedAreasOfTheTwoFaces)
{
    kvld::test::TMediatorComponent frame;
    frame.FCompSubClass = "框架梁";
    const auto run = [&](TPairSlab* A, TPairSlab* B, bool WithBeam = true) {
        // A new beam for each call, so thicknesses from one pair cannot reach the next.
        kvld::test::TMediatorComponent beam;
        beam.FParams["板厚1"] = {"0", "0", "mm", 0};
        beam.FParams["板厚2"] = {"0", "0", "mm", 0};
        TCaBaseFillUpParamCalc().ApplySlabPair(A, B, WithBeam ? &beam : nullptr, &frame, 0.5, 1.2e6);
        return beam.FParams["板厚1"].FExpr + "/" + beam.FParams["板厚2"].FExpr;
    };
    TPairSlab a(100);
    TPairSlab b(120);
    // B lies on the first face and A on the second: 120 * 0.5 = 60 goes to "板厚1" and 100 * 0.5 =
    // 50 to "板厚2".
    EXPECT_EQ(run(&a, &b), "60/50");
    // The ratio 0.5 applies to thickness only; the 1.2 m2 is split because two different slabs
    // share it. A slab alone gets all of it below.
    EXPECT_EQ(a.Expr("与框架梁重合部分面积"), "0.6");
    EXPECT_EQ(b.Expr("与框架梁重合部分面积"), "0.6");
    EXPECT_EQ(b.Expr("梁板关系"), "有梁板");

    TPairSlab alone(120);
    EXPECT_EQ(run(nullptr, &alone), "60/0");
    EXPECT_EQ(alone.Expr("与框架梁重合部分面积"), "1.2");
    TPairSlab same(120); // one slab on both faces: the area once
    EXPECT_EQ(run(&same, &same), "60/60");
    EXPECT_EQ(same.Expr("与框架梁重合部分面积"), "1.2");

    TPairSlab done(120);
    done.FDeducted = true; // its area stays, its relation is still written
    EXPECT_EQ(run(&done, nullptr), "0/60");
    EXPECT_EQ(done.Expr("与框架梁重合部分面积"), "0");
    EXPECT_EQ(done.Expr("梁板关系"), "有梁板");
    TPairSlab noBeam(120); // without the beam instance only the second face's slab is written
    run(&a, &noBeam, false);
    EXPECT_EQ(noBeam.Expr("梁板关系"), "无梁板");
}

} // namespace
