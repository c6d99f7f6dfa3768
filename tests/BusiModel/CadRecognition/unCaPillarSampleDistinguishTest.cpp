// Reading rectangular column details: closing edge lines into outlines, the
// leader and its label texts, bar notations by count and by edge, the size
// from a size text or from the figures beside the outline, and hoop legs.
#include "BusiModel/CadRecognition/unCaPillarSampleDistinguish.h"

#include "BusiModel/SteelCalcKinds/kvldPillarNotationClasses.h"
#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

using TEngine = TCaPillarSampleDistinguish;

TEST(PillarSampleBarTexts, FilterKeepsGradesPlusSignsAndDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4C25(角筋)", "4C25"}, {"4c25", "425"},     {"4 C 25", "4C25"},
        {"4BF25", "4BF25"},     {"2CF20+2EF18", "2CF20+2EF18"}, {"(角筋)4C25", "4C25"},
    };
    for (const auto& [text, filtered] : cases)
        EXPECT_EQ(TEngine::FilterBarText(TEngine::CutAtBracket(text)), filtered) << text;
    EXPECT_EQ(TEngine::CutAtBracket("角筋)4C25"), "4C25");
}

class PillarSample : public ::testing::Test {
protected:
    PillarSample() { RegisterPillarNotationClasses(); }
    ~PillarSample() override { UnregisterPillarNotationClasses(); }

    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.SetLabelDistance(600);
        FEngine.SetCentreDistance(1200);
        FEngine.Prepare();
    }
    // A square outline of four lines on "EDGE", lower left at (X, Y).
    static void Square(TRecognitionDrawing& D, double X, double Y, double Size, double Gap = 0)
    {
        D.Line("EDGE", X, Y, X + Size, Y).Line("EDGE", X + Size, Y, X + Size, Y + Size);
        D.Line("EDGE", X + Size, Y + Size, X, Y + Size).Line("EDGE", X, Y + Size, X + Gap, Y + Gap);
    }
    // Picks an edge, a label and a bar line as the command's steps do, then recognises.
    void PickAndRecognise(double EdgeX, double EdgeY, double LabelX, double LabelY, double BarX, double BarY)
    {
        FEngine.SetStage(TEngine::kStageEdges);
        const auto edge = FEngine.PickAt(EdgeX, EdgeY);
        ASSERT_TRUE(edge);
        FEngine.CollectEdgeLayer(*edge);
        FEngine.SetStage(TEngine::kStageLabels);
        ASSERT_TRUE(FEngine.PickAt(LabelX, LabelY));
        FEngine.SetStage(TEngine::kStageBarLines);
        ASSERT_TRUE(FEngine.PickAt(BarX, BarY));
        FEngine.Recognise();
    }
    TCaPrimaryPillarSteelInfo& Result(int Index) const { return *FEngine.GetResults().GetInfo(Index); }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TEngine FEngine{&FCommand};
};



// Two details side by side: KZ1 with a size text, four corner bars and side
// bars on its edges; KZ2 with twelve bars, which leave no side bars.
TEST_F(PillarSample, TwoDetailsGiveCornerBarsAndAllBars)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600);
    d.Line("LEAD", 400, 400, 900, 1000);
    d.Text("LABEL", 950, 1000, "KZ1").Text("LABEL", 950, 880, "600X500");
    d.Text("LABEL", 950, 760, "4C25(角筋)").Text("LABEL", 950, 640, "A10@100");
    d.Text("LABEL", 200, 620, "3C20");
    d.TurnedText("LABEL", -120, 200, "2C18", 90);
    d.Rectangle("BAR", 25, 25, 575, 575);
    Square(d, 5000, 0, 600);
    d.Line("LEAD", 5400, 400, 5900, 1000);
    d.Text("LABEL", 5950, 1000, "KZ2").Text("LABEL", 5950, 880, "600x600").Text("LABEL", 5950, 760, "12C25");
    d.Text("LABEL", 5200, 620, "3C20");
    Load(d);
    PickAndRecognise(300, 0, 960, 1040, 300, 25);
    ASSERT_EQ(FEngine.GetOutlines().size(), 2u);
    ASSERT_EQ(FEngine.GetResults().GetCount(), 2);
    const TCaPrimaryPillarSteelInfo& first = Result(0);
    EXPECT_EQ(first.GetPillarName(), "KZ1");
    EXPECT_EQ(first.GetPillarBLength(), "600");
    EXPECT_EQ(first.GetPillarHLength(), "500");
    EXPECT_EQ(first.GetFilletSteelInfo(), "4C25");
    EXPECT_EQ(first.GetAllLongSteelInfo(), "");
    EXPECT_EQ(first.GetStirrupInfo(), "A10@100");
    EXPECT_EQ(first.GetBSideSteelInfo(), "3C20");
    EXPECT_EQ(first.GetHSideSteelInfo(), "2C18");
    EXPECT_EQ(first.GetSteelLimps(), "2*2");
    const TCaPrimaryPillarSteelInfo& second = Result(1);
    EXPECT_EQ(second.GetPillarName(), "KZ2");
    EXPECT_EQ(second.GetPillarBLength(), "600");
    EXPECT_EQ(second.GetAllLongSteelInfo(), "12C25");
    EXPECT_EQ(second.GetFilletSteelInfo(), "");
    EXPECT_EQ(second.GetBSideSteelInfo(), "") << "no side bars beside all bars";
    EXPECT_TRUE(second.GetChecked());
}

TEST_F(PillarSample, CornersApartByAHundredthDoNotClose)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600, 0.01);
    d.Line("LEAD", 400, 400, 900, 1000);
    d.Text("LABEL", 950, 1000, "KZ1").Text("LABEL", 950, 880, "600X600");
    d.Rectangle("BAR", 25, 25, 575, 575);
    Load(d);
    // The pick still takes the line: it allows a unit at the corners.
    PickAndRecognise(300, 0, 960, 1040, 300, 25);
    EXPECT_TRUE(FEngine.GetOutlines().empty());
    EXPECT_EQ(FEngine.GetResults().GetCount(), 0);
}

TEST_F(PillarSample, FiguresBesideTheOutlineGiveTheSize)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600);
    d.Line("LEAD", 400, 400, 900, 1000);
    d.Text("LABEL", 950, 1000, "KZ3");
    // 600 under the bottom edge, 500 beside the right one; KZ1 at the top is no figure.
    d.Text("LABEL", 255, -150, "600").Text("LABEL", 650, 250, "500").Text("LABEL", 250, 650, "KZ1");
    d.Rectangle("BAR", 25, 25, 575, 575);
    Load(d);
    FEngine.SetCentreDistance(800);
    PickAndRecognise(0, 300, 960, 1040, 300, 25);
    ASSERT_EQ(FEngine.GetResults().GetCount(), 1);
    EXPECT_EQ(Result(0).GetPillarName(), "KZ3");
    EXPECT_EQ(Result(0).GetPillarBLength(), "600");
    EXPECT_EQ(Result(0).GetPillarHLength(), "500");
}

TEST_F(PillarSample, HoopLegsCountTheSidesCrossingTheMiddle)
{
    struct TCase {
        std::vector<std::vector<kvld::cad::TCadPoint>> Hoops;
        const char* Legs;
    };
    const TCase cases[] = {
        {{}, "2*2"},
        {{{{25, 25}, {575, 25}, {575, 575}, {25, 575}}}, "2*2"},
        {{{{25, 25}, {575, 25}, {575, 575}, {25, 575}}, {{200, 25}, {400, 25}, {400, 575}, {200, 575}}}, "4*2"},
    };
    for (const TCase& c : cases) {
        TRecognitionDrawing d;
        Square(d, 0, 0, 600);
        d.Polyline("BAR", {{700, 0}, {800, 0}});
        for (const auto& hoop : c.Hoops)
            d.Polyline("BAR", hoop, true);
        Load(d);
        // The picked polyline takes its layer's polylines along.
        FEngine.SetStage(TEngine::kStageBarLines);
        ASSERT_TRUE(FEngine.PickAt(750, 0));
        const kvld::cad::TCadBox box{0, 0, 600, 600};
        EXPECT_EQ(FEngine.CountHoopLegs(box, FEngine.CollectHoops(box)), c.Legs) << c.Hoops.size();
    }
}

TEST_F(PillarSample, EdgePickNeedsAClosedRectangleAndLabelsNeedTexts)
{
    TRecognitionDrawing d;
    Square(d, 0, 0, 600);
    d.Line("LOOSE", 2000, 0, 2600, 0).Line("LOOSE", 2600, 0, 2600, 600);
    d.Text("LABEL", 3000, 0, "KZ1");
    Load(d);
    FEngine.SetStage(TEngine::kStageEdges);
    EXPECT_TRUE(FEngine.PickAt(300, 0));
    EXPECT_FALSE(FEngine.PickAt(2300, 0));
    FEngine.SetStage(TEngine::kStageLabels);
    EXPECT_FALSE(FEngine.PickAt(300, 0)) << "a line is no label";
    EXPECT_TRUE(FEngine.PickAt(3050, 40));
    EXPECT_EQ(FEngine.GetLabels().Count(), 1u);
}

// A crowded sheet of details: outlines of many sizes drawn as chained lines in
// either direction or as polylines, leaders out of them in all directions,
// labels with and without a name, edge texts both ways, hoops, and lines and
// texts of other details' layers crossing them, all jittered. The fold of
// every pillar record is the engine's answer from when every outline asked
// every leader, bar line and label, and chaining asked every pending line.
TEST_F(PillarSample, ACrowdedSheetReadsAsAskingEveryLeaderBarAndLabelDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    int name = 0;
    GPointF edge, label, bar;
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 12; ++k) {
            const double x = k * 2200 + jitter(300), y = r * 2000 + jitter(300);
            const double b = 300 + jitter(6) * 50, h = 300 + jitter(6) * 50;
            if (jitter.OneIn(4))
                d.Polyline("EDGE", {{x, y}, {x + b, y}, {x + b, y + h}, {x, y + h}, {x, y}});
            else if (jitter.OneIn(2))
                d.Line("EDGE", x, y, x + b, y).Line("EDGE", x + b, y, x + b, y + h).Line("EDGE", x + b, y + h, x, y + h)
                    .Line("EDGE", x, y + h, x, y);
            else
                d.Line("EDGE", x, y + h, x + b, y + h).Line("EDGE", x, y, x, y + h).Line("EDGE", x + b, y, x + b, y + h)
                    .Line("EDGE", x + b, y, x, y);
            const double turn[] = {jitter(2) == 0 ? 1.0 : -1.0, 300.0 + jitter(500), 200.0 + jitter(500)};
            const double ex = x + b / 2 + turn[0] * (b / 2 + turn[1]), ey = y + h / 2 + turn[2];
            d.Line("LEAD", x + b / 2, y + h / 2, ex, ey);
            const bool named = !jitter.OneIn(5);
            const std::string n = "KZ" + std::to_string(++name);
            if (r == 0 && k == 0) {
                edge = {x + b / 2, y};
                label = {std::max(ex, x + b / 2) + 60, std::max(ey, y + h / 2) + 40};
                bar = {x + 25 + 100, y + 25};
            }
            const double lx = std::max(ex, x + b / 2) + 50, ly = std::max(ey, y + h / 2);
            d.Text("LABEL", lx, ly, named || (r == 0 && k == 0) ? n : "说明");
            const double at[] = {jitter(150), jitter(150)};
            d.Text("LABEL", lx + at[0], ly - 120, std::to_string(static_cast<int>(b)) + "X" + std::to_string(static_cast<int>(h)));
            d.Text("LABEL", lx, ly - 240 - at[1], jitter.OneIn(2) ? "4C25(角筋)" : "12C22");
            if (!jitter.OneIn(3))
                d.Text("LABEL", lx, ly - 360, "A10@100/200");
            if (!named) {
                const double near[] = {jitter(400), jitter(400)};
                d.Text("LABEL", x + b / 2 + near[0], y - 300 - near[1], n);
            }
            if (jitter.OneIn(2))
                d.Text("LABEL", x + b / 2 - 50, y + h + 40 + jitter(300), "3C20");
            if (jitter.OneIn(2))
                d.TurnedText("LABEL", x + b + 40 + jitter(300), y + h / 2 - 50, "2C18", 90);
            if (!jitter.OneIn(4)) {
                d.Rectangle("BAR", x + 25, y + 25, x + b - 25, y + h - 25);
                if (jitter.OneIn(2))
                    d.Rectangle("BAR", x + b / 3, y + 25, x + 2 * b / 3, y + h - 25);
            }
            const double noise[] = {jitter(2200), jitter(2000), jitter(1500), jitter(1500)};
            d.Line("LEAD", x + noise[0], y + noise[1], x + noise[0] - 700 + noise[2], y + noise[1] - 700 + noise[3]);
            if (jitter.OneIn(3))
                d.Text("LABEL", x + noise[2], y + noise[3], "KZ" + std::to_string(name + 1000));
        }
    Load(d);
    PickAndRecognise(edge.X, edge.Y, label.X, label.Y, bar.X, bar.Y);
    kvld::cad::test::TResultFold fold;
    for (int i = 0; i < FEngine.GetResults().GetCount(); ++i) {
        const TCaPrimaryPillarSteelInfo& p = Result(i);
        for (const std::string& part :
             {p.GetPillarName(), p.GetPillarBLength(), p.GetPillarHLength(), p.GetAllLongSteelInfo(),
              p.GetFilletSteelInfo(), p.GetBSideSteelInfo(), p.GetHSideSteelInfo(), p.GetStirrupInfo(),
              p.GetSteelLimps(), p.GetHoopFigureB(), p.GetHoopFigureH()})
            fold.Take(part);
    }
    EXPECT_EQ(FEngine.GetOutlines().size(), 144u);
    EXPECT_EQ(FEngine.GetResults().GetCount(), 76);
    EXPECT_EQ(fold.Value(), 17597228412462976309ull);
}

} // namespace
