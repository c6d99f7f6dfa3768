#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"

#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

#include <string>

using kvld::cad::test::TRecognitionCommand;
using kvld::cad::test::TRecognitionDrawing;

namespace {

class WallEngine : public ::testing::Test {
protected:
    // Picks (X, Y), sets the distances and recognises.
    void Recognise(const TRecognitionDrawing& Drawing, double X, double Y, int Mode, int Merge = 100, int Extend = 200,
                   const kvld::cad::TCadPoint* Text = nullptr)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.CreateWorkingSet();
        FEngine.SetMergeDistance(Merge);
        FEngine.SetExtendDistance(Extend);
        FEngine.SetTextDistance(1000);
        FEngine.PickSample(X, Y);
        if (Text)
            FEngine.PickSample(Text->X, Text->Y);
        FEngine.Recognise(Mode);
    }
    // Four walls round a 6000 square, one across its middle, 240 thick on the grid lines.
    static TRecognitionDrawing SquareWithAWallAcross()
    {
        TRecognitionDrawing d;
        for (const double y : {0.0, 3000.0, 6000.0})
            d.Line("W", 0, y - 120, 6000, y - 120).Line("W", 0, y + 120, 6000, y + 120);
        for (const double x : {0.0, 6000.0})
            d.Line("W", x - 120, 0, x - 120, 6000).Line("W", x + 120, 0, x + 120, 6000);
        return d;
    }
    double WallLength(int Index) const { return FEngine.GetWalls()[static_cast<std::size_t>(Index)]->LineA->Length(); }

    TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaWallDistinguish FEngine{&FCommand};
};

TEST_F(WallEngine, CollinearPiecesMergeWithinTheMergeDistance)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 1000, 0).Line("W", 1050, 0, 2000, 0).Line("W", 0, 240, 2000, 240);
    Recognise(d, 500, 0, 0, 100);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_DOUBLE_EQ(WallLength(0), 2000);
    FEngine.FreeWorkingSet();
    Recognise(d, 500, 0, 1, 50);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_DOUBLE_EQ(WallLength(0), 1000);
}

TEST_F(WallEngine, ParallelLinesPairByThicknessAndStartDistance)
{
    struct TCase {
        double SecondStart;
        int Walls;
    };
    for (const TCase c : {TCase{100, 1}, TCase{1600, 0}}) {
        TRecognitionDrawing d;
        d.Line("W", 0, 0, 3000, 0).Line("W", c.SecondStart, 240, c.SecondStart + 3000, 240).Text("T", 1000, 400, "Q1");
        const kvld::cad::TCadPoint text{1020, 420};
        Recognise(d, 1500, 0, 0, 100, 200, &text);
        ASSERT_EQ(FEngine.GetWallCount(), c.Walls) << c.SecondStart;
        if (c.Walls) {
            EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-9);
            EXPECT_EQ(FEngine.GetWalls()[0]->LineA->GetAttachments().size(), 1u);
        }
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, TheFirstAcceptedPartnerBoundsTheNextThickness)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 0, 120, 3000, 120).Line("W", 0, 240, 3000, 240);
    Recognise(d, 1500, 0, 0);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    const TCaWallObject& wall = *FEngine.GetWalls()[0];
    EXPECT_DOUBLE_EQ(wall.LineA->GetSegment().Start.Y, 0);
    EXPECT_DOUBLE_EQ(wall.LineB->GetSegment().Start.Y, 120);
}

TEST_F(WallEngine, WallsExtendToACrossingWallWithinTheExtendDistance)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 0, 240, 3000, 240).Line("W", 3150, -1000, 3150, 1240).Line("W", 3390, -1000, 3390, 1240);
    for (const auto& [extend, endX] : {std::pair{200, 3270.0}, std::pair{100, 3000.0}}) {
        Recognise(d, 1500, 0, 0, 100, extend);
        ASSERT_EQ(FEngine.GetWallCount(), 2);
        const auto& walls = FEngine.GetWalls();
        const auto horizontal = std::find_if(walls.begin(), walls.end(), [](const auto& W) { return W->CentreStartY == 120; });
        ASSERT_NE(horizontal, walls.end());
        EXPECT_NEAR((*horizontal)->CentreEndX, endX, 1e-9) << extend;
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, WallsOnTheBuildingOutlineAreOuter)
{
    const TRecognitionDrawing d = SquareWithAWallAcross();
    FCommand.Scale = 2;
    Recognise(d, 3000, -120, 0);
    ASSERT_EQ(FEngine.GetWallCount(), 5);
    int inner = 0;
    for (const auto& wall : FEngine.GetWalls()) {
        EXPECT_NEAR(wall->Thickness(), 240, 1e-9);
        if (wall->Outer == 0) {
            ++inner;
            EXPECT_DOUBLE_EQ(wall->CentreStartY, 3000);
            EXPECT_NEAR(wall->CentreStartX, 0, 1e-9);
        }
    }
    EXPECT_EQ(inner, 1);
}

// A view's mediator whose model has Y pointing the other way, three times
// the image; it counts the points it converts.
struct TFlippingMediator final : kvld::IRecognitionMediator {
    TCaBluePrint* GetCurrentSheet() const override { return nullptr; }
    void ImageToModel(double ImageX, double ImageY, double& ModelX, double& ModelY) const override
    {
        ++Conversions;
        ModelX = 3 * ImageX;
        ModelY = -3 * ImageY;
    }
    void SetInteractionMode(std::uint8_t) override {}
    mutable int Conversions = 0;
};

TEST_F(WallEngine, WithTheSheetsImageAndTheViewsMediatorModelPointsComeFromTheMediator)
{
    SquareWithAWallAcross().LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    TFlippingMediator mediator;
    FEngine.SetConversionImage(&FImage);
    FEngine.SetMediator(&mediator);
    FEngine.SetMergeDistance(100);
    FEngine.SetExtendDistance(200);
    FEngine.PickSample(3000, -120);
    FEngine.Recognise(0);
    ASSERT_EQ(FEngine.GetWallCount(), 5);
    // Both ends and the midpoint of each wall's centre line.
    EXPECT_EQ(mediator.Conversions, 15);
    int inner = 0;
    for (const auto& wall : FEngine.GetWalls())
        inner += wall->Outer == 0;
    EXPECT_EQ(inner, 1);
}

TEST_F(WallEngine, ClosedOutlinesGiveTheirLongSides)
{
    struct TCase {
        const char* Name;
        TRecognitionDrawing Drawing;
        int Walls;
    };
    std::vector<TCase> cases(3);
    cases[0].Name = "four lines";
    cases[0].Drawing.Line("W", 0, 0, 3000, 0).Line("W", 3000, 0, 3000, 240).Line("W", 3000, 240, 0, 240).Line("W", 0, 240, 0, 0);
    cases[0].Walls = 1;
    cases[1].Name = "five vertices";
    cases[1].Drawing.Polyline("W", {{0, 0}, {3000, 0}, {3000, 240}, {0, 240}, {0, 0}});
    cases[1].Walls = 1;
    cases[2].Name = "closed flag, four vertices";
    cases[2].Drawing.Polyline("W", {{0, 0}, {3000, 0}, {3000, 240}, {0, 240}}, true);
    cases[2].Walls = 0;
    for (const TCase& c : cases) {
        Recognise(c.Drawing, 1500, 0, 2);
        ASSERT_EQ(FEngine.GetWallCount(), c.Walls) << c.Name;
        if (c.Walls) {
            EXPECT_NEAR(WallLength(0), 3000, 1e-6) << c.Name;
            EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-6) << c.Name;
        }
        FEngine.FreeWorkingSet();
    }
}

TEST_F(WallEngine, OutlinesOfMoreThan200SegmentsGiveNoWall)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Line("W", 3000, 0, 3000, 240).Line("W", 3000, 240, 0, 240).Line("W", 0, 240, 0, 0);
    for (int k = 0; k < 197; ++k)
        d.Line("W", 5000 + k * 10.0, 0, 5000 + k * 10.0, 100);
    Recognise(d, 1500, 0, 2);
    EXPECT_EQ(FEngine.GetPickedEdgeCount(), 201);
    EXPECT_EQ(FEngine.GetWallCount(), 0);
}

TEST_F(WallEngine, PicksFindTheNearestEdgeOrTheSmallestTextBox)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Text("T", 5000, 5000, "WALL", 100).Text("T", 5000, 5000, "Q", 50);
    d.LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    // Nothing within 200 of a line nor inside a text box.
    EXPECT_FALSE(FEngine.PickSample(1500, 201));
    EXPECT_EQ(FEngine.FindNearestEdgeAt(1500, 199)->Index, 0u);
    EXPECT_FALSE(FEngine.FindNearestEdgeAt(1500, 200));
    const kvld::cad::TCadBox small = FImage.GetCadGraphic().GetDocument().Entities[2].Extents;
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Left + 1, small.Bottom + 1)->Index, 2u);
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Right + 1, small.Bottom)->Index, 2u);
    EXPECT_EQ(FEngine.FindSmallestTextAt(small.Right + 2, small.Bottom)->Index, 1u);
}

TEST_F(WallEngine, ALinePickedTwiceIsListedOnce)
{
    TRecognitionDrawing d;
    d.Line("W", 0, 0, 3000, 0).Polyline("W", {{0, 240}, {1500, 240}, {3000, 240}}).Line("X", 0, 500, 3000, 500);
    d.LoadInto(FImage);
    FEngine.SetCadImage(&FImage);
    FEngine.CreateWorkingSet();
    ASSERT_TRUE(FEngine.PickSample(1500, 0));
    ASSERT_TRUE(FEngine.PickSample(1500, 0));
    // The polyline of the layer comes with the line, the other layer does not.
    EXPECT_EQ(FEngine.GetPickedEdgeCount(), 2);
    FEngine.Recognise(0);
    ASSERT_EQ(FEngine.GetWallCount(), 1);
    EXPECT_NEAR(FEngine.GetWalls()[0]->Thickness(), 240, 1e-9);
}

// Pieces on a few axes, jittered and drawn in a shuffled order: pieces after
// gaps about the merge distance, inside others, drawn twice, ending where
// another ends, touching, far apart; on axes apart by less than their
// tolerance and by just more (at 1e7, where six decimals tell them apart),
// and on axes 0.004 apart whose pieces touch end to start; level, upright and
// sloping, some named. With no merge distance only the pieces starting on a
// line's end X or Y merge. The fold of every angle group's lines after the
// merge is the engine's answer from when each line asked every later line
// starting on its end's X or Y.
TEST_F(WallEngine, PiecesOnFewAxesMergeAsAskingEveryLaterLineOnTheEndsAxisDid)
{
    struct TCase {
        int Merge;
        std::size_t Lines;
        std::uint64_t Fold;
    };
    for (const TCase c : {TCase{0, 402, 8303952220048001298ull}, TCase{100, 279, 11027931181016500137ull}}) {
        kvld::cad::test::TJitter jitter;
        struct TPiece {
            double X1, Y1, X2, Y2;
        };
        std::vector<TPiece> pieces;
        const auto axis = [&](double At, bool Upright, double Slope = 0) {
            double from = jitter(2000), to = from + 50 + jitter(3000);
            for (int k = 0; k < 40; ++k) {
                const double length = 50 + jitter(3000);
                switch (static_cast<int>(jitter(6))) {
                case 0: from = to + 90 + jitter(21), to = from + length; break;
                case 1:
                    from += jitter(std::max(1, static_cast<int>(to - from)));
                    to = from + (to - from) * jitter(100) / 100;
                    break;
                case 2: break;
                case 3: from = to - length / 2; to = std::max(to, from + 1); break;
                case 4: from = to, to = from + length; break;
                default: from = to + 2000 + jitter(3000), to = from + length; break;
                }
                const double a = Slope * from, b = Slope * to;
                pieces.push_back(Upright ? TPiece{At + a, from, At + b, to} : TPiece{from, At + a, to, At + b});
            }
        };
        for (const double y : {0.0, 240.0, 5000.0, 4999.996, 1e7, 1e7 + 0.000004, 1e7 + 0.00003})
            axis(y, false);
        for (const double x : {-3000.0, 3000.0, 2999.996, 1e7, 1e7 + 0.000004})
            axis(x, true);
        axis(-20000, false, 0.5);
        axis(-40000, true, -0.25);
        for (std::size_t k = pieces.size(); k > 1; --k)
            std::swap(pieces[k - 1], pieces[static_cast<std::size_t>(jitter(static_cast<int>(k)))]);
        TRecognitionDrawing d;
        d.Line("W", -90000, -90000, -87000, -90000).Text("T", -89000, -89900, "Q");
        for (const TPiece& p : pieces)
            jitter.OneIn(2) ? d.Line("W", p.X1, p.Y1, p.X2, p.Y2) : d.Line("W", p.X2, p.Y2, p.X1, p.Y1);
        for (std::size_t k = 0; k < pieces.size(); k += 5)
            d.Text("T", (pieces[k].X1 + pieces[k].X2) / 2 + 30, (pieces[k].Y1 + pieces[k].Y2) / 2 + 40,
                   "Q" + std::to_string(k));
        d.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
        FEngine.CreateWorkingSet();
        FEngine.SetMergeDistance(c.Merge);
        FEngine.SetTextDistance(200);
        ASSERT_TRUE(FEngine.PickSample(-88000, -90000));
        ASSERT_TRUE(FEngine.PickSample(-88990, -89890));
        TCaDistinguishList& set = *FEngine.GetWorkingSet();
        set.SortPickedEdges();
        set.BuildWallLines(0);
        set.AttachTexts();
        set.ClearAngleGroups();
        set.GroupByAngle();
        set.MergeCollinearLines();
        kvld::cad::test::TResultFold fold;
        std::size_t lines = 0;
        for (std::size_t g = 0; g < set.GetAngleGroups().Count(); ++g) {
            fold.Take(set.GetAngleGroups()[g].Angle);
            for (const TCaWallLine* line : set.GetAngleGroups()[g].Lines) {
                for (const GPointF& p : {line->GetSegment().Start, line->GetSegment().End})
                    fold.Take(p.X), fold.Take(p.Y);
                for (const kvld::cad::TCadEntityHandle& text : line->GetAttachments())
                    fold.Take(std::to_string(text.Index));
                ++lines;
            }
        }
        EXPECT_EQ(lines, c.Lines) << c.Merge;
        EXPECT_EQ(fold.Value(), c.Fold) << c.Merge;
        FEngine.FreeWorkingSet();
    }
}

// A crowded floor, jittered: walls between all neighbouring crossings of a
// grid, 180 to 300 thick, some drawn in pieces with gaps or in part twice, some stopping short
// of the crossing, some missing, stubs and stray lines, a name beside many.
// The fold of every wall's lines, centre line, outer flag
// and names is the engine's answer from when each step asked every line,
// wall and text.
TEST_F(WallEngine, ACrowdedFloorRecognisesAsAskingEveryLineWallAndTextDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    d.Line("W", -3000, -5000, 3000, -5000).Line("W", -3000, -4760, 3000, -4760);
    d.Text("T", -2000, -4700, "Q0");
    const auto wall = [&](double X1, double Y1, double X2, double Y2, bool Vertical) {
        const double half = (180 + jitter(120)) / 2;
        const double gap = jitter.OneIn(4) ? 20 + jitter(150) : 0;
        const double short1 = jitter.OneIn(5) ? jitter(250) : 0, short2 = jitter.OneIn(5) ? jitter(250) : 0;
        for (const double side : {-half, half}) {
            const double ax = Vertical ? X1 + side : X1 + short1, ay = Vertical ? Y1 + short1 : Y1 + side;
            const double bx = Vertical ? X2 + side : X2 - short2, by = Vertical ? Y2 - short2 : Y2 + side;
            if (gap > 0) {
                const double mx = (ax + bx) / 2, my = (ay + by) / 2;
                d.Line("W", ax, ay, Vertical ? mx : mx - gap / 2, Vertical ? my - gap / 2 : my);
                d.Line("W", Vertical ? mx : mx + gap / 2, Vertical ? my + gap / 2 : my, bx, by);
            } else {
                d.Line("W", ax, ay, bx, by);
            }
        }
        if (jitter.OneIn(4)) {
            // A piece of one side drawn again inside it.
            const double from = 200 + jitter(1000), length = 100 + jitter(800);
            if (Vertical)
                d.Line("W", X1 - half, Y1 + from, X1 - half, Y1 + from + length);
            else
                d.Line("W", X1 + from, Y1 - half, X1 + from + length, Y1 - half);
        }
        if (jitter.OneIn(2)) {
            const double at[] = {jitter(400), jitter(900)};
            d.Text("T", (X1 + X2) / 2 + (Vertical ? at[0] : at[1] - 450), (Y1 + Y2) / 2 + (Vertical ? at[1] - 450 : at[0]),
                   "Q" + std::to_string(static_cast<int>(X1 + Y1)));
        }
    };
    constexpr int kSide = 7;
    double xs[kSide], ys[kSide];
    for (int k = 0; k < kSide; ++k) {
        xs[k] = k * 3000 + jitter(600);
        ys[k] = k * 3000 + jitter(600);
    }
    for (int r = 0; r < kSide; ++r)
        for (int k = 0; k < kSide; ++k) {
            if (k + 1 < kSide && !jitter.OneIn(6))
                wall(xs[k], ys[r], xs[k + 1], ys[r], false);
            if (r + 1 < kSide && !jitter.OneIn(6))
                wall(xs[k], ys[r], xs[k], ys[r + 1], true);
            if (jitter.OneIn(5)) {
                const double at[] = {jitter(800), jitter(800), jitter(1500)};
                d.Line("W", xs[k] + at[0], ys[r] + at[1], xs[k] + at[0] + 300 + at[2], ys[r] + at[1]);
            }
        }
    Recognise(d, 0, -5000, 0, 100, 200);
    ASSERT_TRUE(FEngine.PickSample(-1990, -4690));
    FEngine.Recognise(0);
    kvld::cad::test::TResultFold fold;
    std::size_t outer = 0, named = 0;
    for (const auto& w : FEngine.GetWalls()) {
        for (const TCaWallLine* line : {w->LineA, w->LineB}) {
            for (const GPointF& p : {line->GetSegment().Start, line->GetSegment().End})
                fold.Take(p.X), fold.Take(p.Y);
            for (const kvld::cad::TCadEntityHandle& text : line->GetAttachments())
                fold.Take(std::to_string(text.Index));
            named += line->GetAttachments().size();
        }
        for (const double v : {w->CentreStartX, w->CentreStartY, w->CentreEndX, w->CentreEndY})
            fold.Take(v);
        fold.Take(w->Outer);
        outer += w->Outer;
    }
    EXPECT_EQ(FEngine.GetWalls().size(), 69u);
    EXPECT_EQ(outer, 66u);
    EXPECT_EQ(named, 27u);
    EXPECT_EQ(fold.Value(), 16876189600251074604ull);
}

} // namespace
