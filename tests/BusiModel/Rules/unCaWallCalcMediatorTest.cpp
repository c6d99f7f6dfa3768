/*
 * Checks the two mediators that rewrite or read a wall's parameter texts: one sets or shortens
 * 墙净长, the other fetches position texts from the first floor instance. Each test fills FParams by
 * hand, calls a static method and compares the text left behind. Areas, widths and drawn lengths
 * go in as millimetres, while the net length is kept as an expression in metres. The net length is
 * written only where the parameter already exists.
 */
#include "BusiModel/Rules/unCaWallCalcMediator.h"

#include "BusiModel/Rules/unCaBluePrintCompParamListMediator.h"
#include "support/MediatorScene.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TMediatorComponent;
using kvld::test::TMediatorSheetComponent;
using kvld::test::TMediatorShape;

TEST(WallCalcMediator, EachCutLowersTheNetLengthWithoutGoingBelowZero)
{
    // Width 240: 120,000 mm² stand for 0.5 m of wall.
    struct TCase {
        const char* FWhat;
        const char* FExpr;
        double FWidth;
        double FBefore, FAfter;
        const char* FExpected;
    };
    for (const TCase& c : {
             // The area lost over the width gives the cut: (1000000 - 880000) / 240 = 500 mm, or
             // 0.5 m. The second row takes off 72000 / 240 = 0.3 m more and merges it into the old
             // 0.5. A rest of exactly zero stays as 5.2-5.2, but in the fourth row 0.8 + 5.03
             // exceeds 5.2 and the text becomes 0.
             TCase{"first cut", "5.2", 240, 1000000, 880000, "5.2-0.5"},
             TCase{"a later cut grows the one subtraction", "5.2-0.5", 240, 880000, 808000, "5.2-0.8"},
             TCase{"the whole rest", "5.2-0.8", 240, 808000, -248000, "5.2-5.2"},
             TCase{"more than is left", "5.2-0.8", 240, 808000, -400000, "0"},
             TCase{"shorter than the cut", "0.3", 240, 1000000, 880000, "0"},
             TCase{"a user's own expression", "2*3", 240, 1000000, 880000, "2*3-0.5"},
             TCase{"equal areas", "5.2", 240, 880000, 880000, "5.2"},
             TCase{"a width within 8 of 0", "5.2", 5, 1000000, 880000, "5.2"},
             TCase{"a width of exactly 8", "5.2", -8, 1000000, 880000, "5.2"},
         }) {
        TMediatorComponent wall;
        wall.FWidth = c.FWidth;
        wall.FParams["墙净长"] = {c.FExpr, ""};
        TCaWallCalcMediator::DeductWallNetLength(&wall, c.FBefore, c.FAfter);
        EXPECT_EQ(wall.FParams["墙净长"].FExpr, c.FExpected) << c.FWhat;
    }
    // Without the parameter or the view nothing is written.
    TMediatorComponent none;
    none.FWidth = 240;
    TCaWallCalcMediator::DeductWallNetLength(&none, 1000000, 880000);
    // Still empty: the call may look for the parameter but must not create it.
    EXPECT_TRUE(none.FParams.empty());
    TCaWallCalcMediator::DeductWallNetLength(nullptr, 1000000, 880000);
}

TEST(WallCalcMediator, TheDrawnLengthGoesIntoEveryFloorInstance)
{
    TMediatorSheetComponent component("墙", "砖墙");
    for (int i = 0; i < 3; ++i)
        component.FFloors.emplace_back(std::make_unique<TMediatorComponent>());
    component.FFloors[0]->FParams["墙净长"] = {"1", ""};
    component.FFloors[2]->FParams["墙净长"] = {"1", ""};
    TMediatorShape shape;
    shape.FComponent = &component;
    // 3600.4 mm is 3.6004 m and is written as 3.6.
    shape.FCentreLine = 3600.4;
    TCaWallCalcMediator::WriteWallNetLength(&shape);
    EXPECT_EQ(component.FFloors[0]->FParams["墙净长"].FExpr, "3.6");
    EXPECT_EQ(component.FFloors[2]->FParams["墙净长"].FExpr, "3.6");
    EXPECT_TRUE(component.FFloors[1]->FParams.empty()) << "an instance without the parameter";

    shape.FWallLineArea = false;
    // A written 1000 would show as 1, so the 3.6 that stays proves nothing was written.
    shape.FCentreLine = 1000;
    TCaWallCalcMediator::WriteWallNetLength(&shape);
    EXPECT_EQ(component.FFloors[0]->FParams["墙净长"].FExpr, "3.6") << "no wall line-area";
}

TEST(BluePrintCompParamListMediator, PositionsComeFromTheFirstFloorInstance)
{
    TMediatorSheetComponent component("墙", "砼墙");
    std::string text = "stale";
    TCaBluePrintCompParamListMediator::GetWallPosition(&component, text);
    EXPECT_EQ(text, "") << "no floor instance";
    component.FFloors.emplace_back(std::make_unique<TMediatorComponent>());
    component.FFloors[0]->FParams["墙位置"] = {"", "外墙"};
    component.FFloors[0]->FParams["条基位置"] = {"", "内条基"};
    TCaBluePrintCompParamListMediator::GetWallPosition(&component, text);
    EXPECT_EQ(text, "外墙");
    TCaBluePrintCompParamListMediator::GetStripFootingPosition(&component, text);
    EXPECT_EQ(text, "内条基");
    // The text still holds 内条基 here, so the empty result shows that a null component clears it
    // too.
    TCaBluePrintCompParamListMediator::GetWallPosition(nullptr, text);
    EXPECT_EQ(text, "");
}

} // namespace
