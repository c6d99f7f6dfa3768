#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"

#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

class PillarEngine : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.SetMaxPillarLength(1500);
        FEngine.SetTextToCenterDistance(1000);
    }
    // The text of the pillar paired with the first outline polyline.
    std::string PairedText() const
    {
        if (FEngine.GetPolylineTexts().empty())
            return "-";
        return FImage.GetCadGraphic().Resolve(FEngine.GetPolylineTexts()[0])->Text;
    }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaPillarDistinguish FEngine{&FCommand};
};

TEST_F(PillarEngine, NumbersAreNeverNames)
{
    TRecognitionDrawing d;
    d.Rectangle("COL", 0, 0, 500, 500).Text("TXT", 600, 250, "600").Text("TXT", 600, 100, "1.5").Text("TXT", 900, 250, "KZ1");
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(0, 250));
    ASSERT_TRUE(FEngine.PickSample(910, 260));
    EXPECT_EQ(FEngine.GetNameTexts().Count(), 3u);
    ASSERT_TRUE(FEngine.MatchPolylinePillars());
    EXPECT_EQ(PairedText(), "KZ1");
    EXPECT_DOUBLE_EQ(FEngine.GetPolylinePillars()[0]->Angle, 0);
    EXPECT_DOUBLE_EQ(FEngine.GetPolylinePillars()[0]->MaxX, 500);
}

TEST_F(PillarEngine, OfTwoTextsAtOneDistanceTheEarlierNameWins)
{
    TRecognitionDrawing d;
    d.Rectangle("COL", 0, 0, 500, 500).Text("TXT", -425, 200, "KZ1").Text("TXT", 775, 200, "KZ2");
    for (const auto& [pickX, name] : {std::pair{800.0, "KZ1"}, std::pair{-400.0, "KZ2"}}) {
        Load(d);
        FEngine.Reset();
        ASSERT_TRUE(FEngine.PickSample(0, 250));
        ASSERT_TRUE(FEngine.PickSample(pickX, 210));
        ASSERT_TRUE(FEngine.MatchPolylinePillars());
        EXPECT_EQ(PairedText(), name);
    }
}

TEST_F(PillarEngine, ASideDrawnTwiceStillClosesTheRectangle)
{
    TRecognitionDrawing d;
    d.Line("COL", 0, 0, 500, 0).Line("COL", 500, 0, 500, 500).Line("COL", 500, 500, 0, 500).Line("COL", 0, 500, 0, 0);
    d.Line("COL", 500, 500, 500, 0).Text("TXT", 600, 250, "KZ1");
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(250, 0));
    ASSERT_EQ(FEngine.GetLineRects().size(), 1u);
    const TCaPillarRect& rect = *FEngine.GetLineRects()[0];
    EXPECT_DOUBLE_EQ(rect.MinX, 0);
    EXPECT_DOUBLE_EQ(rect.MaxY, 500);
    EXPECT_DOUBLE_EQ(rect.Angle, 0);
    ASSERT_TRUE(FEngine.PickSample(610, 260));
    ASSERT_TRUE(FEngine.MatchLineRectPillars());
    EXPECT_EQ(FEngine.GetLineRectTexts().size(), 1u);
}

TEST_F(PillarEngine, AnglesFoldIntoTheFirstQuarter)
{
    struct TCase {
        double Direction, Angle;
    };
    for (const TCase c : {TCase{0, 0}, TCase{45, 45}, TCase{90, 0}, TCase{90.3, 0}, TCase{120, 60}, TCase{100.5, 80},
                          TCase{101.5, 78}, TCase{180, 0}})
        EXPECT_DOUBLE_EQ(TCaPillarDistinguish::FoldRectAngle(c.Direction), c.Angle) << c.Direction;
}

TEST_F(PillarEngine, ALeaderCountsWithinFiveHundredOfTheRectangle)
{
    for (const auto& [gap, paired] : {std::pair{500.0, true}, std::pair{501.0, false}}) {
        TRecognitionDrawing d;
        d.Rectangle("COL", 0, 0, 500, 500).Line("LD", 500 + gap, 250, 900 + gap, 250).Text("TXT", 900 + gap, 200, "KZ1");
        Load(d);
        FEngine.Reset();
        ASSERT_TRUE(FEngine.PickSample(0, 250));
        ASSERT_TRUE(FEngine.PickSample(920 + gap, 210));
        EXPECT_EQ(FEngine.MatchPolylinePillars(), paired) << gap;
    }
}

TEST_F(PillarEngine, APickFarFromEveryPillarFindsNothing)
{
    TRecognitionDrawing d;
    d.Rectangle("COL", 0, 0, 500, 500).Text("TXT", 600, 250, "KZ1");
    Load(d);
    EXPECT_FALSE(FEngine.PickSample(3000, 3000));
    // Inside the outline, away from its sides: the smallest box holding the point.
    EXPECT_EQ(FEngine.PickSample(250, 250)->Index, 0u);
}

// A crowded floor where every pillar has several name texts and leaders
// within reach, so that the pairing leans on the order the texts are asked
// in: outline polylines and four-line rectangles on a jittered grid of 1,100,
// names jittered around them, number texts, and short leaders and noise lines.
// The pairing is folded into one number; it was taken from the engine that
// asked every text and every leader for every pillar, and an index must keep
// it to the last text.
TEST_F(PillarEngine, ACrowdedFloorPairsAsAskingEveryTextAndLeaderDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    int name = 0;
    GPointF outline, side, label;
    for (int row = 0; row < 24; ++row)
        for (int column = 0; column < 24; ++column) {
            const double x = column * 1100 + jitter(300), y = row * 1100 + jitter(300);
            if (row == 0 && column == 0)
                outline = {x, y + 100};
            if (row == 18 && column == 0)
                side = {x + 200, y};
            if (row < 18)
                d.Rectangle("COL", x, y, x + 400, y + 300 + jitter(200));
            else
                d.Line("COLL", x, y, x + 400, y).Line("COLL", x + 400, y, x + 400, y + 400)
                    .Line("COLL", x + 400, y + 400, x, y + 400).Line("COLL", x, y + 400, x, y);
            const double textX = x - 500 + jitter(1400), textY = y - 500 + jitter(1400);
            if (name == 0)
                label = {textX + 10, textY + 10};
            d.Text("TXT", textX, textY, "KZ" + std::to_string(++name));
            // Several draws for one call are made in a braced list, whose
            // elements are taken left to right on every compiler.
            if (jitter.OneIn(3)) {
                const double at[] = {jitter(1000), jitter(1000)};
                d.Text("TXT", x - 300 + at[0], y - 300 + at[1], "600");
            }
            if (jitter.OneIn(2)) {
                const double from = x + 400 + jitter(500), at = y + jitter(400);
                const double to[] = {jitter(900), jitter(300)};
                d.Line("LD", from, at, from + 100 + to[0], at + to[1]);
            }
            const double n[] = {jitter(900), jitter(900), jitter(900), jitter(900)};
            d.Line("NOISE", x - n[0], y - n[1], x + n[2], y + n[3]);
        }
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(outline.X, outline.Y));
    ASSERT_TRUE(FEngine.PickSample(side.X, side.Y));
    ASSERT_TRUE(FEngine.PickSample(label.X, label.Y));
    ASSERT_TRUE(FEngine.MatchPolylinePillars());
    ASSERT_TRUE(FEngine.MatchLineRectPillars());
    kvld::cad::test::TResultFold fold;
    const auto take = [&](const std::vector<kvld::cad::TCadEntityHandle>& Texts) {
        for (const kvld::cad::TCadEntityHandle& text : Texts)
            fold.Take(std::to_string(text.Index));
    };
    take(FEngine.GetPolylineTexts());
    take(FEngine.GetLineRectTexts());
    EXPECT_EQ(FEngine.GetPolylineTexts().size(), 396u);
    EXPECT_EQ(FEngine.GetLineRectTexts().size(), 134u);
    EXPECT_EQ(fold.Value(), 17557855059325782322ull);
}

// A crowded plan of pillars drawn as lines, jittered: sides drawn twice,
// corners that miss by one to three, pillars touching their neighbours, short strokes beside them, stray
// lines on the layer across or beside them, long lines through a row. The
// fold of every rectangle formed and of the names paired is the engine's
// answer from when each line asked every other line.
TEST_F(PillarEngine, ACrowdedLinePlanFormsRectanglesAsAskingEveryLineDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    d.Line("COL", -2000, 0, -1500, 0).Line("COL", -1500, 0, -1500, 400).Line("COL", -1500, 400, -2000, 400);
    d.Line("COL", -2000, 400, -2000, 0).Text("TXT", -1400, 150, "KZ0");
    int name = 0;
    for (int row = 0; row < 14; ++row) {
        if (jitter.OneIn(5)) {
            const double at[] = {jitter(400), jitter(3)};
            d.Line("COL", -500, row * 1200 + at[0], 14 * 1200, row * 1200 + at[0] + at[1]);
        }
        for (int column = 0; column < 14; ++column) {
            const double x = column * 1200 + jitter(250), y = row * 1200 + jitter(250);
            const double w = 300 + jitter(400), h = 300 + jitter(400);
            const double miss = jitter.OneIn(5) ? 1 + jitter(3) : 0;
            const bool across = jitter.OneIn(2);
            if (jitter.OneIn(4)) {
                // A short stroke six to eight beside the right side, which
                // the crossing test's tolerance lets meet it.
                const double off = 6 + jitter(3);
                d.Line("COL", x + w + off, y + h / 2, x + w + off + 2, y + h / 2);
            }
            d.Line("COL", x, y, x + w, y).Line("COL", x + w, y, x + w, y + h);
            d.Line("COL", x + w, y + h + (across ? 0 : miss), x, y + h).Line("COL", x - (across ? miss : 0), y + h, x, y);
            if (jitter.OneIn(5))
                d.Line("COL", x + w, y + h, x + w, y);
            if (jitter.OneIn(6)) {
                const double at[] = {jitter(static_cast<int>(w)), jitter(600), jitter(600)};
                d.Line("COL", x + at[0], y - at[1], x + at[0] + 50, y + h + at[2]);
            }
            if (jitter.OneIn(6))
                d.Line("COL", x + w, y + h, x + w + 600, y + h).Line("COL", x + w + 600, y + h, x + w + 600, y);
            const double at[] = {jitter(900), jitter(900)};
            d.Text("TXT", x - 200 + at[0], y - 200 + at[1], "KZ" + std::to_string(++name));
        }
    }
    Load(d);
    ASSERT_TRUE(FEngine.PickSample(-1750, 0));
    ASSERT_TRUE(FEngine.PickSample(-1390, 160));
    ASSERT_TRUE(FEngine.MatchLineRectPillars());
    kvld::cad::test::TResultFold fold;
    for (const auto& rect : FEngine.GetLineRects())
        for (const double v : {rect->MinX, rect->MinY, rect->MaxX, rect->MaxY, rect->Angle})
            fold.Take(v);
    for (const kvld::cad::TCadEntityHandle& text : FEngine.GetLineRectTexts())
        fold.Take(std::to_string(text.Index));
    EXPECT_EQ(FEngine.GetLineRects().size(), 79u);
    EXPECT_EQ(FEngine.GetLineRectTexts().size(), 78u);
    EXPECT_EQ(fold.Value(), 17140613496814785989ull);
}

} // namespace
