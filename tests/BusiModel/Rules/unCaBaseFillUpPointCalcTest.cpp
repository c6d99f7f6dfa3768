/*
 * Places walls and beams that meet, runs the fill-up point calculator which the factory picks for
 * a shape, and checks where the ends of the centre lines went and whether they are marked as
 * filled. Point 0 is the start of a line and point 1 its end. The two fixtures show different
 * reach: calculating one wall can also move the end of the wall it meets, while calculating a beam
 * moves that beam alone. Neighbours have to be made known with Meet before Run.
 */
#include "BusiModel/Rules/unCaBaseFillUpPointCalc.h"

#include "support/DeductionScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TDeductionScene;
using kvld::test::TSceneShape;

// Wall A along y = 100 ending near x = 6000, wall B along x = 6000 starting
// near y = 100, both 200 wide.
struct WallFillUp : ::testing::Test {
    TDeductionScene FScene;
    // The end at 6050 and B's start at y = 50 both overshoot the crossing of the centre lines
    // (6000, 100) by 50, so a correct run has to move both. Wall is called while members are still
    // being initialized and may therefore use nothing but FScene.
    TSceneShape& FA = Wall("砼墙", "外墙", {0, 0, 6100, 200}, {0, 100}, {6050, 100});
    TSceneShape& FB = Wall("砼墙", "外墙", {5900, 0, 6100, 4000}, {6000, 50}, {6000, 4000});

    WallFillUp()
    {
        TDeductionScene::Meet(FA, FB);
        TDeductionScene::Meet(FB, FA);
    }
    TSceneShape& Wall(const char* SubClass, const char* Position, const kvld::test::TSceneRect& Rect,
                      const GPointF& First, const GPointF& Last)
    {
        TSceneShape& wall = FScene.AddShape("墙", SubClass, Rect, 0, 3000);
        wall.Floor1().FParams["墙位置"] = {Position, Position};
        wall.SetFillUpPoints(First, Last);
        return wall;
    }
    int Run(TSceneShape& Shape)
    {
        // A shape without a calculator gives -1, which keeps it apart from the 0 the tests expect
        // of a completed run.
        auto calc = GetFillUpPointCalcFactory().CreateCalc(Shape.FComponent.FCategory, Shape.FComponent.FSubClass);
        return calc ? calc->Execute(&Shape, &FScene.FSheet) : -1;
    }
    static void ExpectAt(TSceneShape& Shape, int Index, double X, double Y, bool Filled)
    {
        EXPECT_DOUBLE_EQ(Shape.FillUpPoint(Index).GetX(), X);
        EXPECT_DOUBLE_EQ(Shape.FillUpPoint(Index).GetY(), Y);
        EXPECT_EQ(Shape.FillUpPoint(Index).GetHFU(), Filled);
    }
};

TEST_F(WallFillUp, EqualWallsAtAnLMeetAtTheirIntersection)
{
    // Only A is calculated, yet B's start moves with it. A's start at x = 0 is away from the
    // corner and stays unfilled.
    EXPECT_EQ(Run(FA), 0);
    ExpectAt(FA, 1, 6000, 100, true);
    ExpectAt(FB, 0, 6000, 100, true);
    ExpectAt(FA, 0, 0, 100, false);
    // Both ends filled: the corner is not touched again.
    FA.FillUpPoint(1).SetXY(6050, 100);
    // The filled marks decide, not the coordinates: A's end no longer lies on the intersection,
    // but B's run leaves it there.
    EXPECT_EQ(Run(FB), 0);
    ExpectAt(FA, 1, 6050, 100, true);
}

TEST_F(WallFillUp, TheHigherRankedWallRunsThrough)
{
    FB.FComponent.FSubClass = "砖墙";
    // The sub class is held by the component and by the floor instance, so both are changed to
    // keep them in agreement.
    FB.Floor1().FCompSubClass = "砖墙";
    FB.Floor1().FParams["墙位置"] = {"内墙", "内墙"};
    // A has rank 4 and B now rank 1. A goes on to 6000 + 100 = 6100, B's far face, and B starts at
    // 100 + 100 = 200, A's face.
    EXPECT_EQ(Run(FA), 0);
    ExpectAt(FA, 1, 6100, 100, true); // past the intersection by half the brick wall
    ExpectAt(FB, 0, 6000, 200, true); // short of it by half the concrete wall
}

TEST_F(WallFillUp, AnEndOnAPillarStays)
{
    TSceneShape& pillar = FScene.AddShape("柱", "砼柱", {5800, -100, 6200, 300}, 0, 3000);
    // The pillar is a neighbour of A only. B's start also lies inside its rectangle but is still
    // moved to the intersection.
    TDeductionScene::Meet(FA, pillar);
    EXPECT_EQ(Run(FA), 0);
    ExpectAt(FA, 1, 6050, 100, false);
    ExpectAt(FB, 0, 6000, 100, true);
}

TEST_F(WallFillUp, OnlyWallsAreCalculatedByTheWallCalculator)
{
    // Without a sheet the result is 1 instead of 0.
    EXPECT_EQ(TCaWallFillUpPointCalc().Execute(&FA, nullptr), 1);
    EXPECT_EQ(TCaWallFillUpPointCalc::WallRank("砼墙", "外墙"), 4);
    EXPECT_EQ(TCaWallFillUpPointCalc::WallRank("砖墙", "内墙"), 1);
    // The kind of wall counts before its position: a filler wall stays at 0 even as an outer wall,
    // below an inner brick wall.
    EXPECT_EQ(TCaWallFillUpPointCalc::WallRank("填充墙", "外墙"), 0);
    // Without a position: an inner wall of its kind.
    EXPECT_EQ(TCaWallFillUpPointCalc::WallRank("砖墙", ""), 1);
    EXPECT_EQ(TCaWallFillUpPointCalc::WallRank("砼墙", ""), 3);
}

// Beam A along y = 100 ending on the middle of beam B (300 wide, along x = 5000).
struct BeamFillUp : ::testing::Test {
    TDeductionScene FScene;
    TSceneShape& FA = FScene.AddShape("梁", "框架梁", {0, 0, 5000, 200}, 2500, 3000);
    TSceneShape& FB = FScene.AddShape("梁", "框架梁", {4850, -2000, 5150, 2000}, 2500, 3000);

    BeamFillUp()
    {
        // No fill-up points are set here; the tests start from those the scene gives the beams,
        // with A's end at x = 5000.
        TDeductionScene::Meet(FA, FB);
        TDeductionScene::Meet(FB, FA);
    }
    int Run(TSceneShape& Shape)
    {
        auto calc = GetFillUpPointCalcFactory().CreateCalc(Shape.FComponent.FCategory, Shape.FComponent.FSubClass);
        return calc ? calc->Execute(&Shape, &FScene.FSheet) : -1;
    }
};

TEST_F(BeamFillUp, TheCalculatedBeamRunsToTheFarFaceOfTheOther)
{
    EXPECT_EQ(Run(FA), 0);
    // B's centre line is at x = 5000 and half its width is 150, so its far face is at 5150.
    EXPECT_DOUBLE_EQ(FA.FillUpPoint(1).GetX(), 5150);
    EXPECT_TRUE(FA.FillUpPoint(1).GetHFU());
    EXPECT_DOUBLE_EQ(FA.FillUpPoint(0).GetX(), 0);
    EXPECT_FALSE(FB.FillUpPoint(0).GetHFU()); // the other beam moves when it is calculated
    EXPECT_FALSE(FB.FillUpPoint(1).GetHFU());
}

TEST_F(BeamFillUp, BeamsOnOtherFloorsOrParallelAreLeftAlone)
{
    FA.FSheetFloorNo = "1";
    FB.FSheetFloorNo = "2";
    // Beams on different sheet floors do not affect each other, although they are still
    // neighbours; the run itself succeeds with 0.
    EXPECT_EQ(Run(FA), 0);
    EXPECT_DOUBLE_EQ(FA.FillUpPoint(1).GetX(), 5000);

    FB.FSheetFloorNo = "1";
    // Back on one floor, B now runs beside A and rises by only 0.5 over 5000. That slope of 0.0001
    // still counts as parallel, so no intersection is used.
    FB.SetFillUpPoints({0, 400}, {5000, 400.5});
    EXPECT_EQ(Run(FA), 0);
    EXPECT_DOUBLE_EQ(FA.FillUpPoint(1).GetX(), 5000);
    EXPECT_FALSE(FA.FillUpPoint(1).GetHFU());
}

} // namespace
