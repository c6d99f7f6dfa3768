#include "BusiModel/CadRecognition/unCaBoardSupportSteelDistinguish.h"

#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kvld::cad::TCadPoint;
using kvld::cad::test::TRecognitionDrawing;

// A top bar (two hook legs, four vertices) from (X1, Y) to (X2, Y).
std::vector<TCadPoint> TopBar(double X1, double X2, double Y = 0)
{
    return {{X1, Y - 100}, {X1, Y}, {X2, Y}, {X2, Y - 100}};
}
// A bottom bar (five vertices) from (X, Y1) up to (X, Y2).
std::vector<TCadPoint> BottomBar(double X, double Y1, double Y2)
{
    return {{X + 100, Y1 - 50}, {X + 100, Y1}, {X, Y1}, {X, Y2}, {X + 100, Y2}};
}
// A vertical support edge through X.
TRecognitionDrawing& Edge(TRecognitionDrawing& D, double X) { return D.Line("BEAM", X, -500, X, 500); }

class BoardSupportSteel : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.Clear();
        FEngine.SetCadImage(&FImage);
    }
    const kvld::cad::TCadEntity& EntityNo(std::size_t Index) { return FEngine.GetCADDrawing()->Entities.at(Index); }

    kvld::cad::test::TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaBoardSupportSteelDistinguish FEngine{&FCommand};
};

TEST_F(BoardSupportSteel, BarLinesAreToldByTheSpreadOfTheirRightAngledCrossings)
{
    using TClass = TCaBoardSupportSteelDistinguish::TBarClass;
    const double tilt85 = 85 * std::numbers::pi / 180;
    const double tilt80 = 80 * std::numbers::pi / 180;
    struct TCase {
        const char* Name;
        std::vector<TCadPoint> Bar;
        std::vector<double> Edges;
        double TiltedAt;
        double Tilt;
        TClass Class;
    };
    const TCase cases[] = {
        {"a top bar with crossings 70 % apart", TopBar(0, 2000), {300, 1700}, 0, 0, TClass::kBarLine},
        {"a top bar with crossings 60 % apart", TopBar(0, 2000), {400, 1600}, 0, 0, TClass::kNotBarLine},
        {"a bottom bar with crossings 60 % apart", BottomBar(0, 0, 2000), {}, 0, 0, TClass::kBarLine},
        {"one crossing", TopBar(0, 2000), {300}, 0, 0, TClass::kNotBarLine},
        {"an end 401 past the nearest crossing", TopBar(0, 2000), {200, 1599}, 0, 0, TClass::kSpanBarLine},
        {"an end 400 past the nearest crossing", TopBar(0, 2000), {200, 1600}, 0, 0, TClass::kBarLine},
        {"a support at 85 degrees", TopBar(0, 2000), {300}, 1700, tilt85, TClass::kBarLine},
        {"a support at 80 degrees", TopBar(0, 2000), {300}, 1700, tilt80, TClass::kNotBarLine},
    };
    for (const TCase& c : cases) {
        TRecognitionDrawing d;
        d.Polyline("FJ", c.Bar);
        if (c.Bar.size() == 5) {
            // The bottom bar runs up x = 0: its supports are horizontal.
            d.Line("BEAM", -500, 400, 500, 400).Line("BEAM", -500, 1600, 500, 1600);
        }
        for (double x : c.Edges)
            Edge(d, x);
        if (c.TiltedAt > 0)
            d.Line("BEAM", c.TiltedAt - 500 * std::cos(c.Tilt), -500 * std::sin(c.Tilt),
                   c.TiltedAt + 500 * std::cos(c.Tilt), 500 * std::sin(c.Tilt));
        Load(d);
        EXPECT_EQ(FEngine.ClassifyBarPolyline(&EntityNo(0)), c.Class) << c.Name;
    }
}

TEST_F(BoardSupportSteel, LabelsAreTheTurnedTextsNearTheBarWithAnAtSignOrATableCode)
{
    TRecognitionDrawing d;
    d.Polyline("FJ", TopBar(0, 2000)).Text("BZ", 500, 1000, "B12@200").Text("BZ", 500, 3000, "k8");
    d.TurnedText("BZ", 5000, 1000, "C10@150", 90).TurnedText("BZ", 7000, 1000, "A8@200", 150);
    Edge(d, 300);
    Edge(d, 1700);
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(550, 1050));
    ASSERT_EQ(FEngine.LabelTexts().Count(), 4u) << "every text of the layer";
    const kvld::cad::TCadBox& box = EntityNo(1).Extents;
    const double centreY = (box.Bottom + box.Top) / 2;
    const auto along = [](double Y) { return GLineSeg{{0, Y}, {3000, Y}}; };
    EXPECT_EQ(FEngine.FindBarLabel(along(centreY - 399), FEngine.LabelTexts()), "B12@200");
    EXPECT_EQ(FEngine.FindBarLabel(along(centreY - 400), FEngine.LabelTexts()), "");
    const kvld::cad::TCadBox& code = EntityNo(2).Extents;
    const GLineSeg underCode = along((code.Bottom + code.Top) / 2 - 100);
    EXPECT_EQ(FEngine.FindBarLabel(underCode, FEngine.LabelTexts()), "") << "a bare code without a table";
    FEngine.OnCheckCode = [](std::string_view Text) { return Text == "k8"; };
    EXPECT_EQ(FEngine.FindBarLabel(underCode, FEngine.LabelTexts()), "k8");
    // Rotated 90: only a vertical bar matches, drawn either way.
    const kvld::cad::TCadBox& turned = EntityNo(3).Extents;
    const double cx = (turned.Left + turned.Right) / 2;
    EXPECT_EQ(FEngine.FindBarLabel({{cx + 100, 0}, {cx + 100, 3000}}, FEngine.LabelTexts()), "C10@150");
    EXPECT_EQ(FEngine.FindBarLabel({{cx + 100, 3000}, {cx + 100, 0}}, FEngine.LabelTexts()), "C10@150");
    // A bar rising at 30 degrees has the direction 150.
    const kvld::cad::TCadBox& rising = EntityNo(4).Extents;
    const GPointF c{(rising.Left + rising.Right) / 2, (rising.Bottom + rising.Top) / 2};
    const GLineSeg bar{{c.X - 500, c.Y - 500 * std::tan(std::numbers::pi / 6)},
                       {c.X + 500, c.Y + 500 * std::tan(std::numbers::pi / 6)}};
    EXPECT_EQ(FEngine.FindBarLabel(bar, FEngine.LabelTexts()), "A8@200");
}

TEST_F(BoardSupportSteel, CrossingBarsJoinTheirHorizontalBarOnceEachAndRepeatsAreDropped)
{
    // Both vertical bars cross the supports at 700 and 3300 and end within
    // 400 of them, so they are 2600 to 3400 long.
    struct TCase {
        const char* Name;
        double FirstLength;
        double SecondLength;
        bool SecondTop;
        std::size_t Crossing;
    };
    const TCase cases[] = {
        {"bottom bars of 3000 and 3300", 3000, 3300, false, 1},
        {"bottom bars of 2700 and 3300", 2700, 3300, false, 2},
        {"a top bar after a bottom bar", 3000, 3000, true, 2},
    };
    for (const TCase& c : cases) {
        TRecognitionDrawing d;
        // Supports: vertical edges for the horizontal bar, horizontal ones for the verticals.
        d.Line("BEAM", 200, 0, 200, 4000).Line("BEAM", 3800, 0, 3800, 4000);
        d.Line("BEAM", 0, 700, 4000, 700).Line("BEAM", 0, 3300, 4000, 3300);
        d.Polyline("FJ", TopBar(0, 4000, 2000));
        d.Polyline("FJ", BottomBar(1000, 2000 - c.FirstLength / 2, 2000 + c.FirstLength / 2));
        const double y1 = 2000 - c.SecondLength / 2;
        const double y2 = 2000 + c.SecondLength / 2;
        if (c.SecondTop)
            d.Polyline("FJ", {{1400, y1}, {1500, y1}, {1500, y2}, {1400, y2}});
        else
            d.Polyline("FJ", BottomBar(1500, y1, y2));
        // A vertical bar away from the horizontal one.
        d.Polyline("FJ", BottomBar(6000, 500, 3500));
        d.Line("BEAM", 5000, 700, 7000, 700).Line("BEAM", 5000, 3300, 7000, 3300);
        d.Text("BZ", 2500, 2050, "B12@200");
        Load(d);
        ASSERT_TRUE(FEngine.PickSample(3000, 2000)) << c.Name;
        EXPECT_EQ(FEngine.GetPickState(), -1) << c.Name;
        ASSERT_TRUE(FEngine.PickSample(2550, 2080)) << c.Name;
        EXPECT_EQ(FEngine.GetPickState(), 0) << c.Name;
        EXPECT_EQ(FEngine.BarPolylines().Count(), 4u) << c.Name;
        ASSERT_TRUE(FEngine.Recognize()) << c.Name;
        ASSERT_EQ(FEngine.Results().size(), 1u) << c.Name << ": the lone vertical bar makes no result";
        const TCaDistinguishResult& result = *FEngine.Results().front();
        EXPECT_EQ(result.Label, "B12@200") << c.Name;
        EXPECT_EQ(result.HookKind, 0) << c.Name;
        EXPECT_EQ(result.CrossSegments.size(), c.Crossing) << c.Name;
        EXPECT_EQ(result.CrossHookKinds.front(), 1) << c.Name;
        EXPECT_EQ(result.CrossLabels.size(), c.Crossing) << c.Name;
    }
}

TEST_F(BoardSupportSteel, ASpanBarRunsFromItsLeftEndWithTheLengthsBesideItsHalves)
{
    TRecognitionDrawing d;
    // Drawn right to left, reaching 800 past the supports at 800 and 4200.
    d.Polyline("KB", {{5000, -100}, {5000, 0}, {0, 0}, {0, -100}});
    Edge(d, 800);
    Edge(d, 4200);
    d.Text("BZ", 400, 50, "1200").Text("BZ", 4400, 50, "900").Text("BZ", 2500, 50, "C10@150");
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(2500, 0));
    EXPECT_EQ(FEngine.SpanPolylines().Count(), 1u);
    ASSERT_TRUE(FEngine.PickSample(2550, 80));
    EXPECT_EQ(FEngine.GetPickState(), -2) << "only span bars picked";
    ASSERT_TRUE(FEngine.Recognize());
    EXPECT_TRUE(FEngine.Results().empty());
    ASSERT_EQ(FEngine.SpanResults().size(), 1u);
    const TCaDistinguishResult_Span& span = *FEngine.SpanResults().front();
    EXPECT_EQ(span.Segment.P0, (GPointF{0, 0}));
    EXPECT_EQ(span.Segment.P1, (GPointF{5000, 0}));
    EXPECT_EQ(span.LeftLabel, "1200");
    EXPECT_EQ(span.RightLabel, "900");
    EXPECT_EQ(span.Label, "C10@150");

    FEngine.Clear();
    EXPECT_EQ(FEngine.GetPickState(), -1);
    EXPECT_FALSE(FEngine.PickSample(9000, 9000));
    EXPECT_FALSE(FEngine.Recognize());
}

// A crowded slab: on a jittered grid of cells that reach into each other,
// top, bottom and span bars cross supports of their own and of their
// neighbours, among bar labels, span lengths and plain numbers of both
// turns. The results are folded into one number; it was taken from the
// engine that asked every line and every text for every bar, and an index
// must keep it.
TEST_F(BoardSupportSteel, ACrowdedSlabRecognisesAsAskingEveryLineAndTextDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    GPointF bar, label;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const double x = column * 2600 + jitter(300), y = row * 2600 + jitter(300);
            const double topY = y + 1200 + jitter(600), bottomX = x + 1200 + jitter(600);
            const double reach = jitter.OneIn(4) ? 900 : 0;
            if (row == 0 && column == 0)
                bar = {x + 1000, topY};
            d.Polyline("FJ", TopBar(x + 300, x + 2700 + reach, topY));
            d.Polyline("FJ", BottomBar(bottomX, y + 300 + jitter(200), y + 2700));
            // Drawn in a braced list, whose elements are taken left to right
            // on every compiler (arguments of a call are not).
            const double s[] = {jitter(200), jitter(200), jitter(200), jitter(200),
                                jitter(200), jitter(200), jitter(200), jitter(200)};
            d.Line("BEAM", x + 500 + s[0], y, x + 500 + s[1], y + 3000);
            d.Line("BEAM", x + 2300 + s[2], y, x + 2300 + s[3], y + 3000);
            d.Line("BEAM", x, y + 500 + s[4], x + 3000, y + 500 + s[5]);
            d.Line("BEAM", x, y + 2300 + s[6], x + 3000, y + 2300 + s[7]);
            const double labelX = x + 600 + jitter(1200), labelY = topY + 50 + jitter(300);
            if (row == 0 && column == 0)
                label = {labelX + 40, labelY + 40};
            d.TurnedText("BZ", labelX, labelY, jitter.OneIn(2) ? "C8@100" : "B12@200", 0);
            const double t[] = {jitter(300), jitter(1500), jitter(700), jitter(1500)};
            d.TurnedText("BZ", bottomX - 350 + t[0], y + 600 + t[1], "C10@150", 90);
            d.TurnedText("BZ", bottomX - 350 + t[2], y + 600 + t[3], "A6@250", jitter.OneIn(2) ? 90 : 0);
            for (int k = 0; k < 3; ++k) {
                const double n[] = {jitter(3000), jitter(700), jitter(2000)};
                d.TurnedText("BZ", x + n[0], topY - 350 + n[1], std::to_string(1000 + n[2]), 0);
            }
        }
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(bar.X, bar.Y));
    ASSERT_TRUE(FEngine.PickSample(label.X, label.Y));
    ASSERT_TRUE(FEngine.Recognize());
    kvld::cad::test::TResultFold fold;
    const auto take = [&](const auto& Part) { fold.Take(Part); };
    const auto takeSegment = [&](const GLineSeg& S) {
        for (const double v : {S.P0.X, S.P0.Y, S.P1.X, S.P1.Y})
            take(v);
    };
    for (const auto& result : FEngine.Results()) {
        takeSegment(result->Segment);
        take(result->Label + std::to_string(result->HookKind));
        for (std::size_t k = 0; k < result->CrossSegments.size(); ++k) {
            takeSegment(result->CrossSegments[k]);
            take(result->CrossLabels[k] + std::to_string(result->CrossHookKinds[k]));
        }
    }
    for (const auto& span : FEngine.SpanResults()) {
        takeSegment(span->Segment);
        take(span->Label + "/" + span->LeftLabel + "/" + span->RightLabel);
    }
    EXPECT_EQ(FEngine.Results().size(), 51u);
    EXPECT_EQ(FEngine.SpanResults().size(), 8u);
    EXPECT_EQ(fold.Value(), 431062545174079908ull);
}

} // namespace
