/*
 * Checks the measures, hit tests, snapping, attributes, earthwork areas and drawing of a
 * TCaShapeArea. AreaTest works on a bare graphic with its shape data, where the outline vertices
 * alone decide the results. AreaWorldTest adds a plan shape, a section and a component, so floor
 * polygons and component parameters come in as well. Most expected numbers follow from a square of
 * side 1000, whose edges count from 0 at the vertex they start from. Calls that change state, such
 * as selecting, beginning to draw or hitting a vertex, come before the queries that depend on
 * them.
 */
#include "BusiModel/LineArea/unCaShapeArea.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/LineArea/AreaTestSupport.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using kvld::test::AreaWorldTest;
using kvld::test::TElementHolder;
using kvld::test::Written;

// The graphic is built on a plain pointer to Data. Members are destroyed in reverse order, so Data
// has to stay declared before Area to outlive it.
struct AreaTest : ::testing::Test {
    std::unique_ptr<TCaDigitizerShapeData> Data = kvld::MakeObject<TCaDigitizerShapeData>();
    std::unique_ptr<TCaShapeArea> Area = kvld::MakeObject<TCaShapeArea>(Data.get());

    void AddPoints(std::initializer_list<GPointF> Points)
    {
        for (const GPointF& p : Points)
            Area->AddPoint(nullptr, p.X, p.Y);
    }
    // The order of the corners fixes the edge numbers used below: 0 along y = 0, 1 along x = Side,
    // 2 along y = Side, and 3 closing the outline along x = 0.
    void AddSquare(double Side) { AddPoints({{0, 0}, {Side, 0}, {Side, Side}, {0, Side}}); }
};

TEST_F(AreaTest, SquareAndTwoVertexMeasures)
{
    AddSquare(1000);
    EXPECT_DOUBLE_EQ(Area->GetOutlineArea(), 1000000);
    EXPECT_DOUBLE_EQ(Area->GetArea(), 1000000);
    EXPECT_DOUBLE_EQ(Area->GetLength(), 4000);
    EXPECT_EQ(Area->GetSegmentCount(), 4);
    EXPECT_FALSE(Area->DeletedAfterEndDraw());

    // A second area grows point by point: with one vertex it would be deleted at the end of
    // drawing, with two it stays, although it still has no area.
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    auto two = kvld::MakeObject<TCaShapeArea>(data.get());
    two->AddPoint(nullptr, 0, 0);
    EXPECT_TRUE(two->DeletedAfterEndDraw());
    two->AddPoint(nullptr, 1000, 0);
    EXPECT_FALSE(two->DeletedAfterEndDraw());
    EXPECT_DOUBLE_EQ(two->GetLength(), 1000); // once, not there and back
    EXPECT_EQ(two->GetOutlineArea(), 0);
    EXPECT_EQ(two->GetArea(), 0);
    EXPECT_EQ(two->GetFloorArea("1"), 0);
    // Counts one segment per vertex even here, while the length above takes the single stretch
    // once.
    EXPECT_EQ(two->GetSegmentCount(), 2);
}

TEST_F(AreaTest, PerimeterAddsRoundedEdges)
{
    // Each edge is rounded before it is added: four of 0.006 give 0.04, not the
    // rounded exact 0.02; three of 0.004 and a closing 0.012 give 0.01, not 0.02.
    const TArrayGPointF square = {{0, 0}, {0.006, 0}, {0.006, 0.006}, {0, 0.006}};
    // The second argument is the last index, not the count, and -2 rounds to two decimals. So 3
    // takes in all four points, 0 below leaves one point without an edge, and 1 leaves two points
    // without an area.
    EXPECT_DOUBLE_EQ(Area->GetPolygonPerimeter(square, 3, -2), 0.04);
    const TArrayGPointF thin = {{0, 0}, {0.004, 0}, {0.008, 0}, {0.012, 0}};
    EXPECT_DOUBLE_EQ(Area->GetPolygonPerimeter(thin, 3, -2), 0.01);
    EXPECT_EQ(Area->GetPolygonPerimeter(thin, 0, -2), 0);
    EXPECT_EQ(Area->GetPolygonAreaOf(thin, 1, 2), 0);
}

TEST_F(AreaTest, ArcVertexExpandsIntoItsArc)
{
    // A half disc: (−1000, 0), an arc vertex on top, (1000, 0) and back.
    AddPoints({{-1000, 0}, {0, -1000}, {1000, 0}, {0, 0}});
    auto* top = dynamic_cast<TCaDigitizerPoint*>(Area->GetPointList()->GetPoint(1));
    ASSERT_NE(top, nullptr);
    top->SetArc(true);
    ASSERT_TRUE(top->GetArc());
    const int arcPoints = top->GetArcPointCount();
    EXPECT_GT(arcPoints, 1);
    // The arc vertex is replaced by its arc points, while the three plain vertices count once
    // each.
    EXPECT_EQ(Area->GetExpandedPointCount(), 3 + arcPoints);
    const TArrayGPointF arc = Area->GetArcPoints(1);
    ASSERT_EQ(static_cast<int>(arc.size()), arcPoints);
    for (const GPointF& p : arc)
        EXPECT_NEAR(std::hypot(p.X, p.Y), 1000, 1e-6);
    EXPECT_LT(arc.front().X, 0); // from the previous vertex towards the next
    EXPECT_GT(arc.back().X, 0);
    // The exact half disc is about 1570796. The outline runs along chords, which cut off a little
    // of it, hence the tolerance of 2000; the fourth vertex lies on the diameter and changes
    // nothing.
    EXPECT_NEAR(Area->GetOutlineArea(), std::numbers::pi * 1000 * 1000 / 2, 2000);
    // Vertex 0 is no arc vertex, so there is nothing to expand.
    EXPECT_TRUE(Area->GetArcPoints(0).empty());
}

TEST_F(AreaTest, DrawingAreaTakesTheCursorAsALastVertex)
{
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}});
    // The cursor counts while drawing is on: with (0, 1000) the three vertices become a full
    // square. After EndDraw the triangle of 1000 x 1000 / 2 = 500000 is left.
    Area->BeginDraw();
    Area->GetRecordPoint()->SetXY(0, 1000);
    EXPECT_DOUBLE_EQ(Area->GetDrawingArea(), 1000000);
    EXPECT_DOUBLE_EQ(Area->GetDigitizerValue(), 1000000);
    // Runs from the last vertex (1000, 1000) to the cursor (0, 1000).
    EXPECT_DOUBLE_EQ(Area->GetRubberBandLength(), 1000);
    Area->EndDraw();
    EXPECT_DOUBLE_EQ(Area->GetDrawingArea(), 500000);
    EXPECT_EQ(Area->GetRubberBandLength(), 0);
}

TEST_F(AreaTest, AttributesInOrderAndReadEachOnItsOwn)
{
    Area->SetPxPointX(12.5);
    Area->SetPxPointY(-3);
    Area->SetBShowPXHint(true);
    // The whole element is compared as text, so the order of the attributes and the empty child
    // lists are part of what is checked.
    EXPECT_EQ(Written(*Area), R"(<ShapeGraphic GraphicType="TCaShapeArea" DGC="4278222592" PxPointX="12.5")"
                              R"( PxPointY="-3" BShowPXHint="T"><FMPList><MPList></MPList></FMPList></ShapeGraphic>)");
    struct Case {
        const char* Xml;
        double X, Y;
        bool Hint;
    };
    // An unreadable number gives 0 and does not keep the next attribute from being read. "T" and
    // "true" switch the hint on, "1" does not, and missing attributes give 0 and false.
    const Case cases[] = {
        {R"(<ShapeGraphic DGC="1" PxPointX="7" PxPointY="abc" BShowPXHint="T"/>)", 7, 0, true},
        {R"(<ShapeGraphic PxPointX="1" PxPointY="2" BShowPXHint="true"/>)", 1, 2, true},
        {R"(<ShapeGraphic PxPointX="1" PxPointY="2" BShowPXHint="1"/>)", 1, 2, false},
        {R"(<ShapeGraphic/>)", 0, 0, false},
    };
    for (const Case& c : cases) {
        auto data = kvld::MakeObject<TCaDigitizerShapeData>();
        auto area = kvld::MakeObject<TCaShapeArea>(data.get());
        // Starts from 99 so that an expected 0 proves that reading resets the value instead of
        // leaving it alone.
        area->SetPxPointX(99);
        area->SetPxPointY(99);
        TElementHolder holder(*area, "ShapeGraphic");
        ASSERT_TRUE(holder.Read(c.Xml)) << c.Xml;
        EXPECT_EQ(area->GetPxPointX(), c.X) << c.Xml;
        EXPECT_EQ(area->GetPxPointY(), c.Y) << c.Xml;
        EXPECT_EQ(area->GetBShowPXHint(), c.Hint) << c.Xml;
    }
}

TEST_F(AreaTest, FactoryMakesAnAreaWithRectangleData)
{
    // The factory looks the class up by name, so the classes are registered first.
    kvld::RegisterLineAreaClasses();
    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    std::unique_ptr<TCaShapeGraphic> graphic(GetShapeGraphicFactory().CreateByName(data.get(), "TCaShapeArea"));
    auto* area = dynamic_cast<TCaShapeArea*>(graphic.get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetFootPointList()->GetCount(), 0);
    // The rectangle data hangs on the shape data, not on the graphic; creating the area put it
    // there, as the shape data was made bare.
    EXPECT_NE(dynamic_cast<TCaAreaRectangData*>(data->GetExtendShapeData()), nullptr);
}

TEST_F(AreaTest, InsertIndexByEdgeAndTolerance)
{
    AddSquare(1000);
    // The new vertex goes behind the start of the edge that was hit, so the answer is the edge
    // number plus one. On the closing edge that is 4, the place after the last vertex.
    EXPECT_EQ(Area->FindInsertIndex(1000, 500, 1), 2);
    EXPECT_EQ(Area->FindInsertIndex(500, 1005, 1), 3);  // edge 2 -> 3
    EXPECT_EQ(Area->FindInsertIndex(-5, 500, 1), 4);    // closing edge 3 -> 0
    EXPECT_EQ(Area->FindInsertIndex(500, 1016, 1), -1); // 16 pixels is too far
    EXPECT_EQ(Area->FindInsertIndex(500, 1016, 0.5), 3); // 16 pixels are 32 units at scale 0.5
    // At scale 2 the 16 pixels shrink to 8 units, so a distance of 9 is out of reach.
    EXPECT_EQ(Area->FindInsertIndex(500, 1009, 2), -1);
    // A drawing shape asks its graphic through the base.
    EXPECT_EQ(static_cast<TCaShapeGraphic&>(*Area).FindInsertIndex(1000, 500, 1), 2);
    // The search takes its point by reference and may move it, so it needs variables rather than
    // literals.
    double x = 500;
    double y = 1100;
    EXPECT_EQ(Area->FindSegmentAt(x, y, 1), -1);
}

TEST_F(AreaTest, SegmentSearchTakesTheFirstEdgeAndSkipsArcs)
{
    AddSquare(1000);
    // Within 16 of the bottom edge (0) and of the right edge (1): the first wins.
    double x = 990;
    double y = 10;
    // The point lies 10 from both edges. A hit also moves it onto the edge found, from (990, 10)
    // to (990, 0).
    EXPECT_EQ(Area->FindSegmentAt(x, y, 1), 0);
    EXPECT_DOUBLE_EQ(x, 990);
    EXPECT_DOUBLE_EQ(y, 0);
    // Edge 0 runs from vertex 0 to vertex 1, so an arc at its end is enough to take it out of the
    // search.
    dynamic_cast<TCaDigitizerPoint*>(Area->GetPointList()->GetPoint(1))->SetArc(true);
    x = 500;
    y = 3;
    EXPECT_EQ(Area->FindSegmentAt(x, y, 1), -1); // ends at an arc vertex
}

TEST_F(AreaTest, HitKindsAndSelectedEdge)
{
    AddSquare(1000);
    // Not selected: a vertex, the inside and the outline are the body.
    EXPECT_EQ(Area->HitTest(0, 0, 1), 2);
    EXPECT_EQ(Area->HitTest(500, 500, 1), 2);
    EXPECT_EQ(Area->HitTest(1000, 500, 1), 2);
    EXPECT_EQ(Area->HitTest(2000, 500, 1), 0);
    EXPECT_TRUE(Area->HitTestBody(500, 500, 1));
    // The point is 3 from edge 2, so this 0 is not the number of the edge nearby: an unselected
    // area does not report one.
    EXPECT_EQ(Area->HitTestEdge(500, 1003, 1), 0);

    Area->SetSelected(true);
    // Once the area is selected, a vertex in reach wins over the body: 1 instead of 2.
    EXPECT_EQ(Area->HitTest(2, 2, 1), 1);
    EXPECT_EQ(Area->HitTestVertex(2, 2, 1), 1);
    // The vertex hit is remembered as the current point.
    EXPECT_EQ(Area->GetCurrentPoint(), Area->GetPointList()->GetPoint(0));
    // Hitting an edge is more than a query: it records the edge and selects its two end vertices.
    // The closing edge 3 ends at vertex 0, so the pair read below is (3, 0).
    EXPECT_EQ(Area->HitTestEdge(-3, 500, 1), 3);
    int first = 0;
    int second = 0;
    ASSERT_TRUE(Area->GetSelectedEdge(first, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(Area->GetPointList()->GetPoint(3)->GetSelected());
    EXPECT_TRUE(Area->GetPointList()->GetPoint(0)->GetSelected());
    EXPECT_FALSE(Area->GetPointList()->GetPoint(1)->GetSelected());
    // No vertex is near the centre, and a vertex test that misses also drops the edge selected
    // before.
    Area->HitTestVertex(500, 500, 1);
    EXPECT_FALSE(Area->GetSelectedEdge(first, second));
}

TEST_F(AreaTest, EdgeSnapGoesPerpendicularNearNinetyDegrees)
{
    AddSquare(1000);
    const GPointF reference{500, -1000};
    // Puts the cursor 5 before the edge y = 0, where the line from the reference point makes the
    // given angle with that edge. The cursor is 1000 - 5 = 995 from the reference in y, so its x
    // offset is 995 / tan(angle).
    const auto snapAt = [&](double Degrees) {
        const double dy = 995;
        const GPointF cursor{500 + dy / std::tan(Degrees * std::numbers::pi / 180), -5};
        double tolerance = 10;
        double x = 0;
        double y = 0;
        std::string kind;
        EXPECT_TRUE(Area->SnapToEdge(tolerance, x, y, &reference, kind, cursor.X, cursor.Y));
        EXPECT_EQ(kind, "TCaSnapDrawingfiller");
        // The tolerance goes in as the reach and comes back as the distance found, here 5.
        EXPECT_NEAR(tolerance, 5, 1e-9);
        EXPECT_NEAR(y, 0, 1e-9);
        return x;
    };
    // At 87 degrees the cursor is at x = 552.1, yet the snap goes to 500, the foot of the
    // perpendicular from the reference. At 84 degrees it stays below the cursor, at about 604.6.
    EXPECT_NEAR(snapAt(87), 500, 1e-9);
    EXPECT_NEAR(snapAt(84), 500 + 995 / std::tan(84 * std::numbers::pi / 180), 1e-9);

    auto data = kvld::MakeObject<TCaDigitizerShapeData>();
    auto empty = kvld::MakeObject<TCaShapeArea>(data.get());
    double tolerance = 10;
    double x = 0;
    double y = 0;
    std::string kind;
    EXPECT_FALSE(empty->SnapToEdge(tolerance, x, y, nullptr, kind, 0, 0));
    // Without edges the search fails and leaves the tolerance as it was, so a caller can pass it
    // on to a further search.
    EXPECT_EQ(tolerance, 10);
}

TEST_F(AreaTest, GripsAtCentreAndEdgeMiddles)
{
    AddSquare(1000);
    Area->RebuildMidPoints();
    // The centre comes first, then one middle per edge: 1 + 4 = 5. Index 4 is the middle of the
    // closing edge, (0, 500).
    ASSERT_EQ(Area->GetMidPoints()->GetCount(), 5);
    EXPECT_EQ(Area->GetMidPoints()->GetPoint(0)->GetX(), 500);
    EXPECT_EQ(Area->GetMidPoints()->GetPoint(4)->GetY(), 500);
}

TEST_F(AreaWorldTest, FloorPolygonsTakeOverAreaAndHits)
{
    // This rectangle goes into the floor polygons without adding vertices: the length of 10 below
    // comes from the two vertices alone, the area of 2000 x 1000 from the polygons.
    AddRectangle(0, 0, 2000, 1000, false);
    Area().AddPoint(nullptr, 0, 0);
    Area().AddPoint(nullptr, 10, 0);
    // Fewer than three vertices, but the floor polygons answer.
    EXPECT_DOUBLE_EQ(Area().GetArea(), 2000000);
    EXPECT_DOUBLE_EQ(Area().GetLength(), 10);
    EXPECT_EQ(Area().GetColor(), kvld::kDefaultShapeColor);
    // The colour depends on the section's flag, not on the area itself.
    Section->Added = false;
    EXPECT_EQ(Area().GetColor(), 0xFFFFFFFFu);
}

TEST_F(AreaWorldTest, PlanShapeMeasuresComeFromItsGraphicFloorAreaWithTheSlope)
{
    for (const GPointF& p : {GPointF{0, 0}, GPointF{2000, 0}, GPointF{2000, 1000}, GPointF{0, 1000}})
        Area().AddPoint(nullptr, p.X, p.Y);
    const double plan = Area().GetFloorArea("1");
    ASSERT_GT(plan, 0);
    EXPECT_DOUBLE_EQ(Shape->GetOutlineArea(), Area().GetOutlineArea());
    EXPECT_DOUBLE_EQ(Shape->GetFloorArea("1"), plan) << "new slope data: the plan value";
    // The graphic keeps its plan values while the shape multiplies them, so the doubled numbers
    // are compared with what the graphic still answers.
    Shape->GetSlopeBoardData()->AS = 2;
    EXPECT_DOUBLE_EQ(Shape->GetFloorArea("1"), 2 * plan);
    EXPECT_DOUBLE_EQ(Shape->GetArea(), 2 * Area().GetArea());
    EXPECT_FALSE(Shape->DeletedAfterEndDraw());
    EXPECT_EQ(Shape->GetRecordPoint(), Area().GetRecordPoint());
}

TEST_F(AreaWorldTest, CushionRingSplicesFurtherPolygons)
{
    AddRectangle(0, 0, 1000, 1000, false);
    auto& five = Shape->GetMultiPolygonList()->AddNew().GetOuterLoop();
    for (const GPointF& p : {GPointF{3000, 0}, {4000, 0}, {4000, 1000}, {3500, 1500}, {3000, 1000}})
        five.AddPoint(p.X, p.Y);
    TArrayGPointF ring;
    Area().BuildCushionOutline(ring);
    // The four corners of the rectangle and the five of the second polygon end up in one ring,
    // with no extra points for the joint.
    EXPECT_EQ(ring.size(), 9u);
}

TEST_F(AreaWorldTest, EarthworkAreasFollowBoardsAndSlope)
{
    AddRectangle(0, 0, 1000, 1000);
    auto& params = Component->Params;
    // The cushion reaches 100 beyond each side, which turns the side of 1000 into 1200. The
    // further widths are added to that, not to the component's own side.
    params.SetNumber("垫层外扩值", 100);
    params.SetNumber("工作面宽", 300);
    params.SetNumber("挡板厚度", 50);
    params.SetNumber("放坡系数", 0.5);
    // The depth counts in metres, the widths in the unit of the drawing: 1 x 0.5 widens the top by
    // 500 on each side.
    params.SetNumber("开挖深度", 1);
    params.SetText("是否放坡", "放坡");

    params.SetText("支设挡土板", "支设");
    // 1200 + 2 x 350: the boards' thickness joins the working face; the slope is
    // ignored with boards.
    EXPECT_DOUBLE_EQ(Area().GetDigBottomArea(), 3.61);
    EXPECT_DOUBLE_EQ(Area().GetDigTopArea(), 3.61);
    EXPECT_DOUBLE_EQ(Area().GetCushionPerimeter(), 4800);

    params.SetText("支设挡土板", "不支设");
    // Without boards their thickness falls away: 1200 + 2 x 300 = 1800, so 3.24 at the bottom.
    // With the slope the top has a side of 2800, so 7.84.
    EXPECT_DOUBLE_EQ(Area().GetDigBottomArea(), 3.24);
    EXPECT_DOUBLE_EQ(Area().GetDigTopArea(), 7.84); // 1800 + 2 x 500
}

TEST_F(AreaWorldTest, EarthworkWithoutComponentIsZero)
{
    Section->Component = nullptr;
    // Follows the removal of the component, so that the shape does not go on with one it has
    // cached.
    Shape->DropComponentCaches();
    AddRectangle(0, 0, 1000, 1000);
    EXPECT_EQ(Area().GetDigBottomArea(), 0);
    EXPECT_EQ(Area().GetDigTopArea(), 0);
    // With no component there is no cushion width to add, so this is the plain perimeter of the
    // square, whereas the dig areas fall to 0.
    EXPECT_DOUBLE_EQ(Area().GetCushionPerimeter(), 4000);
}

} // namespace

namespace {

TEST_F(AreaWorldTest, DrawingReadsRoundedResultsAndTheShapesCalculationStoresThem)
{
    AddRectangle(0, 0, 1000, 1000);
    auto& params = Component->Params;
    params.SetNumber("垫层外扩值", 100);
    // The odd width makes the rounding visible: the side is 1800.246, its square about 3.2409,
    // read as 3.24.
    params.SetNumber("工作面宽", 300.123);
    // Without a "下口面积" parameter: the graphic's digits for m2.
    EXPECT_DOUBLE_EQ(Area().GetDigBottomArea(), 3.24);

    auto result = kvld::MakeObject<TCaCompParam>();
    result->SetExprText("0");
    // Found is a plain pointer, so result has to live as long as the parameters are read in this
    // test. The same parameter takes the results stored by the calculation, which is why it ends
    // with the last one.
    params.Found = result.get();
    EXPECT_DOUBLE_EQ(Area().GetDigBottomArea(), 3.24);
    EXPECT_EQ(result->GetParamExpr(), "0"); // reading writes nothing back
    ASSERT_EQ(Shape->Calculate(), 0);
    // The perimeter of the cushion, 4 x 1200.
    EXPECT_EQ(result->GetParamExpr(), "4800"); // the last stored, "垫层周长"
}

} // namespace

namespace {

TEST_F(AreaWorldTest, DrawsItsOutlineAndTheEdgesOfASelectedShape)
{
    Area().AddPoint(nullptr, 0, 0);
    Area().AddPoint(nullptr, 1000, 0);
    Area().AddPoint(nullptr, 1000, 1000);
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    Area().DrawOn(canvas, false, view);
    EXPECT_EQ(canvas.CallsStartingWith("Polygon").size(), 1u);
    EXPECT_TRUE(canvas.CallsStartingWith("Dashed").empty());
    Shape->SetSelected(true);
    canvas.Calls.clear();
    // The second argument marks a drawing for another purpose: the outline is still drawn, the
    // dashed marks of the selection are not.
    Area().DrawOn(canvas, true, view);
    EXPECT_EQ(canvas.Calls.size(), 1u) << "no highlights for another purpose";
    canvas.Calls.clear();
    Area().DrawOn(canvas, false, view);
    EXPECT_EQ(canvas.CallsStartingWith("Dashed").size(), 3u) << "every edge, the closing one too";
}

TEST_F(AreaWorldTest, EdgeLengthsCloseTheOutlineOrReachTheCursor)
{
    Area().AddPoint(nullptr, 0, 0);
    Area().AddPoint(nullptr, 1000, 0);
    Area().AddPoint(nullptr, 1000, 500);
    kvld::TRecordingShapeCanvas canvas;
    const kvld::TViewTransform view;
    Area().DrawAnnotations(canvas, true, view);
    EXPECT_TRUE(canvas.Calls.empty()) << "not for another purpose";
    Area().DrawAnnotations(canvas, false, view);
    std::vector<std::string> texts = canvas.CallsStartingWith("TextAlong");
    ASSERT_EQ(texts.size(), 3u);
    // The closing edge from (1000, 500) to (0, 0) is 1118.03 long, shown without decimals.
    EXPECT_EQ(texts[2].rfind("TextAlong 1118", 0), 0u) << "back to the first vertex: " << texts[2];

    // While drawing, the closing edge gives way to the stretch from the last vertex to the cursor,
    // so there are still three texts.
    Area().BeginDraw();
    Area().GetRecordPoint()->SetXY(0, 500);
    canvas.Calls.clear();
    Area().DrawAnnotations(canvas, false, view);
    texts = canvas.CallsStartingWith("TextAlong");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].rfind("TextAlong 1000mm", 0), 0u) << "on to the cursor: " << texts[2];
}

} // namespace
