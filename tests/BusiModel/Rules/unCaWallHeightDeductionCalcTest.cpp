/*
 * Checks how far slabs and beams that meet a wall lower its height, as written to 墙高扣减值. A test
 * adds its neighbours to the scene, where Meet pairs each with the wall, and only then calls Run,
 * which makes the calculation through the factory, executes it and reads the value back. A beam
 * counts by the share of the wall's length it covers, slabs by the mean over the faces they touch.
 */
#include "BusiModel/Rules/unCaHeightDeductionCalcFactory.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneComponent;
using kvld::test::TSceneRect;
using kvld::test::TSceneShape;

// A concrete wall 6000 long and 200 wide along y = 100, 0..3000 high.
struct WallHeight : ::testing::Test {
    TDeductionScene FScene;
    TSceneShape& FWall = FScene.AddShape("墙", "砼墙", {0, 0, 6000, 200}, 0, 3000);

    // 99 is no expected result, so a test that expects 0 proves the value was written.
    WallHeight() { FWall.SetParam("墙高扣减值", 99); }

    double Run()
    {
        auto calc = GetHeightDeductionCalcFactory().CreateCalc("墙", "砼墙", "TCaShapeLineArea");
        EXPECT_TRUE(calc);
        EXPECT_EQ(calc->Execute(&FWall, &FWall.Floor1(), FWall.FFloorItems[0].get()), 0);
        return FWall.Floor1().FParams["墙高扣减值"].FValue;
    }
    TSceneShape& Slab(double Thickness, const TSceneRect& Rect)
    {
        TSceneShape& slab = FScene.AddShape("板", "现浇板", Rect, 3000 - Thickness, 3000);
        slab.SetParam("板厚", Thickness);
        TDeductionScene::Meet(FWall, slab);
        return slab;
    }
    TSceneShape& Beam(double Height, double Width, double CentreY, double X1 = 1500, double X2 = 4500)
    {
        TSceneShape& beam = FScene.AddShape("梁", "框架梁", {X1, CentreY - Width / 2, X2, CentreY + Width / 2},
                                            3000 - Height, 3000);
        beam.SetParam("梁高", Height);
        TDeductionScene::Meet(FWall, beam);
        return beam;
    }
};

TEST_F(WallHeight, ASlabOnOneFaceGivesItsThickness)
{
    // Only the face at y = 200 has a slab, and the bare face does not halve the 120.
    Slab(120, {0, 200, 6000, 3000});
    EXPECT_EQ(Run(), 120);
    EXPECT_TRUE(FWall.FComponent.FAllCalculated);
}

TEST_F(WallHeight, SlabsOnBothFacesGiveTheirMean)
{
    Slab(120, {0, 200, 6000, 3000});
    Slab(150, {0, -3000, 6000, 0});
    EXPECT_EQ(Run(), 135);
}

TEST_F(WallHeight, ABeamAlongTheMiddleHalfGivesHalfItsHeight)
{
    // The default x range 1500 to 4500 covers 3000 of 6000, hence 500 * 3000 / 6000 = 250.
    Beam(500, 200, 100);
    EXPECT_EQ(Run(), 250);
}

TEST_F(WallHeight, ABeamAcrossTheWallGivesNothing)
{
    TSceneShape& beam = FScene.AddShape("梁", "框架梁", {2900, -2000, 3100, 2000}, 2500, 3000);
    // The beam's axis runs along y, at right angles to the wall.
    beam.FFirst = {3000, -2000};
    beam.FLast = {3000, 2000};
    beam.SetParam("梁高", 500);
    TDeductionScene::Meet(FWall, beam);
    EXPECT_EQ(Run(), 0);
}

// A 300 wide beam beside the 200 wide wall counts while (200 + 300) / 2 less
// its offset from the wall's line exceeds 10.
TEST_F(WallHeight, ABeamOffsetBy240DoesNotCount)
{
    // The offset is 340 - 100 = 240, and 250 - 240 = 10 does not exceed 10.
    Beam(500, 300, 340, 0, 6000);
    EXPECT_EQ(Run(), 0);
}

TEST_F(WallHeight, ABeamOffsetBy239Counts)
{
    // Here 250 - 239 = 11 is enough, and the whole height counts despite the narrow overlap.
    Beam(500, 300, 339, 0, 6000);
    EXPECT_EQ(Run(), 500);
}

TEST_F(WallHeight, ABeamOfTheFullHeightLeavesNoShareToTheSlabs)
{
    // The beam covers the whole length, so no stretch is left where the slabs' 120 could count.
    Beam(500, 200, 100, 0, 6000);
    Slab(120, {0, 200, 6000, 3000});
    Slab(120, {0, -3000, 6000, 0});
    EXPECT_EQ(Run(), 500);
}

} // namespace
