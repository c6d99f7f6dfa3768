#include "BusiModel/CadRecognition/unCaDistinguishBoardBearing.h"

#include "RecognitionDrawing.h"
#include "ResultFold.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::cad::TCadPoint;
using kvld::cad::test::TRecognitionDrawing;

// A bar from (X1, 0) to (X2, 0) with a hook down at each end.
std::vector<TCadPoint> Bar(double X1, double X2) { return {{X1, -100}, {X1, 0}, {X2, 0}, {X2, -100}}; }

// A vertical support edge line through X.
TRecognitionDrawing& Edge(TRecognitionDrawing& D, double X) { return D.Line("BEAM", X, -500, X, 500); }

class BoardBearing : public ::testing::Test {
protected:
    void Load(const TRecognitionDrawing& Drawing)
    {
        Drawing.LoadInto(FImage);
        FEngine.SetCadImage(&FImage);
    }
    const TCaBearingLine& OnlyLine()
    {
        EXPECT_EQ(FEngine.GetBearingLines().size(), 1u);
        return *FEngine.GetBearingLines().front();
    }

    kvld::cad::test::TRecognitionCommand FCommand;
    TCaCadImage FImage;
    TCaDistinguishBoardBearing FEngine{&FCommand};
};

TEST_F(BoardBearing, BarsAreClassifiedByTheirSupportCrossings)
{
    struct TCase {
        const char* Name;
        std::vector<double> Edges;
        bool IsBar;
        int Side;
    };
    // The bar runs from 0 to 3000.
    const TCase cases[] = {
        {"one crossing near the end", {2800}, true, TCaBearingLine::kSupportNearEnd},
        {"one crossing near the start", {200}, true, TCaBearingLine::kSupportNearStart},
        {"a beam 1500 and 1300 from the ends", {1500, 1700}, true, TCaBearingLine::kTwoSided},
        {"a beam 150 from the start", {150, 350}, true, TCaBearingLine::kSupportNearStart},
        {"a beam 150 from the end", {2650, 2850}, true, TCaBearingLine::kSupportNearEnd},
        {"three crossings", {1400, 1500, 1600}, true, TCaBearingLine::kTwoSided},
        {"crossings over more than half the bar", {500, 2100}, false, 0},
        {"four crossings", {1400, 1450, 1500, 1550}, false, 0},
        {"no support", {}, false, 0},
    };
    for (const TCase& c : cases) {
        TRecognitionDrawing d;
        d.Polyline("FJ", Bar(0, 3000));
        for (double x : c.Edges)
            Edge(d, x);
        Load(d);
        FEngine.ClearCollection();
        EXPECT_EQ(FEngine.PickEntity(1000, 0).has_value(), c.IsBar) << c.Name;
        if (c.IsBar)
            EXPECT_EQ(OnlyLine().Side, c.Side) << c.Name;
        else
            EXPECT_TRUE(FEngine.GetBearingLines().empty()) << c.Name;
    }
}

TEST_F(BoardBearing, AFiveVertexPolylineIsNeverABar)
{
    TRecognitionDrawing d;
    d.Polyline("FJ", {{5000, -100}, {5000, 0}, {6500, 0}, {8000, 0}, {8000, -100}});
    Edge(d, 7800);
    d.Polyline("FJ", Bar(0, 3000));
    Edge(d, 2800);
    Load(d);
    EXPECT_FALSE(FEngine.PickEntity(6000, 0));
    const TCaDistinguishBoardBearing::TClassification five =
        FEngine.ClassifyBarPolyline(FEngine.GetCADDrawing()->Entities[0]);
    EXPECT_EQ(five.Class, TCaDistinguishBoardBearing::kNotBar);
    ASSERT_TRUE(FEngine.PickEntity(1000, 0));
    EXPECT_EQ(FEngine.GetBearingLines().size(), 1u) << "only the four-vertex bar of the layer";
}

TEST_F(BoardBearing, BarsRunLeftToRightOrTopDownAndSupportsLowerEndFirst)
{
    TRecognitionDrawing d;
    // Drawn right to left across a beam whose edges are drawn top down.
    d.Polyline("FJ", {{3000, -100}, {3000, 0}, {0, 0}, {0, -100}});
    d.Line("BEAM", 1500, 500, 1500, -500).Line("BEAM", 1700, 500, 1700, -500);
    // Drawn bottom up across a horizontal wall line.
    d.Polyline("FJ", {{10100, 0}, {10000, 0}, {10000, 3000}, {10100, 3000}});
    d.Line("BEAM", 9500, 2800, 10500, 2800);
    Load(d);
    ASSERT_TRUE(FEngine.PickEntity(1000, 0));
    ASSERT_EQ(FEngine.GetBearingLines().size(), 2u);
    const TCaBearingLine& across = *FEngine.GetBearingLines()[0];
    EXPECT_EQ(across.Start, (GPointF{0, 0}));
    EXPECT_EQ(across.End, (GPointF{3000, 0}));
    EXPECT_EQ(across.Support, (GLineSeg{{1600, -500}, {1600, 500}}));
    EXPECT_EQ(across.Side, TCaBearingLine::kTwoSided);
    const TCaBearingLine& vertical = *FEngine.GetBearingLines()[1];
    EXPECT_EQ(vertical.Start, (GPointF{10000, 3000}));
    EXPECT_EQ(vertical.End, (GPointF{10000, 0}));
    EXPECT_EQ(vertical.Side, TCaBearingLine::kSupportNearStart);
}

TEST_F(BoardBearing, ALayerPickedTwiceIsCollectedOnce)
{
    TRecognitionDrawing d;
    d.Polyline("FJ", Bar(0, 3000)).Polyline("fj", Bar(0, 3000));
    d.Polyline("OTHER", Bar(5000, 7900));
    Edge(d, 2800);
    Edge(d, 7700);
    d.Text("BZ", 1000, 100, "B12@250").Text("bz", 1000, 100, " 1200 ");
    Load(d);
    EXPECT_EQ(FEngine.GetPickState(), -1);
    ASSERT_TRUE(FEngine.PickEntity(1000, 0));
    ASSERT_TRUE(FEngine.PickEntity(1000, 0));
    EXPECT_EQ(FEngine.GetBearingLines().size(), 2u) << "both bars of the layer, whatever its case";
    EXPECT_EQ(FEngine.GetPickState(), -1);
    ASSERT_TRUE(FEngine.PickEntity(1010, 150));
    ASSERT_TRUE(FEngine.PickEntity(1010, 150));
    ASSERT_EQ(FEngine.GetNameLabels().size(), 1u);
    ASSERT_EQ(FEngine.GetDimensionLabels().size(), 1u);
    EXPECT_EQ(FEngine.GetDimensionLabels().front()->Text, "1200");
    EXPECT_EQ(FEngine.GetPickState(), 0);
    FEngine.ClearCollection();
    ASSERT_TRUE(FEngine.PickEntity(1010, 150));
    EXPECT_EQ(FEngine.GetPickState(), -2);
}

TEST_F(BoardBearing, NotationsAndLengthsArePairedWithTheBarsBesideThem)
{
    TRecognitionDrawing d;
    // Two-sided bar across a beam at 1500 to 1700.
    d.Polyline("FJ", Bar(0, 3000));
    Edge(d, 1500);
    Edge(d, 1700);
    // One-sided bars: support at the end, then at the start.
    d.Polyline("FJ", Bar(10000, 13000));
    Edge(d, 12900);
    d.Polyline("FJ", Bar(20000, 23000));
    Edge(d, 20100);
    // Beside the bars, within 400 of them.
    d.Text("BZ", 2000, 50, "B10@200").Text("BZ", 2000, -350, "B12@250");
    d.Text("BZ", 300, 50, "900").Text("BZ", 2500, 50, "1100");
    d.Text("BZ", 11000, 50, "1800").Text("BZ", 21000, 50, "1900");
    // Too far from every bar.
    d.Text("BZ", 5000, 5000, "C8@100").Text("BZ", 5000, 5000, "700");
    Load(d);
    ASSERT_TRUE(FEngine.PickEntity(1000, 0));
    ASSERT_TRUE(FEngine.PickEntity(2010, 100));
    ASSERT_TRUE(FEngine.BuildBearings());
    const TCaBearingObjectList& objects = FEngine.GetBearingObjects();
    ASSERT_EQ(objects.size(), 3u);
    const auto text = [](const TCaBearingLabel* Label) { return Label ? Label->Text : std::string("-"); };
    EXPECT_EQ(text(objects[0]->NameLabel), "B12@250") << "the later of two notations";
    EXPECT_EQ(text(objects[0]->LeftLabel), "900");
    EXPECT_EQ(text(objects[0]->RightLabel), "1100");
    EXPECT_EQ(text(objects[1]->NameLabel), "-") << "both notations went to the first bar";
    EXPECT_EQ(text(objects[1]->LeftLabel), "1800");
    EXPECT_EQ(text(objects[1]->RightLabel), "-");
    EXPECT_EQ(text(objects[2]->LeftLabel), "-");
    EXPECT_EQ(text(objects[2]->RightLabel), "1900");
    EXPECT_FALSE(FEngine.GetNameLabels().back()->Used);
    EXPECT_FALSE(FEngine.GetDimensionLabels().back()->Used);
}

TEST_F(BoardBearing, PicksOnNothingSuitableAnswerNone)
{
    TRecognitionDrawing d;
    d.Polyline("FJ", Bar(0, 3000));
    Edge(d, 1500);
    d.Circle("BZ", 8000, 0, 100);
    Load(d);
    EXPECT_FALSE(FEngine.PickEntity(1500, 400)) << "a support line is no sample";
    EXPECT_FALSE(FEngine.PickEntity(8000, 100)) << "a circle is no sample";
    EXPECT_FALSE(FEngine.PickEntity(50000, 50000));
    EXPECT_TRUE(FEngine.GetBearingLines().empty());
    EXPECT_FALSE(FEngine.BuildBearings());
}

// A crowded slab of negative bars: on a jittered grid of cells that reach
// into each other, horizontal and vertical bars cross one or two supports
// of their own and of their neighbours, among notations and lengths. The
// pairing is folded into one number; it was taken from the engine that asked
// every line and every label for every bar, and an index must keep it.
TEST_F(BoardBearing, ACrowdedSlabPairsAsAskingEveryLineAndLabelDid)
{
    kvld::cad::test::TJitter jitter;
    TRecognitionDrawing d;
    GPointF bar, label;
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) {
            const double x = column * 2000 + jitter(300), y = row * 2000 + jitter(300);
            const double barY = y + 600 + jitter(800), barX = x + 600 + jitter(800);
            const double length = 1200 + jitter(1400);
            if (row == 0 && column == 0)
                bar = {x + 300, barY};
            d.Polyline("FJ", {{x, barY - 100}, {x, barY}, {x + length, barY}, {x + length, barY - 100}});
            d.Polyline("FJ", {{barX - 100, y + length}, {barX, y + length}, {barX, y}, {barX - 100, y}});
            const double supportAt = jitter.OneIn(2) ? length / 2 : 150;
            const double supportX = x + supportAt + jitter(200);
            d.Line("BEAM", supportX, y - 200, supportX, y + 2200);
            if (!jitter.OneIn(2))
                d.Line("BEAM", supportX + 200, y - 200, supportX + 200, y + 2200);
            const double supportAlong = jitter.OneIn(2) ? length / 2 : length - 150;
            const double supportY = y + supportAlong - jitter(200);
            d.Line("BEAM", x - 200, supportY, x + 2200, supportY);
            const double labelX = x + jitter(1500), labelY = barY + 50 + jitter(300);
            if (row == 0 && column == 0)
                label = {labelX + 40, labelY + 40};
            d.Text("BZ", labelX, labelY, jitter.OneIn(2) ? "C10@150" : "C8@200");
            // Drawn in braced lists, whose elements are taken left to right on
            // every compiler (arguments of a call are not).
            const double t[] = {jitter(700), jitter(static_cast<int>(length))};
            d.Text("BZ", barX - 350 + t[0], y + t[1], "C12@100");
            for (int k = 0; k < 3; ++k) {
                const double n[] = {jitter(2000), jitter(700), jitter(1500)};
                d.Text("BZ", x + n[0], barY - 350 + n[1], std::to_string(500 + n[2]));
            }
        }
    Load(d);
    ASSERT_TRUE(FEngine.PickEntity(bar.X, bar.Y));
    ASSERT_TRUE(FEngine.PickEntity(label.X, label.Y));
    ASSERT_TRUE(FEngine.BuildBearings());
    kvld::cad::test::TResultFold fold;
    const auto take = [&](const auto& Part) { fold.Take(Part); };
    const auto text = [](const TCaBearingLabel* Label) { return Label ? Label->Text : std::string("-"); };
    for (const auto& object : FEngine.GetBearingObjects()) {
        const TCaBearingLine& line = *object->Line;
        for (const double v : {line.Start.X, line.Start.Y, line.End.X, line.End.Y, line.Support.P0.X, line.Support.P0.Y,
                               line.Support.P1.X, line.Support.P1.Y})
            take(v);
        take(std::to_string(line.Side) + text(object->NameLabel) + text(object->LeftLabel) + text(object->RightLabel));
    }
    EXPECT_EQ(FEngine.GetBearingObjects().size(), 185u);
    EXPECT_EQ(fold.Value(), 16827069463321906632ull);
}

} // namespace
