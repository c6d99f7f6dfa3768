// The raft main-bar analyses: the first-bar distance and counting settings of
// rafts, bars from both strip edges at that distance, the class each layer
// takes and the smallest spacing.
#include "BusiModel/SteelCalcKinds/unCaRaftBoardSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaRaftBoardCompSteel.h"
#include "BusiModel/SteelCalc/FakeCalcSettings.h"
#include "BusiModel/SteelCalcKinds/unCaRaftBoardCompBearingSteel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

namespace {

class RaftBoardSteelAnalysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSettings.Values["筏基受力筋根数计算方式"] = "向上取整";
        FSettings.Values["筏形基础边缘第一根钢筋距基础边/梁边的距离"] = "50";
    }

    kvld::test::TFakeCalcSettings FSettings;
};

TEST_F(RaftBoardSteelAnalysis, BarsStartAtTheFirstBarDistanceFromBothEdgesAndAlternateInPairs)
{
    TCaRaftBoardBottomSteelAnalysis bottom;
    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    EXPECT_TRUE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaRaftBoardCompBottomSteel::StaticClassInfo(),
                                        list.get(), "B12/B14@200"));
    EXPECT_EQ(list->GetCount(), 0) << "nothing drawn, nothing laid";

    TCaMultiPolygonList own;
    TCaMultiPolygon& polygon = own.AddNew();
    for (const GPointF p : {GPointF{0, 0}, GPointF{3000, 0}, GPointF{3000, 1000}, GPointF{0, 1000}})
        polygon.GetOuterLoop().AddPoint(p.X, p.Y);
    ASSERT_TRUE(bottom.PrepareRegion(own, TCaMultiPolygonList(), std::numbers::pi / 2, 160000));
    bottom.LayBars(*component, list.get(), TCaRaftBoardCompBottomSteel::StaticClassInfo(), 200);
    // (3000 - 2 x 50) / 200 rounded up.
    ASSERT_EQ(list->GetCount(), 15);
    std::vector<double> firstFour;
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaRaftBoardCompBottomSteel*>(list->Items(i));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetSteelDiameter(), i % 4 >= 2 ? "14" : "12") << i;
        EXPECT_EQ(bar->GetIFT(), i % 4 < 2) << i;
        if (i < 4)
            firstFour.push_back(bar->GetSX());
    }
    std::sort(firstFour.begin(), firstFour.end());
    const std::vector<double> expected{50, 250, 2750, 2950};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(firstFour[i], expected[i], 1e-6);
}

TEST_F(RaftBoardSteelAnalysis, FirstBarDistanceAndCountFollowTheRaftSettings)
{
    TCaRaftBoardTopSteelAnalysis top;
    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_DOUBLE_EQ(top.GetFirstBarDistance(component.get(), 200), 50);
    EXPECT_EQ(top.GetBarCount(component.get(), 200, {0, 3000}), 15);
    FSettings.Values["筏基受力筋根数计算方式"] = "向下取整+1";
    EXPECT_EQ(top.GetBarCount(component.get(), 200, {0, 3000}), 15);
    FSettings.Values["筏形基础边缘第一根钢筋距基础边/梁边的距离"] = "min(s/2,75)";
    EXPECT_DOUBLE_EQ(top.GetFirstBarDistance(component.get(), 100), 50);
    EXPECT_DOUBLE_EQ(top.GetFirstBarDistance(component.get(), 200), 75);
    FSettings.Values["筏形基础边缘第一根钢筋距基础边/梁边的距离"] = "bhc";
    EXPECT_DOUBLE_EQ(top.GetFirstBarDistance(component.get(), 200), component->GetCoverThickness());
    FSettings.Values["筏形基础边缘第一根钢筋距基础边/梁边的距离"] = "S+";
    EXPECT_DOUBLE_EQ(top.GetFirstBarDistance(component.get(), 200), 0) << "a failing expression counts 0";
}

TEST(RaftBoardSteelNotation, EachLayerTakesItsOwnClassAndSpacingsFromFifty)
{
    TCaRaftBoardTopSteelAnalysis top;
    TCaRaftBoardMiddleSteelAnalysis middle;
    TCaRaftBoardBottomSteelAnalysis bottom;
    EXPECT_EQ(top.GetSteelKind(), "面筋");
    EXPECT_EQ(middle.GetSteelKind(), "中间层筋");
    EXPECT_EQ(bottom.GetSteelKind(), "底筋");
    EXPECT_EQ(top.GetCompCategory(), "基础工程");
    EXPECT_EQ(top.GetCompSubClass(), "筏板主筋");
    EXPECT_EQ(top.GetConnectColumn(), "基础");

    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    EXPECT_FALSE(top.CreateCompSteels(component.get(), "", TCaRaftBoardCompBottomSteel::StaticClassInfo(), list.get(),
                                      "B12@200"));
    EXPECT_FALSE(middle.CreateCompSteels(list.get(), "", TCaRaftBoardCompMiddleSteel::StaticClassInfo(), list.get(),
                                         "B12@200"))
        << "a list answers no deduction calculation";

    std::string message;
    EXPECT_FALSE(top.Validate("B12@40", message));
    EXPECT_EQ(message, "间距范围有误，正确的应为[50,5000]");
}

// A spacing of 0 is refused when typed; read from a file it is passed on as 0,
// which lays no bars (no count is ever made from it).
TEST(RaftBoardSteelNotation, ASpacingOfZeroIsRefusedAndNeverCounted)
{
    struct TOpened : TCaRaftBoardTopSteelAnalysis {
        using TCaBoardTopSteelAnalysis::ParseNotation;
    } top;
    std::string message;
    EXPECT_FALSE(top.Validate("B12@0", message));
    EXPECT_EQ(message, "间距范围有误，正确的应为[50,5000]");
    double spacing = -1;
    top.ParseNotation("B12@0", spacing);
    EXPECT_EQ(spacing, 0);
    top.ParseNotation("B12@200", spacing);
    EXPECT_EQ(spacing, 200);
}

TEST_F(RaftBoardSteelAnalysis, NegativeBarsCountByTheirOwnSettingAndLayNoDistributionBars)
{
    TCaRaftBoardBearingSteelAnalysis bearing;
    EXPECT_EQ(bearing.GetCompCategory(), "基础工程");
    EXPECT_EQ(bearing.GetCompSubClass(), "筏板负筋");
    FSettings.Values["筏基负筋根数计算方式"] = "向下取整";
    EXPECT_EQ(bearing.GetBarCount(nullptr, 200, {0, 3000}), 14);
    FSettings.Values["筏形基础边缘第一根钢筋距基础边/梁边的距离"] = "BHC";
    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_DOUBLE_EQ(bearing.GetStartDistance(component.get(), 200), 0) << "no host slab, no cover";

    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    EXPECT_FALSE(bearing.CreateCompSteels(component.get(), "", TCaRaftBoardCompTopSteel::StaticClassInfo(),
                                          list.get(), "B12@200"));
    EXPECT_TRUE(bearing.CreateCompSteels(component.get(), "", TCaRaftBoardCompBearingSteel::StaticClassInfo(),
                                         list.get(), "B12@200"));
    EXPECT_EQ(list->GetCount(), 0);
    std::string message;
    EXPECT_FALSE(bearing.Validate("B12@40", message));
    EXPECT_EQ(message, "间距范围有误，正确的应为[50,5000]");
}

TEST_F(RaftBoardSteelAnalysis, SpanningBarsStartHalfASpacingFromTheEdgesAndAreCutAtSupports)
{
    TCaSpanRaftBoardCompSteelAnalysis span;
    EXPECT_EQ(span.GetCompSubClass(), "跨筏板主筋");
    EXPECT_EQ(span.GetSteelKind(), "纵筋");
    EXPECT_TRUE(span.IsMatch("B12/B14@200"));
    EXPECT_FALSE(span.IsMatch("B12.5@200")) << "whole diameters only";

    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    TCaMultiPolygonList own;
    TCaMultiPolygon& polygon = own.AddNew();
    for (const GPointF p : {GPointF{0, 0}, GPointF{3000, 0}, GPointF{3000, 1000}, GPointF{0, 1000}})
        polygon.GetOuterLoop().AddPoint(p.X, p.Y);
    ASSERT_TRUE(span.PrepareRegion(own, TCaMultiPolygonList(), std::numbers::pi / 2, 160000));
    // Before any notation matched the bars have no diameter yet.
    EXPECT_NO_THROW(span.LayBars(*component, list.get(), TCaSpanRaftBoardCompSteel::StaticClassInfo(), 200));
    list->Clear();

    EXPECT_TRUE(span.CreateCompSteels(component.get(), "", TCaSpanRaftBoardCompSteel::StaticClassInfo(), list.get(),
                                      "B12/B14@200"));
    EXPECT_EQ(list->GetCount(), 0) << "nothing drawn, nothing laid";
    ASSERT_TRUE(span.PrepareRegion(own, TCaMultiPolygonList(), std::numbers::pi / 2, 160000));
    span.LayBars(*component, list.get(), TCaSpanRaftBoardCompSteel::StaticClassInfo(), 200);
    ASSERT_EQ(list->GetCount(), 15);
    std::vector<double> firstFour;
    for (int i = 0; i < 4; ++i) {
        auto* bar = dynamic_cast<TCaSpanRaftBoardCompSteel*>(list->Items(i));
        ASSERT_NE(bar, nullptr);
        firstFour.push_back(bar->GetSX());
    }
    std::sort(firstFour.begin(), firstFour.end());
    const std::vector<double> expected{100, 250, 2750, 2900};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(firstFour[i], expected[i], 1e-6);

    auto* first = static_cast<TCaSpanRaftBoardCompSteel*>(list->Items(0));
    first->SetLeftBendLength(150);
    span.CutIntoPieces(list.get(), *first, {{0, 0}, {0, 400}, {0, 600}, {0, 1000}}, {});
    ASSERT_EQ(list->GetCount(), 16) << "four points: the bar and one copy";
    auto* copy = static_cast<TCaSpanRaftBoardCompSteel*>(list->Items(15));
    EXPECT_NEAR(first->GetEY() - first->GetSY(), 400, 1e-6);
    EXPECT_NEAR(copy->GetSY(), 600, 1e-6);
    EXPECT_EQ(copy->GetLeftBendLength(), 150);
    EXPECT_EQ(copy->GetSteelDiameter(), first->GetSteelDiameter());

    span.CutIntoPieces(list.get(), *copy, {{0, 0}, {0, 400}, {0, 600}}, {});
    EXPECT_EQ(list->GetCount(), 15) << "three points: the bar is removed";
}

} // namespace
