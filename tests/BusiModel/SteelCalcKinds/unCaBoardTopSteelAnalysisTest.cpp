// The slab top-bar analysis that the other slab analyses build on: grades,
// diameters and spacing of a notation, the layout region and its strips, the
// bar lines across a strip and the supports of a bar's ends.
#include "BusiModel/SteelCalcKinds/unCaBoardTopSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Steel/unCaBoardCompSteel.h"
#include "BusiModel/Steel/unCaBoardSteelComponentIntf.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/FakeCalcSettings.h"
#include "BusiModel/SteelCalcKinds/unCaBoardLayerSteelAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adds a rectangle from two opposite corners. The loop gets four points and no closing one.
void AddRectangle(TCaMultiPolygonList& List, double X1, double Y1, double X2, double Y2)
{
    TCaMultiPolygon& polygon = List.AddNew();
    polygon.GetOuterLoop().AddPoint(X1, Y1);
    polygon.GetOuterLoop().AddPoint(X2, Y1);
    polygon.GetOuterLoop().AddPoint(X2, Y2);
    polygon.GetOuterLoop().AddPoint(X1, Y2);
}

class BoardTopSteelAnalysis : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This rule rounds up and adds nothing, and 50 is kept free at both ends: a strip of 1000
        // with a spacing of 100 gives 900 / 100 = 9 bars.
        FSettings.Values["受力筋根数计算方式"] = "向上取整";
        FSettings.Values["起始受力钢筋、负筋距支座边距离"] = "50";
    }

    kvld::test::TFakeCalcSettings FSettings;
};

TEST(BoardTopSteelNotation, GradeAndDiameterOfAGroup)
{
    // Each row holds the text, whether it parses, and the diameter and grade expected. A failed
    // parse still hands back the part it could read: "12" keeps its digits without a grade, and
    // "C1.2.3" keeps the grade but no diameter. A trailing zero is dropped, so 12.50 becomes 12.5.
    const std::tuple<const char*, bool, const char*, const char*> cases[] = {
        {"C12", true, "12", "C"}, {"BF12.50", true, "12.5", "BF"}, {"12", false, "12", ""},
        {"C", false, "", "C"},    {"C1.2.3", false, "", "C"},
    };
    for (const auto& [text, ok, diameter, grade] : cases) {
        SCOPED_TRACE(text);
        // Declared anew for each row, so that text left from an earlier row cannot pass for the
        // result of a failed parse.
        std::string d;
        std::string g;
        EXPECT_EQ(TCaBoardTopSteelAnalysis::ParseBarSpec(text, d, g), ok);
        EXPECT_EQ(d, diameter);
        EXPECT_EQ(g, grade);
    }
}

TEST(BoardTopSteelNotation, ValidateNamesTheFault)
{
    TCaBoardTopSteelAnalysis top;
    std::string message;
    // Spacing is checked before the diameter. No diameter would pass in this test, yet the message
    // names the spacing. 0 and 5001 lie just outside the two limits.
    EXPECT_FALSE(top.Validate("C12@0", message));
    EXPECT_EQ(message, "间距范围有误，正确的应为[1,5000]");
    EXPECT_FALSE(top.Validate("C12@5001", message));
    EXPECT_EQ(message, "间距范围有误，正确的应为[1,5000]");
    // 1.5 lies within the range but is reported as a fault of form, because the spacing must be a
    // whole number.
    EXPECT_FALSE(top.Validate("C12@1.5", message));
    EXPECT_EQ(message, "信息格式输入有误，正确格式如A10@100或A8/A10@100");
    // Without a project no diameter is in the unit-weight table.
    EXPECT_FALSE(top.Validate("C12@200", message));
    EXPECT_EQ(message, "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！");
}

TEST(BoardTopSteelNotation, OnlyTheTopPatternTakesDecimalDiameters)
{
    TCaBoardTopSteelAnalysis top;
    TCaBoardMiddleSteelAnalysis middle;
    EXPECT_TRUE(top.IsMatch("C12.5@200"));
    EXPECT_FALSE(middle.IsMatch("C12.5@200"));
    EXPECT_TRUE(middle.IsMatch("A8/BF10@100"));
    // Two grades without a spacing do not match; the part from the @ sign on is required.
    EXPECT_FALSE(middle.IsMatch("A8/A10"));
    // Both analyses show the same message, although their patterns differ in the decimal diameters
    // they take.
    EXPECT_EQ(top.GetErrorMessage(), middle.GetErrorMessage());
}

TEST(BoardTopSteelLayout, BarLinesStartAtBothEndsAndAlternate)
{
    // Even indexes count down from the high end of the strip and odd ones up from the low end, so
    // the lines close in on the middle: 1000 - 50 = 950, then 50, then 950 - 100 = 850, and so on.
    const TBoardStrip strip{0, 1000};
    const double expected[] = {950, 50, 850, 150, 750, 250};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(TCaBoardTopSteelAnalysis::BarLineY(i, strip, 50, 50, 100), expected[i]) << i;
    // With "50" and a spacing of 200 the two outer lines stay at s/2, the
    // others start at 50 + s.
    const double spaced[] = {900, 100, 750, 250, 550, 450};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(TCaBoardTopSteelAnalysis::BarLineY(i, strip, 100, 50, 200), spaced[i]) << i;
    // Intervals that share just an end point count as touching, while a gap of 0.5 is enough to
    // separate them.
    EXPECT_TRUE(TCaBoardTopSteelAnalysis::IntervalsTouch(0, 10, 10, 20));
    EXPECT_FALSE(TCaBoardTopSteelAnalysis::IntervalsTouch(0, 10, 10.5, 20));
}

TEST_F(BoardTopSteelAnalysis, TheRegionLessItsSupportsIsTurnedIntoStripsAcrossTheBars)
{
    TCaMultiPolygonList own;
    AddRectangle(own, 0, 0, 1000, 1000);
    TCaMultiPolygonList supports;
    // The support reaches 100 beyond the slab on both sides, so it cuts it right through and
    // leaves two pieces of 400 by 1000.
    AddRectangle(supports, 400, -100, 600, 1100);

    TCaBoardTopSteelAnalysis along;
    ASSERT_TRUE(along.PrepareRegion(own, supports, 0, 160000));
    ASSERT_EQ(along.GetStrips().size(), 1U) << "both pieces span the same extent";
    EXPECT_DOUBLE_EQ(along.GetStrips()[0].Low, 0);
    EXPECT_DOUBLE_EQ(along.GetStrips()[0].High, 1000);
    // A cut returns the points where the line enters and leaves the region, in pairs. At 500 these
    // are 0 and 400 for the first piece, 600 and 1000 for the second.
    const std::vector<double> xs = along.CutRegionAt(500);
    ASSERT_EQ(xs.size(), 4U);
    EXPECT_NEAR(xs[1], 400, 1e-6);
    EXPECT_NEAR(xs[2], 600, 1e-6);

    TCaBoardTopSteelAnalysis across;
    // Turned by a quarter, the bars run along Y and the strips are measured along X. The two
    // pieces now cover 0 to 400 and 600 to 1000, which do not touch, so they stay two strips.
    ASSERT_TRUE(across.PrepareRegion(own, supports, std::numbers::pi / 2, 160000));
    ASSERT_EQ(across.GetStrips().size(), 2U) << "the support parts the strips";
    EXPECT_NEAR(across.GetStrips()[0].High - across.GetStrips()[0].Low, 400, 1e-6);

    TCaBoardTopSteelAnalysis small;
    // Each piece has 400 x 1000 = 400000 mm², which passes the limit of 160000 used above but not
    // 500000. The area is judged piece by piece, after the supports are taken off.
    EXPECT_FALSE(small.PrepareRegion(own, supports, 0, 500000)) << "pieces below the smallest area hold no bars";
    // A piece of 300 by 500 (150000 mm²) holds none.
    TCaMultiPolygonList piece;
    AddRectangle(piece, 0, 0, 300, 500);
    EXPECT_FALSE(small.PrepareRegion(piece, TCaMultiPolygonList(), 0, 160000));
}

TEST_F(BoardTopSteelAnalysis, LaysOneBarPerPositionWithAlternateGrades)
{
    TCaBoardBottomSteelAnalysis bottom;
    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    // Without drawn polygons there is nothing to lay, yet the notation is taken.
    EXPECT_TRUE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompBottomSteel::StaticClassInfo(),
                                        list.get(), "A8/A10@100"));
    EXPECT_EQ(list->GetCount(), 0);
    // The analysis keeps grades and diameters from the notation even when it lays nothing. LayBars
    // below relies on them and is given only the spacing.
    EXPECT_EQ(bottom.GetFirstGrade() + bottom.GetFirstDiameter(), "A8");
    EXPECT_EQ(bottom.GetSecondGrade() + bottom.GetSecondDiameter(), "A10");

    TCaMultiPolygonList own;
    AddRectangle(own, 0, 0, 2000, 1000);
    // At a right angle the bars run along Y, so the positions are spread over the 2000 in X.
    ASSERT_TRUE(bottom.PrepareRegion(own, TCaMultiPolygonList(), std::numbers::pi / 2, 160000));
    bottom.LayBars(*component, list.get(), TCaBoardCompBottomSteel::StaticClassInfo(), 100);
    // (2000 - 2 x 50) / 100 rounded up.
    ASSERT_EQ(list->GetCount(), 19);
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaBoardCompBottomSteel*>(list->Items(i));
        ASSERT_NE(bar, nullptr);
        SCOPED_TRACE(i);
        // Lines come in pairs, one from each end, and the grade changes from pair to pair. Bars 0
        // and 1 take A8, 2 and 3 take A10, 4 and 5 take A8 again.
        EXPECT_EQ(bar->GetSteelDiameter(), i % 4 >= 2 ? "10" : "8");
        EXPECT_EQ(bar->GetSteelRadical(), "1");
        // The index starts at 0 here, whereas the distribution bars of the negative-bar analysis
        // are numbered from 1.
        EXPECT_EQ(bar->GetSteelIndex(), i);
        EXPECT_NEAR(std::abs(bar->GetEY() - bar->GetSY()), 1000, 1e-6) << "bars run along the drawn direction";
        EXPECT_NEAR(bar->GetSX(), bar->GetEX(), 1e-6);
    }
    auto* first = dynamic_cast<TCaBaseBoardCompSteel*>(list->Items(0));
    auto* second = dynamic_cast<TCaBaseBoardCompSteel*>(list->Items(1));
    // The first two bars are the outermost ones. Taking the smaller and the larger value leaves
    // open at which end the laying begins after the turn.
    EXPECT_NEAR(std::min(first->GetSX(), second->GetSX()), 50, 1e-6);
    EXPECT_NEAR(std::max(first->GetSX(), second->GetSX()), 1950, 1e-6);
}

// A slab of 3000 x 3000 with bars along X over two foundation beams: one
// along the bars (y 0..300), one across them (x 1400..1600). Each outline
// starts on the beam's end face, so its first and last points span that face
// and say nothing of the beam's direction; the centre line does.
TEST_F(BoardTopSteelAnalysis, AFoundationBeamRunsAlongTheBarsByItsCentreLine)
{
    TCaMultiPolygonList beams;
    TCaMultiPolygon& along = beams.AddNew();
    for (const auto& [x, y] : {std::pair{0.0, 300.0}, {3000.0, 300.0}, {3000.0, 0.0}, {0.0, 0.0}})
        along.GetOuterLoop().AddPoint(x, y);
    along.GetMidLoop().AddPoint(0, 150);
    along.GetMidLoop().AddPoint(3000, 150);
    TCaMultiPolygon& across = beams.AddNew();
    for (const auto& [x, y] : {std::pair{1400.0, 0.0}, {1400.0, 3000.0}, {1600.0, 3000.0}, {1600.0, 0.0}})
        across.GetOuterLoop().AddPoint(x, y);
    across.GetMidLoop().AddPoint(1500, 0);
    across.GetMidLoop().AddPoint(1500, 3000);
    // Each beam is tried with both directions, and the answers must swap. A test that looked at
    // the beam alone and not at the bar angle would fail one of the pairs.
    EXPECT_TRUE(TCaBoardTopSteelAnalysis::RunsAlongBars(along, 0));
    EXPECT_FALSE(TCaBoardTopSteelAnalysis::RunsAlongBars(across, 0));
    EXPECT_FALSE(TCaBoardTopSteelAnalysis::RunsAlongBars(along, std::numbers::pi / 2));
    EXPECT_TRUE(TCaBoardTopSteelAnalysis::RunsAlongBars(across, std::numbers::pi / 2));

    TCaMultiPolygonList own;
    AddRectangle(own, 0, 0, 3000, 3000);
    // Lays bottom bars on the slab with one beam as its support and returns their number. Analysis
    // and list are new in each call, so counts do not add up.
    const auto count = [&](const TCaMultiPolygon& Support) {
        TCaMultiPolygonList supports;
        supports.AddCopy(&Support);
        TCaBoardBottomSteelAnalysis bottom;
        auto component = kvld::MakeObject<TCaComponent>();
        auto list = kvld::MakeObject<TCaCompSingleSteelList>();
        EXPECT_TRUE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompBottomSteel::StaticClassInfo(),
                                            list.get(), "A8@200"));
        // -1 cannot be a bar count, so a region that was refused shows up in the comparison below
        // instead of passing as an empty result.
        if (!bottom.PrepareRegion(own, supports, 0, 160000))
            return -1;
        bottom.LayBars(*component, list.get(), TCaBoardCompBottomSteel::StaticClassInfo(), 200);
        return list->GetCount();
    };
    // The crossing beam is the support: the bar lines span the whole 3000,
    // (3000 - 2 x 50) / 200 rounded up, each running on over the beam.
    EXPECT_EQ(count(across), 15);
    // Were the beam along the bars taken, only 2700 would be left:
    // (2700 - 2 x 50) / 200 rounded up.
    EXPECT_EQ(count(along), 13);
}

TEST_F(BoardTopSteelAnalysis, NoBarsFromAnUnknownNotationOrWithoutSpacing)
{
    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    TCaBoardBottomSteelAnalysis bottom;
    // A valid notation goes first. The refusals that follow therefore meet an analysis that
    // already holds a grade and diameter, and that must not make it accept them.
    ASSERT_TRUE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompBottomSteel::StaticClassInfo(),
                                        list.get(), "A8@100"));
    TCaBoardTopSteelAnalysis top;
    // The four texts have the diameter before the grade, nothing at all, no number after the @
    // sign, and no spacing part.
    for (const char* notation : {"8A@100", "", "A8@", "A8/A10"}) {
        EXPECT_FALSE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompBottomSteel::StaticClassInfo(),
                                             list.get(), notation))
            << notation;
        EXPECT_FALSE(top.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompTopSteel::StaticClassInfo(),
                                          list.get(), notation))
            << notation;
    }
    EXPECT_EQ(list->GetCount(), 0);

    // "A8@0" is of the known form: a spacing of 0 or below lays no bar.
    TCaMultiPolygonList own;
    AddRectangle(own, 0, 0, 2000, 1000);
    ASSERT_TRUE(bottom.PrepareRegion(own, TCaMultiPolygonList(), std::numbers::pi / 2, 160000));
    // NaN is tried because it compares false with every number: a plain check for 0 or less would
    // let it through.
    for (double spacing : {0.0, -100.0, std::nan("")})
        bottom.LayBars(*component, list.get(), TCaBoardCompBottomSteel::StaticClassInfo(), spacing);
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(BoardTopSteelAnalysis, EachAnalysisTakesOnlyItsOwnBarClass)
{
    auto component = kvld::MakeObject<TCaComponent>();
    auto list = kvld::MakeObject<TCaCompSingleSteelList>();
    TCaBoardBottomSteelAnalysis bottom;
    EXPECT_FALSE(bottom.CreateCompSteels(component.get(), "钢筋信息", TCaBoardCompMiddleSteel::StaticClassInfo(),
                                         list.get(), "A8@100"));
    EXPECT_EQ(bottom.GetFirstGrade(), "") << "a refused class leaves the analysis as it was";
    TCaBoardTemperatureSteelAnalysis temperature;
    // The component is null, and the class is one this analysis does not take. The call must come
    // back with a refusal and not fail on the missing component.
    EXPECT_FALSE(temperature.CreateCompSteels(nullptr, "钢筋信息", TCaBoardCompTopSteel::StaticClassInfo(),
                                              list.get(), "A8@100"));
    EXPECT_EQ(temperature.GetSteelKind(), "温度筋");
    EXPECT_EQ(TCaBoardMiddleSteelAnalysis().GetSteelKind(), "中间层筋");
    EXPECT_EQ(bottom.GetCompSubClass(), "板受力筋");
}

TEST_F(BoardTopSteelAnalysis, EndsTakeTheSupportsTheyLieOn)
{
    // Records 1 and 2 are upright lines at x = 0 and x = 1000, and record 3 is a level line at y =
    // 2000. Record 2 is given no width.
    std::vector<TBoardRelaCompRecord> records(3);
    records[0].FNumber = "1";
    records[0].FWidth = 200;
    records[0].FLine = {{0, -100}, {0, 1100}};
    records[1].FNumber = "2";
    records[1].FLine = {{1000, 0}, {1000, 1000}};
    records[2].FNumber = "3";
    records[2].FWidth = 300;
    records[2].FLine = {{-100, 2000}, {1100, 2000}};
    TCaBoardTopSteelAnalysis top;
    auto bar = kvld::MakeObject<TCaBoardCompTopSteel>();
    top.AssignSupportNames({50, 500}, {1000.5, 500}, records, *bar);
    EXPECT_EQ(bar->GetLeftSupportNo(), "1");
    EXPECT_EQ(bar->GetRightSupportNo(), "2");

    auto loose = kvld::MakeObject<TCaBoardCompTopSteel>();
    top.AssignSupportNames({500, 500}, {500, 1900}, records, *loose);
    EXPECT_EQ(loose->GetLeftSupportNo(), "0");
    EXPECT_EQ(loose->GetRightSupportNo(), "3");
}

TEST_F(BoardTopSteelAnalysis, CountAndStartFollowTheSettings)
{
    TCaBoardTopSteelAnalysis top;
    EXPECT_EQ(top.GetBarCount(nullptr, 100, {0, 1000}), 9);
    // The setting changes while the same analysis stays in use, and the next count follows it, so
    // the settings have to be read at each call and not kept from the first one.
    FSettings.Values["受力筋根数计算方式"] = "向上取整+1";
    EXPECT_EQ(top.GetBarCount(nullptr, 100, {0, 1000}), 10);
    FSettings.Values["受力筋根数计算方式"] = "四舍五入";
    EXPECT_EQ(top.GetBarCount(nullptr, 200, {0, 1000}), 5) << "4.5 rounds away from zero";
    FSettings.Values["起始受力钢筋、负筋距支座边距离"] = "S/2";
    FSettings.Values["受力筋根数计算方式"] = "向下取整+1";
    EXPECT_DOUBLE_EQ(top.GetStartDistance(nullptr, 150), 75);
    // With S/2 the start distance is 75 at each end: (1000 - 150) / 150 = 5.67, down to 5, plus 1.
    EXPECT_EQ(top.GetBarCount(nullptr, 150, {0, 1000}), 6);
    FSettings.Values["起始受力钢筋、负筋距支座边距离"] = "保护层";
    // The cover is asked for without a component, and the start distance is then 0.
    EXPECT_DOUBLE_EQ(top.GetStartDistance(nullptr, 150), 0);
}

} // namespace
