#include "BeamScene.h"

using namespace kvld::girder;
using namespace kvld::girder::test;

namespace {

class BeamPairing : public BeamScene {
protected:
    // Picks the first edge and pairs every edge of its layer.
    void Pair(const TRecognitionDrawing& Drawing, double PickX, double PickY)
    {
        Load(Drawing);
        Pick(PickX, PickY);
        List().SortEdgeLines();
        List().ClearAngleGroups();
        List().BuildSpanLines();
        List().PairSpanLines();
    }
    const std::vector<std::unique_ptr<TCaGirderSpanObject>>& Spans() { return SpansAt(0); }
};

TEST_F(BeamPairing, ParallelEdgesPairWithinTheWidthLimitAndBeyondTheDoubleLine)
{
    struct TCase {
        double Gap;
        std::size_t Spans;
        std::size_t Unpaired;
    };
    for (const TCase c : {TCase{200, 1, 0}, TCase{600, 0, 2}, TCase{8, 0, 2}}) {
        TRecognitionDrawing d;
        HorizontalBeam(d, 0, 6000, 0, c.Gap);
        Pair(d, 3000, 0);
        ASSERT_EQ(Spans().size(), c.Spans) << c.Gap;
        EXPECT_EQ(List().GetUnpairedLines().size(), c.Unpaired) << c.Gap;
        if (!c.Spans)
            continue;
        const TCaGirderSpanObject& span = *Spans()[0];
        EXPECT_DOUBLE_EQ(span.Width, 200);
        EXPECT_EQ(span.P1, (GPointF{0, 100}));
        EXPECT_EQ(span.P2, (GPointF{6000, 100}));
    }
}

TEST_F(BeamPairing, TheNearerLinePairsAndTheThirdStaysUnpaired)
{
    TRecognitionDrawing d;
    d.Line(kEdgeLayer, 0, 0, 6000, 0).Line(kEdgeLayer, 0, 250, 6000, 250).Line(kEdgeLayer, 0, 500, 6000, 500);
    Pair(d, 3000, 0);
    ASSERT_EQ(Spans().size(), 1u);
    EXPECT_DOUBLE_EQ(Spans()[0]->Width, 250);
    ASSERT_EQ(List().GetUnpairedLines().size(), 1u);
    EXPECT_DOUBLE_EQ(List().GetUnpairedLines()[0]->GetSegment().Start.Y, 500);
}

TEST_F(BeamPairing, ALongEdgePairsAgainWithItsRemainingLength)
{
    TRecognitionDrawing d;
    d.Line(kEdgeLayer, 0, 0, 9000, 0).Line(kEdgeLayer, 0, 200, 4000, 200).Line(kEdgeLayer, 4500, 200, 9000, 200);
    Pair(d, 3000, 0);
    ASSERT_EQ(Spans().size(), 2u);
    EXPECT_NEAR(Spans()[0]->P1.X, 0, 1e-9);
    EXPECT_NEAR(Spans()[0]->P2.X, 4000, 1e-9);
    EXPECT_NEAR(Spans()[1]->P1.X, 4500, 1e-9);
    EXPECT_NEAR(Spans()[1]->P2.X, 9000, 1e-9);
    EXPECT_TRUE(List().GetUnpairedLines().empty());
}

TEST_F(BeamPairing, CandidatesAboutAsNearTieOnLengthAndStart)
{
    struct TCase {
        double Second;
        double SecondEnd;
        double Width;
    };
    // The second candidate starts 10 further along than the first, at 240.
    for (const TCase c : {TCase{238.5, 6100, 238.5}, TCase{238.5, 5000, 240}, TCase{236, 5000, 236},
                          TCase{241.5, 6100, 240}}) {
        TRecognitionDrawing d;
        d.Line(kEdgeLayer, 0, 0, 6000, 0).Line(kEdgeLayer, 0, 240, 6000, 240);
        d.Line(kEdgeLayer, 10, -c.Second, c.SecondEnd, -c.Second);
        Pair(d, 3000, 0);
        ASSERT_FALSE(Spans().empty()) << c.Second;
        EXPECT_NEAR(Spans()[0]->Width, c.Width, 1e-9) << c.Second << " " << c.SecondEnd;
    }
}

TEST_F(BeamPairing, LinesOfFiveOrLessAreDroppedAndOtherDirectionsNeverPair)
{
    for (const double length : {5.0, 5.2}) {
        TRecognitionDrawing d;
        d.Line(kEdgeLayer, 0, 0, length, 0).Line(kEdgeLayer, 0, 200, length, 200);
        Pair(d, 1, 0);
        EXPECT_EQ(Spans().size(), length > 5.1 ? 1u : 0u) << length;
        EXPECT_TRUE(List().GetUnpairedLines().empty());
    }
    // 200 apart, but turned by 0.0005 rad against each other.
    TRecognitionDrawing d;
    d.Line(kEdgeLayer, 0, 0, 6000, 0).Line(kEdgeLayer, 0, 200, 6000, 203);
    Pair(d, 3000, 0);
    EXPECT_EQ(List().GetSpanLineGroups().Count(), 2u);
    EXPECT_EQ(Spans().size(), 0u);
    EXPECT_EQ(List().GetUnpairedLines().size(), 2u);
}

} // namespace
