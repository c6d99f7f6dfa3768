#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaShapeLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TGCompLineSeg Seg(double X1, double Y1, double X2, double Y2) { return {X1, Y1, X2, Y2, "B"}; }

// The segments of a grid of Columns by Rows bays of 1000, each bay side a
// segment of its own.
TGCompLineSegList Grid(int Columns, int Rows)
{
    TGCompLineSegList segments;
    for (int r = 0; r <= Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            segments.push_back(Seg(c * 1000, r * 1000, (c + 1) * 1000, r * 1000));
    for (int c = 0; c <= Columns; ++c)
        for (int r = 0; r < Rows; ++r)
            segments.push_back(Seg(c * 1000, r * 1000, c * 1000, (r + 1) * 1000));
    return segments;
}

// The loop closes and runs end to start.
void ExpectClosed(const TGCompLineSegList& Loop)
{
    ASSERT_FALSE(Loop.empty());
    for (std::size_t i = 0; i < Loop.size(); ++i) {
        const TGCompLineSeg& next = Loop[(i + 1) % Loop.size()];
        EXPECT_NEAR(Loop[i].EndX, next.StartX, 1e-9) << i;
        EXPECT_NEAR(Loop[i].EndY, next.StartY, 1e-9) << i;
    }
}

double Area(const TGCompLineSegList& Loop)
{
    double twice = 0;
    for (const TGCompLineSeg& s : Loop)
        twice += s.StartX * s.EndY - s.EndX * s.StartY;
    return std::abs(twice) / 2;
}

TEST(LinesClassifier, GridsGiveTheirBaysNotTheOuterBoundary)
{
    struct TCase {
        int FColumns;
        int FRows;
    };
    for (const TCase c : {TCase{1, 1}, TCase{2, 1}, TCase{2, 2}, TCase{3, 1}}) {
        TCaLinesClassifier classifier;
        TGCompLoopList loops;
        classifier.Classify(Grid(c.FColumns, c.FRows), loops);
        ASSERT_EQ(loops.size(), static_cast<std::size_t>(c.FColumns * c.FRows)) << c.FColumns << "x" << c.FRows;
        for (const TGCompLineSegList& loop : loops) {
            EXPECT_EQ(loop.size(), 4u);
            ExpectClosed(loop);
            EXPECT_DOUBLE_EQ(Area(loop), 1000.0 * 1000);
        }
        EXPECT_EQ(classifier.GetLoops().size(), loops.size());
    }
}

TEST(LinesClassifier, CoveredSegmentsGoAndDanglingOnesAreDiscarded)
{
    TGCompLineSegList segments = Grid(1, 1);
    segments.push_back(Seg(1000, 0, 0, 0));        // the bottom again, reversed
    segments.push_back(Seg(200, 1000, 600, 1000)); // on the top
    segments.push_back(Seg(1000, 1000, 1500, 1500)); // a dangling end
    segments.push_back(Seg(5000, 0, 6000, 0));     // a group too small
    segments.push_back(Seg(6000, 0, 6000, 500));
    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    TGCompLineSegList discarded;
    classifier.Classify(segments, loops, &discarded);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), 4u);
    ASSERT_EQ(discarded.size(), 3u);
    EXPECT_TRUE(kvld::LoopHasSegment(discarded, Seg(1000, 1000, 1500, 1500)));
    EXPECT_TRUE(kvld::LoopHasSegment(discarded, Seg(5000, 0, 6000, 0)));

    TCaLinesClassifier::RemoveCovered(segments);
    EXPECT_EQ(segments.size(), 7u) << "the doubled bottom and the piece of the top";
}

TEST(LinesClassifier, TheOuterBoundaryStartsAtTheLeftmostHighestPoint)
{
    const TGCompLineSegList outer = TCaLinesClassifier::TraceOuter(Grid(2, 1));
    ASSERT_EQ(outer.size(), 6u);
    ExpectClosed(outer);
    EXPECT_EQ(outer[0].Start(), (GPointF{0, 1000}));
    EXPECT_EQ(outer[0].End(), (GPointF{1000, 1000})) << "the flat top before the upright side";
    EXPECT_DOUBLE_EQ(Area(outer), 2000.0 * 1000);

    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    classifier.ClassifyOuter(Grid(2, 2), loops);
    ASSERT_EQ(loops.size(), 1u) << "the inner cross dangles once the outer boundary is found";
    EXPECT_EQ(loops[0].size(), 8u);
}

TEST(LinesClassifier, LoopPointsBecomeVerticesOfAShape)
{
    TCaLinesClassifier classifier;
    TGCompLoopList loops;
    classifier.Classify(Grid(1, 1), loops);
    ASSERT_EQ(loops.size(), 1u);
    const TArrayGPointF points = TCaLinesClassifier::ToPointArray(loops[0]);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], loops[0][0].Start());

    auto shape = kvld::MakeObject<TCaDigitizerShape>();
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeLine>());
    EXPECT_FALSE(TCaLinesClassifier::AddPointsToShape(points, -1, *shape));
    EXPECT_TRUE(TCaLinesClassifier::AddPointsToShape(points, 2, *shape));
    EXPECT_EQ(shape->GetVertexCount(), 3);
}

} // namespace
