// The negative-bar and span-slab bar analyses: which bar class each takes,
// how they count main and distribution bars, and the distribution bars laid
// over a region.
#include "BusiModel/SteelCalcKinds/unCaBoardBearingSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaBoardCompDistributeSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/FakeCalcSettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Adds one polygon whose outer loop takes the points in the given order. Callers do not repeat the
// first point at the end.
void AddOutline(TCaMultiPolygonList& List, std::initializer_list<std::pair<double, double>> Points)
{
    TCaMultiPolygon& polygon = List.AddNew();
    for (const auto& [x, y] : Points)
        polygon.GetOuterLoop().AddPoint(x, y);
}

class BoardBearingSteelAnalysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Main and distribution bars get different rounding rules, so a count shows which of the
        // two settings was used.
        FSettings.Values["起始受力钢筋、负筋距支座边距离"] = "50";
        FSettings.Values["负筋根数计算方式"] = "向上取整+1";
        FSettings.Values["分布钢筋根数计算方式"] = "向下取整+1";
    }

    kvld::test::TFakeCalcSettings FSettings;
    std::unique_ptr<TCaComponent> FComponent = kvld::MakeObject<TCaComponent>();
    std::unique_ptr<TCaCompSingleSteelList> FList = kvld::MakeObject<TCaCompSingleSteelList>();
};

TEST_F(BoardBearingSteelAnalysis, EachTakesOnlyItsOwnBarClass)
{
    TCaBoardBearingSteelAnalysis negative;
    TCaSpanBoardTopSteelAnalysis span;
    EXPECT_EQ(negative.GetCompSubClass(), "板负筋");
    EXPECT_EQ(span.GetCompSubClass(), "跨板受力筋");
    EXPECT_EQ(span.GetSteelKind(), "纵筋");
    EXPECT_EQ(span.GetErrorMessage(), "信息格式输入有误，正确格式如A10@100或A8/A10@100");
    // The notation in both refused calls is the one accepted right after them, so the bar class is
    // the only reason for the refusal.
    EXPECT_FALSE(span.CreateCompSteels(FComponent.get(), "钢筋信息", TCaBoardCompBearingSteel::StaticClassInfo(),
                                       FList.get(), "B12@250"));
    EXPECT_FALSE(negative.CreateCompSteels(FComponent.get(), "钢筋信息", TCaSpanBoardCompSteel::StaticClassInfo(),
                                           FList.get(), "B12@250"));
    EXPECT_TRUE(negative.CreateCompSteels(FComponent.get(), "钢筋信息", TCaBoardCompBearingSteel::StaticClassInfo(),
                                          FList.get(), "B12@250"));
    // The decimal diameter is part of the check: the span analysis must accept 12.5 and keep it
    // unrounded.
    EXPECT_TRUE(span.CreateCompSteels(FComponent.get(), "钢筋信息", TCaSpanBoardCompSteel::StaticClassInfo(),
                                      FList.get(), "B12.5@250"));
    EXPECT_EQ(span.GetFirstDiameter(), "12.5");
    EXPECT_EQ(FList->GetCount(), 0) << "a component with nothing drawn gets no bars";
}

TEST_F(BoardBearingSteelAnalysis, MainBarsKeepTwoStartsDistributionBarsOne)
{
    TCaBoardBearingSteelAnalysis negative;
    // (1000 - 2 x 50) / 100 = 9, rounded up, plus 1.
    EXPECT_EQ(negative.GetBarCount(nullptr, 100, {0, 1000}), 10);
    // Outside negative mode the count follows the distribution rule: one start distance is taken
    // off instead of two, and the result is rounded down before 1 is added.
    negative.SetNegativeMode(false);
    // (1000 - 50) / 100 = 9.5, down, plus 1.
    EXPECT_EQ(negative.GetBarCount(nullptr, 100, {0, 1000}), 10);
    // (1040 - 50) / 100 = 9.9 still goes down to 9 and gives 10 bars. At 1050 the quotient is
    // exactly 10, which gives 11.
    EXPECT_EQ(negative.GetBarCount(nullptr, 100, {0, 1040}), 10);
    EXPECT_EQ(negative.GetBarCount(nullptr, 100, {0, 1050}), 11);
}

TEST_F(BoardBearingSteelAnalysis, EveryCrossingOfADistributionLineGivesOneBar)
{
    TCaBoardBearingSteelAnalysis negative;
    // This call must come first, because it stores the two grades and diameters that the
    // distribution bars take later. The component has nothing drawn, so the list is still empty
    // afterwards.
    ASSERT_TRUE(negative.CreateCompSteels(FComponent.get(), "钢筋信息", TCaBoardCompBearingSteel::StaticClassInfo(),
                                          FList.get(), "A8/C10@200"));
    // A U: lines above 1000 cross it four times.
    TCaMultiPolygonList region;
    AddOutline(region, {{0, 0}, {3000, 0}, {3000, 2000}, {2000, 2000}, {2000, 1000}, {1000, 1000}, {1000, 2000},
                        {0, 2000}});
    // With no supports, an angle of 0 and a smallest area of 0 the whole U is kept, and its bar
    // lines run along X.
    ASSERT_TRUE(negative.PrepareRegion(region, TCaMultiPolygonList(), 0, 0));
    FSettings.Values["负筋(跨板受力筋)分布筋温度筋是否带弯勾"] = "是";
    negative.LayDistributionBars(*FComponent, FList.get(), 200);

    // Ten lines ((2000 - 50) / 200 down, plus 1): 1950, 50, 1750, 250, ...
    ASSERT_EQ(FList->GetCount(), 15);
    // Five of the ten lines lie above 1000 and cross both arms of the U, which gives 10 bars. The
    // other five cross the undivided base once each, so 15 in all.
    int upper = 0;
    for (int i = 0; i < FList->GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaBoardCompDistributeSteel*>(FList->Items(i));
        ASSERT_NE(bar, nullptr);
        SCOPED_TRACE(i);
        EXPECT_EQ(bar->GetCode(), "分布筋");
        // The index counts bars, not lines, and starts at 1.
        EXPECT_EQ(bar->GetSteelIndex(), i + 1);
        EXPECT_EQ(bar->GetSteelRadical(), "1");
        const bool second = bar->GetSteelLevel() == "C";
        EXPECT_EQ(bar->GetSteelDiameter(), second ? "10" : "8");
        EXPECT_EQ(bar->GetSteelPicNum(), second ? "0001" : "0201") << "hooks only on plain round bars";
        if (bar->GetSY() > 1000) {
            ++upper;
            // Each arm is 1000 wide and the base 3000, so a bar that ran on across the gap between
            // the arms would fail here.
            EXPECT_NEAR(std::abs(bar->GetEX() - bar->GetSX()), 1000, 1e-6);
        } else {
            EXPECT_NEAR(std::abs(bar->GetEX() - bar->GetSX()), 3000, 1e-6);
        }
    }
    EXPECT_EQ(upper, 10);
    // Lines 2 and 3 of every four take the second grade: 1750 and 250.
    auto* third = dynamic_cast<TCaBoardCompDistributeSteel*>(FList->Items(3));
    // The line at 1950 gives items 0 and 1 and the line at 50 gives item 2, so item 3 is the first
    // bar of the third line.
    EXPECT_NEAR(third->GetSY(), 1750, 1e-6);
    EXPECT_EQ(third->GetSteelLevel(), "C");
}

TEST(BoardBearingSteelMerge, JoinsTouchingPiecesOnly)
{
    TCaMultiPolygonList pieces;
    AddOutline(pieces, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    AddOutline(pieces, {{500, 0}, {600, 0}, {600, 100}, {500, 100}});
    AddOutline(pieces, {{100, 0}, {200, 0}, {200, 100}, {100, 100}});
    AddOutline(pieces, {{200, 0}, {202, 0}, {202, 2}, {200, 2}});
    // The first and third squares share the edge at x = 100 and become one piece of 200 by 100.
    // The second lies apart, and the 2 by 2 piece stays separate although it touches at x = 200,
    // so three remain and the area is 20000, not 20004.
    TCaBoardBearingSteelAnalysis::MergePolygons(pieces);
    ASSERT_EQ(pieces.GetCount(), 3);
    EXPECT_NEAR(pieces.GetPolygon(0)->GetArea(), 20000, 1e-6);
}

} // namespace
