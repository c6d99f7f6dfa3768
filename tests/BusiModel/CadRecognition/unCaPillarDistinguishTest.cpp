#include "BusiModel/CadRecognition/unCaPillarDistinguish.h"

#include "RecognitionDrawing.h"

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

} // namespace
