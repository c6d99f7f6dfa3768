/*
 * Tests the line, segment and empty graphics on shapes placed on a test sheet. Measuring, hit
 * testing and snapping are checked with small coordinates whose results can be worked out by hand,
 * and drawing through a canvas that records its calls as text. Two subclasses answer that they
 * belong to the current component set, which switches on the highlight without building a
 * component definition. The three kinds differ in how they take vertices: a line grows freely, a
 * segment stops at two, and the empty graphic counts none.
 */
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaShapeLine.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/Shapes/unCaShapeSegment.h"
#include "GraphicTestSupport.h"

using kvld::test::GraphicTest;

namespace {

// A line graphic whose shape belongs to the current component definition.
class TCurrentSetLine : public TCaShapeLine {
    KVLD_CLASS(TCurrentSetLine, TCaShapeLine)
public:
    using TCaShapeLine::TCaShapeLine;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCurrentSetLine>(); }
    // This answer is the sole change in behaviour, so any drawing difference from a plain line
    // comes from it.
    bool IsOfCurrentComponentSet() override { return true; }
};
class TCurrentSetSegment : public TCaShapeSegment {
    KVLD_CLASS(TCurrentSetSegment, TCaShapeSegment)
public:
    using TCaShapeSegment::TCaShapeSegment;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TCurrentSetSegment>(); }
    bool IsOfCurrentComponentSet() override { return true; }
};

} // namespace

KVLD_DEFINE_CLASS(TCurrentSetLine, TCaShapeLine, nullptr, {})
KVLD_DEFINE_CLASS(TCurrentSetSegment, TCaShapeSegment, nullptr, {})

TEST_F(GraphicTest, LineMeasuresEdgeByEdgeAndTheRubberBandWhileDrawing)
{
    TCaDigitizerShape* shape = AddShape<TCaShapeLine>({{0, 0}});
    auto& line = GraphicOf<TCaShapeLine>(shape);
    EXPECT_EQ(line.GetLength(), 0);
    line.BeginDraw();
    // While drawing, the record point acts as the moving end: from (0, 0) to (3, 4) both lengths
    // are 5.
    line.GetRecordPoint()->SetXY(3, 4);
    EXPECT_DOUBLE_EQ(line.GetLength(), 5);
    EXPECT_DOUBLE_EQ(line.GetRubberLength(), 5);
    line.EndDraw();
    // The vertices are added after EndDraw, so the length counts fixed edges alone: 5 + 6 = 11.
    shape->GetPointList()->AddXY(nullptr, 3, 4);
    shape->GetPointList()->AddXY(nullptr, 3, 10);
    EXPECT_DOUBLE_EQ(line.GetLength(), 11);
    EXPECT_EQ(line.GetSegmentCount(), 2);
    EXPECT_FALSE(line.DeletedAfterEndDraw());
    EXPECT_EQ(line.GetDigitizerValueText(), "mm");
}

TEST_F(GraphicTest, LineInsertIndexTakesTheNearestEdgeAndTheEarlierOfEqualOnes)
{
    auto& line = GraphicOf<TCaShapeLine>(AddShape<TCaShapeLine>({{0, 0}, {100, 0}, {100, 100}}));
    struct Case {
        double X, Y;
        int Index;
    };
    // The result is where a new vertex would go, one past the edge's start. (95, 50) is 5 from the
    // second edge and gives 2; (100, 0) lies on both edges and the earlier gives 1; (500, 500) is
    // too far from either and gives -1.
    for (const Case& c : {Case{10, 5, 1}, Case{50, 5, 1}, Case{95, 50, 2}, Case{100, 0, 1}, Case{500, 500, -1}})
        EXPECT_EQ(line.FindInsertIndex(c.X, c.Y, 1), c.Index) << c.X << "," << c.Y;
}

TEST_F(GraphicTest, LineHitsAVertexBeforeTheLineAndSnapsToTheLaterOfEqualEdges)
{
    auto& line = GraphicOf<TCaShapeLine>(AddShape<TCaShapeLine>({{0, 0}, {100, 0}, {100, 100}}));
    // The result 1 means a vertex, 2 the line and 0 a miss. (100, 0) lies on both a vertex and the
    // edges, and the vertex wins.
    EXPECT_EQ(line.HitTest(100, 0, 1), 1);
    EXPECT_EQ(line.HitTest(50, 3, 1), 2);
    EXPECT_EQ(line.HitTest(50, 30, 1), 0);
    double tolerance = 20, x = 0, y = 0;
    std::string kind;
    // (90, 10) is 10 from both edges. The later one wins, so the snap lands on (100, 10) and the
    // tolerance shrinks from 20 to 10. FindInsertIndex above settles a tie the other way.
    ASSERT_TRUE(line.SnapToEdge(tolerance, x, y, nullptr, kind, 90, 10));
    EXPECT_EQ(kind, "TCaSnapDrawingfiller");
    EXPECT_DOUBLE_EQ(tolerance, 10);
    EXPECT_DOUBLE_EQ(x, 100);
    EXPECT_DOUBLE_EQ(y, 10);
}

TEST_F(GraphicTest, LineEdgeSearchSkipsEdgesOfArcVerticesExceptAtTheEnds)
{
    TCaDigitizerShape* shape = AddShape<TCaShapeLine>({{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    auto& line = GraphicOf<TCaShapeLine>(shape);
    // The static_cast is unchecked, so the list must really hold digitizer points. Vertex 2 ends
    // edge 1 and starts edge 2, which is why both are skipped at x 150 and 250.
    static_cast<TCaDigitizerPoint*>(shape->GetPointList()->GetPoint(2))->SetArc(true);
    for (const double x : {150.0, 250.0}) {
        GPointF at{x, 5};
        EXPECT_EQ(line.GetSegmentIndexAt(at, 1), -1) << x;
    }
    // The point is passed by reference and moved onto the edge found, so y goes from 5 to 0.
    GPointF at{50, 5};
    EXPECT_EQ(line.GetSegmentIndexAt(at, 1), 0);
    EXPECT_DOUBLE_EQ(at.Y, 0);
}

TEST_F(GraphicTest, LinePositionTextJoinsTheTextsOfItsEnds)
{
    auto& line = GraphicOf<TCaShapeLine>(AddShape<TCaShapeLine>({{0, 0}, {5, 5}, {10, 0}}));
    // Neither end has a region, so both give the fallback text, and equal texts are written once.
    // The same rule later turns X and X into a plain "X".
    EXPECT_EQ(line.GetPositionText(), "其它位置");
    Sheet->Regions[{0, 0}] = "X";
    EXPECT_EQ(line.GetPositionText(), "X至其它位置");
    Sheet->Regions[{10, 0}] = "Y";
    EXPECT_EQ(line.GetPositionText(), "X至Y");
    Sheet->Regions[{10, 0}] = "X";
    EXPECT_EQ(line.GetPositionText(), "X");
}

TEST_F(GraphicTest, LineDrawsInTheDefaultColourWithTheCurrentSetHighlightInRed)
{
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    // The second colour is the default one with alpha 0x80 in place of 0xFF.
    GraphicOf<TCaShapeLine>(AddShape<TCaShapeLine>({{0, 0}, {10, 0}})).DrawOn(canvas, false, view);
    EXPECT_EQ(canvas.Calls, std::vector<std::string>{"Line 0xFF007F00 0x80007F00 1 0 0 10 0"});

    canvas.Calls.clear();
    GraphicOf<TCurrentSetLine>(AddShape<TCurrentSetLine>({{0, 0}, {10, 0}})).DrawOn(canvas, false, view);
    EXPECT_EQ(canvas.CallsStartingWith("Band"), std::vector<std::string>{"Band 0xFFFF0000 1 0 0 10 0"});
    EXPECT_EQ(canvas.CallsStartingWith("Dashed").size(), 1u);
}

TEST_F(GraphicTest, LineShowsDimensionLinesOnlyWhenSelectedOrAsked)
{
    auto& line = GraphicOf<TCaShapeLine>(AddShape<TCaShapeLine>({{0, 0}, {100, 0}}));
    kvld::TRecordingShapeCanvas canvas;
    line.DrawOn(canvas, false, {});
    EXPECT_TRUE(canvas.CallsStartingWith("TextAlong").empty());
    // The view and the plain flag stay as before, so the selection alone brings out the dimension
    // text.
    line.SetSelected(true);
    line.DrawOn(canvas, false, {});
    const auto texts = canvas.CallsStartingWith("TextAlong");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].starts_with("TextAlong 100mm")) << texts[0];
}

TEST_F(GraphicTest, SegmentTakesTwoVerticesAndEndsItsDrawing)
{
    TCaDigitizerShape* shape = AddShape<TCaShapeSegment>({});
    auto& segment = GraphicOf<TCaShapeSegment>(shape);
    segment.BeginDraw();
    EXPECT_EQ(segment.AddPoint(nullptr, 0, 0), 0);
    EXPECT_TRUE(segment.IsDrawing());
    // AddPoint returns the new index, and the second vertex ends the drawing by itself. A third is
    // refused with -1, so the length stays that of (30, 40), which is 50.
    EXPECT_EQ(segment.AddPoint(nullptr, 30, 40), 1);
    EXPECT_FALSE(segment.IsDrawing());
    EXPECT_EQ(segment.AddPoint(nullptr, 60, 80), -1);
    EXPECT_EQ(segment.GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(segment.GetLength(), 50);
}

TEST_F(GraphicTest, SegmentPointTestTogglesTheVertexAndTheHitTestDoesNot)
{
    TCaDigitizerShape* shape = AddShape<TCaShapeSegment>({{0, 0}, {100, 0}});
    auto& segment = GraphicOf<TCaShapeSegment>(shape);
    TCaPoint* end = shape->GetPointList()->GetPoint(1);
    // HitTest comes first because HitTestPoint changes the vertex's selection; in the other order
    // the unselected check would fail.
    EXPECT_EQ(segment.HitTest(100, 0, 1), 1);
    EXPECT_FALSE(end->GetSelected());
    EXPECT_EQ(segment.HitTestPoint(100, 0, 1), 1);
    EXPECT_TRUE(end->GetSelected());
    EXPECT_EQ(segment.HitTest(50, 2, 1), 2);
}

TEST_F(GraphicTest, SegmentOfTheCurrentSetShowsTheLineGraphicsRedBand)
{
    kvld::TRecordingShapeCanvas canvas;
    GraphicOf<TCurrentSetSegment>(AddShape<TCurrentSetSegment>({{0, 0}, {10, 0}})).DrawOn(canvas, false, {});
    EXPECT_EQ(canvas.CallsStartingWith("Band"), std::vector<std::string>{"Band 0xFFFF0000 1 0 0 10 0"});
}

TEST_F(GraphicTest, EmptyGraphicCountsNothingAndLeavesTheHitKind)
{
    // The shape's list holds three vertices, yet the graphic reports none and hits nothing, even
    // exactly at (0, 0).
    auto& none = GraphicOf<TCaShapeNone>(AddShape<TCaShapeNone>({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_EQ(none.GetPointCount(), 0);
    EXPECT_EQ(none.GetSegmentCount(), 0);
    EXPECT_EQ(none.HitTestVertex(0, 0, 1), 0);
    EXPECT_EQ(none.HitTestPoint(0, 0, 1), 0);
}
