#include "BeamScene.h"

#include <numbers>

using namespace kvld::girder;
using namespace kvld::girder::test;
using kvld::cad::TCadEntity;

namespace {

class BeamAssembly : public BeamScene {
protected:
    // A span between edges at Y and Y + Width from X1 to X2.
    std::unique_ptr<TCaGirderSpanObject> Span(double X1, double X2, double Y, double Width)
    {
        TCadEntity a, b;
        a.Kind = b.Kind = kvld::cad::TCadEntityKind::Line;
        a.Points = {{X1, Y}, {X2, Y}};
        b.Points = {{X1, Y + Width}, {X2, Y + Width}};
        for (const TCadEntity* e : {&a, &b}) {
            FLines.push_back(std::make_unique<TCaGirderSpanLine>(&FCommand));
            FLines.back()->SetFromEntity(*e);
        }
        auto span = std::make_unique<TCaGirderSpanObject>();
        span->MaxWidth = 500;
        int endKind = 0;
        span->Build(FLines[FLines.size() - 2].get(), FLines.back().get(), endKind);
        return span;
    }
    // A beam seeded by a span from 0 to 6000 between Y 0 and 300.
    void Seed(TCaGirderObject& Beam)
    {
        Beam.MaxWidth = 500;
        Beam.Spans.push_back(Span(0, 6000, 0, 300));
        Beam.RefSpan = Beam.Spans.back().get();
    }
    // Three spans of 3000 with supports between them, the first labelled.
    void RunSupports(double Support, int BeamExtend)
    {
        TRecognitionDrawing d;
        for (int i = 0; i < 3; ++i)
            HorizontalBeam(d, i * (3000 + Support), i * (3000 + Support) + 3000, 0, 300);
        UpLeader(d, 1500, 150, "KL1(3) 300x600");
        Load(d, 500, BeamExtend);
        Pick(3000 + Support + 1500, 0);
        Pick(1540, 660);
        FEngine.Recognize();
    }

    std::vector<std::unique_ptr<TCaGirderSpanLine>> FLines;
};

TEST_F(BeamAssembly, SpansAcrossSupportsJoinWithinTheReach)
{
    struct TCase {
        double Support;
        int BeamExtend;
        std::size_t Spans;
    };
    for (const TCase c : {TCase{400, 0, 3}, TCase{600, 0, 1}, TCase{600, 700, 3}}) {
        RunSupports(c.Support, c.BeamExtend);
        ASSERT_EQ(FEngine.GetGirderCount(), 1) << c.Support;
        const TCaGirderObject& beam = *FEngine.GetGirders()[0];
        ASSERT_EQ(beam.Spans.size(), c.Spans) << c.Support << " " << c.BeamExtend;
        for (std::size_t i = 1; i < beam.Spans.size(); ++i)
            EXPECT_LT(beam.Spans[i - 1]->P2.X, beam.Spans[i]->P1.X);
        EXPECT_NEAR(beam.AxisStart.X, 0, 1e-9);
        EXPECT_NEAR(beam.AxisEnd.X, beam.Spans.back()->P2.X, 1e-9);
        EXPECT_NEAR(beam.CadEnd.Y, 150, 1e-9);
        EXPECT_EQ(beam.Labels.size(), 1u);
    }
}

TEST_F(BeamAssembly, AWiderSpanJoinsOnlyWhenAnyWidthIsAllowed)
{
    TCaGirderObject beam;
    Seed(beam);
    auto wider = Span(6300, 9000, -25, 350);
    EXPECT_FALSE(beam.AddCollinearSpan(wider, true));
    ASSERT_TRUE(wider);
    EXPECT_TRUE(beam.AddCollinearSpan(wider, false));
    EXPECT_FALSE(wider);
    ASSERT_EQ(beam.Spans.size(), 2u);
    // Already covered, and a span before the first.
    auto inside = Span(1000, 2000, 0, 300);
    EXPECT_FALSE(beam.AddCollinearSpan(inside, true));
    auto before = Span(-3400, -400, 0, 300);
    EXPECT_TRUE(beam.AddCollinearSpan(before, true));
    EXPECT_DOUBLE_EQ(beam.Spans.front()->P1.X, -3400);
}

TEST_F(BeamAssembly, AShiftedSpanJoinsWithItsEdgeOffset)
{
    struct TCase {
        double Y;
        double Offset;
    };
    // Axes 100 above and 100 below the reference axis at 150, both 300 wide.
    for (const TCase c : {TCase{100, 50}, TCase{-100, 250}}) {
        TCaGirderObject beam;
        Seed(beam);
        auto shifted = Span(6000, 9000, c.Y, 300);
        EXPECT_FALSE(beam.AddCollinearSpan(shifted, false)) << c.Y;
        ASSERT_TRUE(beam.AddOffsetSpan(shifted)) << c.Y;
        EXPECT_DOUBLE_EQ(beam.Spans.back()->HalfWidth, c.Offset) << c.Y;
    }
    // Too far off for the reference axis to run through it.
    TCaGirderObject beam;
    Seed(beam);
    auto away = Span(6000, 9000, 400, 300);
    EXPECT_FALSE(beam.AddOffsetSpan(away));
}

TEST_F(BeamAssembly, BeamEndsReachTheAxisOfACrossingBeamWithinTheReach)
{
    struct TCase {
        double End;
        double Expected;
    };
    // The crossing beam's axis lies at X 6000.
    for (const TCase c : {TCase{5880, 6000}, TCase{6200, 6200}}) {
        TRecognitionDrawing d;
        HorizontalBeam(d, 0, c.End, 0, 300);
        VerticalBeam(d, 5900, -3000, 3000, 200);
        UpLeader(d, 1500, 150, "KL1(3) 300x600");
        RightLeader(d, 6000, -2000, "KL2(1) 200x500");
        Load(d);
        Pick(3000, 0);
        Pick(1540, 660);
        FEngine.Recognize();
        ASSERT_EQ(FEngine.GetGirderCount(), 2) << c.End;
        const TCaGirderObject* horizontal = nullptr;
        for (const auto& beam : FEngine.GetGirders())
            if (beam->Angle == 0)
                horizontal = beam.get();
        ASSERT_TRUE(horizontal);
        EXPECT_NEAR(horizontal->AxisEnd.X, c.Expected, 1e-9) << c.End;
        EXPECT_NEAR(horizontal->AxisStart.X, 0, 1e-9);
    }
}

TEST_F(BeamAssembly, ABeamParallelToAllOthersKeepsItsEnds)
{
    TRecognitionDrawing d;
    HorizontalBeam(d, 0, 5880, 0, 300);
    HorizontalBeam(d, 0, 6000, 2000, 300);
    UpLeader(d, 1500, 150, "KL1(3) 300x600");
    UpLeader(d, 2500, 2150, "KL2(3) 300x600");
    Load(d);
    Pick(3000, 0);
    Pick(1540, 660);
    FEngine.Recognize();
    ASSERT_EQ(FEngine.GetGirderCount(), 2);
    for (const auto& beam : FEngine.GetGirders())
        EXPECT_NEAR(beam->AxisEnd.X, beam->AxisStart.Y < 1000 ? 5880 : 6000, 1e-9);
}

} // namespace
