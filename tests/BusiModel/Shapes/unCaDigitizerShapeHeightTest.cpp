// What the height deductions and the foundation elevations read of a real plan
// shape: the outline and wall faces its graphic draws, and the centre-line
// segments built along its floor polygons.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/kvldElevationShapeIntf.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonSegment.h"
#include "BusiModel/Geometry/unCaShapeLineAreaIntf.h"
#include "BusiModel/Shapes/kvldFillUpShapeIntf.h"
#include "BusiModel/Shapes/kvldHeightShapeIntf.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A band of width 200 centred on the drawn line; the first face lies to the
// left of the drawing direction.
class TTestBandGraphic : public kvld::test::TTestMarkGraphic, public ICaShapeLineArea {
    KVLD_CLASS(TTestBandGraphic, kvld::test::TTestMarkGraphic)

public:
    using TTestMarkGraphic::TTestMarkGraphic;
    const kvld::TShapeGraphicClass* GetGraphicClass() const override { return kvld::GraphicClassOf<TTestBandGraphic>(); }

    // Corners run first face start, second face start, second face end, first face end. From (0,0)
    // to (4000,0) with width 200 the normal is (0,100), so they are (0,100), (0,-100),
    // (4000,-100), (4000,100). The two ends must differ, because their distance is the divisor.
    void BuildOutline(int, TArrayGPointF& Corners, double X1, double Y1, double X2, double Y2, double Width,
                      double) override
    {
        const double length = std::hypot(X2 - X1, Y2 - Y1);
        const double nx = -(Y2 - Y1) / length * Width / 2;
        const double ny = (X2 - X1) / length * Width / 2;
        Corners = {{X1 + nx, Y1 + ny}, {X1 - nx, Y1 - ny}, {X2 - nx, Y2 - ny}, {X2 + nx, Y2 + ny}};
    }
    double GetLineWidth() override { return 200; }
    int GetBaseLineType() override { return 2; }
    void GetCrossSection(TArrayGPointF& Points, double, double, double, double, double, double, double) override
    {
        Points.clear();
    }
    // One span, 1000..3000 along the line, of its own width 100.
    TObject* FindSpanAt(const GPointF& P) override { return P.X >= 1000 && P.X <= 3000 ? this : nullptr; }
    // The span lies at fixed X on the line Y = 0 whatever points the shape has, so it only fits a
    // wall drawn along the X axis. Width 100 puts its corners at Y 50 and -50. A null span leaves
    // the outline empty.
    void GetSpanOutline(TObject* Span, TArrayGPointF& Points) override
    {
        Points.clear();
        if (Span)
            BuildOutline(2, Points, 1000, 0, 3000, 0, 100, 50);
    }
    void GetCentreLine(TArrayGPointF& Points) override { Points = Vertices(); }
    // One line per polygon that reaches the centre line: its X range on it.
    void CollectCoveredSpans(TCaMultiPolygonList* Polygons, TCaMultiPolygonLineList& Lines) override
    {
        Lines.Clear();
        for (int i = 0; i < Polygons->GetCount(); ++i) {
            // The first two outline points are taken as the two ends of the stretch, so a polygon
            // must start with an edge along the line, as AddBand builds it. An outline with fewer
            // than two points gets no line.
            const TArrayGPointF outline = Polygons->GetPolygon(i)->GetOuterLoop().GetPointArray();
            if (outline.size() < 2)
                continue;
            auto* line = kvld::NewObject<TCaMultiPolygonLine>();
            Lines.Add(line);
            // The polygon's ID is the only link back from a line to its polygon, since skipped
            // polygons make the positions in the two lists differ. The X values go in unclipped: a
            // band from -50 to 4100 gives a line from -50 to 4100.
            line->Number = Polygons->GetPolygon(i)->GetID();
            line->GetPoints().AddXY(nullptr, outline[0].X, 0);
            line->GetPoints().AddXY(nullptr, outline[1].X, 0);
        }
    }
    void FillMultiPolygon(TCaMultiPolygon& Polygon) override
    {
        const TArrayGPointF v = Vertices();
        Polygon.GetMidLoop().SetPoints(v.data(), static_cast<int>(v.size()));
    }
    // Side 1 the second face, side 2 the first: one point per vertex (the
    // corners are left unjoined).
    void GetSideLines(TArrayGPointF& Side1, TArrayGPointF& Side2) override
    {
        Side1.clear();
        Side2.clear();
        const TArrayGPointF v = Vertices();
        // Writing the bound as i + 1 < size keeps the unsigned arithmetic from wrapping on an
        // empty list. With no point or one point both sides stay empty.
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            TArrayGPointF c;
            BuildOutline(2, c, v[i].X, v[i].Y, v[i + 1].X, v[i + 1].Y, 200, 100);
            // Only the first segment adds its start corners; each later one adds just its end
            // corners. For (0,0), (4000,0), (4000,3000) the first side is (0,100), (4000,100),
            // (3900,3000), so the bend keeps the corner of the segment that ends there.
            if (i == 0) {
                Side2.push_back(c[0]);
                Side1.push_back(c[1]);
            }
            Side2.push_back(c[3]);
            Side1.push_back(c[2]);
        }
    }

private:
    TArrayGPointF Vertices()
    {
        TArrayGPointF points;
        for (int i = 0; i < GetPointList()->GetCount(); ++i)
            points.push_back(GetPointList()->GetPoint(i)->GetGPointF());
        return points;
    }
};
KVLD_DEFINE_CLASS_INLINE(TTestBandGraphic, kvld::test::TTestMarkGraphic, nullptr, {})

struct ShapeHeightTest : kvld::test::FloorWorldTest {
    // GoogleTest builds a new fixture for each test, so every test starts with its own sheet.
    kvld::test::TTestFloorSheet* Sheet = AddSheet("1");

    TCaDigitizerShape* AddWall(kvld::test::TPlainList* Owner)
    {
        TCaDigitizerShape* wall = AddBare(Owner, "砼墙", kvld::GraphicClassOf<TTestBandGraphic>());
        wall->AddPoint(nullptr, 0, 0);
        wall->AddPoint(nullptr, 4000, 0);
        return wall;
    }
    // The cast result is dereferenced unchecked, so the shape passed in must implement the
    // interface.
    static kvld::IElevationShape& Elevation(TCaDigitizerShape* Shape)
    {
        return *AsIntf<kvld::IElevationShape>(Shape);
    }
    // A stretch of the wall's band from X1 to X2.
    static void AddBand(TCaMultiPolygonList& List, double X1, double X2)
    {
        // The loop begins with the edge from X1 to X2, which is the order CollectCoveredSpans
        // depends on. Y from -100 to 100 matches the 200 wide band of the wall from AddWall.
        auto& loop = List.AddNew().GetOuterLoop();
        for (const GPointF& p : {GPointF{X1, -100}, GPointF{X2, -100}, GPointF{X2, 100}, GPointF{X1, 100}})
            loop.AddPoint(p.X, p.Y);
    }
};

} // namespace

TEST_F(ShapeHeightTest, ALineAreaAnswersItsBandAndItsThreeFaces)
{
    TCaDigitizerShape* wall = AddWall(Sheet);
    kvld::IElevationShape& shape = Elevation(wall);
    EXPECT_TRUE(shape.IsOnBluePrint());
    EXPECT_EQ(shape.GetVertices(), (TArrayGPointF{{0, 0}, {4000, 0}}));
    // The outline goes forward along the first face and back along the second, which is the order
    // of GetSideLines joined up and not the corner order of BuildOutline.
    EXPECT_EQ(shape.GetOutlinePolygon(), (TArrayGPointF{{0, 100}, {4000, 100}, {4000, -100}, {0, -100}}));
    const std::array<GLineSeg, 3> sides = shape.GetWallSideLines();
    // Index 0 is the second face, 1 the drawn line and 2 the first face, and all three run in the
    // drawing direction.
    EXPECT_EQ(sides[0], (GLineSeg{{0, -100}, {4000, -100}}));
    EXPECT_EQ(sides[1], (GLineSeg{{0, 0}, {4000, 0}}));
    EXPECT_EQ(sides[2], (GLineSeg{{0, 100}, {4000, 100}}));

    // A bent wall has a six-point outline and so no three faces.
    wall->AddPoint(nullptr, 4000, 3000);
    // Three vertices give three points on each side, hence six.
    EXPECT_EQ(shape.GetOutlinePolygon().size(), 6u);
    EXPECT_EQ(shape.GetWallSideLines(), (std::array<GLineSeg, 3>{}));

    // The same wall owned by the root and not by a floor sheet is not on a blueprint, so the
    // answer comes from the owner.
    EXPECT_FALSE(Elevation(AddWall(Root)).IsOnBluePrint());
}

TEST_F(ShapeHeightTest, AnAreaAnswersItsVerticesAndOtherGraphicsNothing)
{
    TCaDigitizerShape* pad = AddBare(Sheet, "独立基础", kvld::GraphicClassOf<kvld::test::named::TCaShapeArea>());
    kvld::test::AddRectOutline(*pad, 0, 0, 1000, 800);
    const TArrayGPointF rect{{0, 0}, {1000, 0}, {1000, 800}, {0, 800}};
    EXPECT_EQ(Elevation(pad).GetOutlinePolygon(), rect);
    EXPECT_EQ(Elevation(pad).GetWallSideLines(), (std::array<GLineSeg, 3>{}));

    TCaDigitizerShape* other = AddShape(Sheet, "现浇板", 0, 0, 1000, 800);
    // The vertices are answered whatever the graphic is; only the outline depends on its kind.
    EXPECT_EQ(Elevation(other).GetVertices(), rect);
    EXPECT_TRUE(Elevation(other).GetOutlinePolygon().empty());
}

TEST_F(ShapeHeightTest, PolygonLinesFollowTheStretchEachPolygonCovers)
{
    TCaDigitizerShape* wall = AddWall(Sheet);
    TCaFloorMultiPolygonList& floors = *wall->GetFloorMultiPolygonList();
    floors.SetItemCount(2);
    floors.GetFloorItem(0)->SetFloor("1");
    floors.GetFloorItem(1)->SetFloor("2");
    AddBand(*floors.GetFloorItem(0)->GetMPList(), 0, 1500);
    AddBand(*floors.GetFloorItem(0)->GetMPList(), 2500, 4000);
    // This band overshoots the wall by 50 at the start and 100 at the end, so the expected centre
    // 0 to 4000 shows that the result is clipped to the drawn line.
    AddBand(*floors.GetFloorItem(1)->GetMPList(), -50, 4100);

    auto* height = AsIntf<kvld::IHeightShape>(wall);
    ASSERT_NE(height, nullptr);
    EXPECT_EQ(height->GetPolygons(), wall->GetMultiPolygonList());
    height->RebuildPolygonLines();

    // Each polygon's centre, clipped to the drawn line; the faces 100 either side.
    const auto centreOf = [](TCaMultiPolygonList* List, int Index) {
        TCaMultiPolygonThreeSegmentList& segments = List->GetPolygon(Index)->GetLine().GetThreeSegments();
        // An ASSERT macro returns void and cannot be used in a lambda that returns a pointer. A
        // wrong count is therefore recorded here and answered with null, and the ASSERT_NE at the
        // call stops the test before the pointer is used.
        EXPECT_EQ(segments.GetCount(), 1);
        return segments.GetCount() == 1 ? segments.GetThreeSegment(0) : nullptr;
    };
    struct Case {
        int Floor, Index;
        GLineSeg Centre;
    };
    for (const Case& c : {Case{0, 0, {{0, 0}, {1500, 0}}}, Case{0, 1, {{2500, 0}, {4000, 0}}},
                          Case{1, 0, {{0, 0}, {4000, 0}}}}) {
        // The trace number holds floor and index as two digits: 10 is floor item 1, polygon 0.
        SCOPED_TRACE(c.Floor * 10 + c.Index);
        TCaMultiPolygonThreeSegment* segment = centreOf(floors.GetFloorItem(c.Floor)->GetMPList(), c.Index);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->GetCentre().GetSegment(), c.Centre);
        // The absolute value accepts either face as side A; only its distance from the centre line
        // is fixed.
        EXPECT_NEAR(std::abs(segment->GetSideA().GetSegment().P0.Y), 100, 1e-9);
    }

    // An area graphic builds no lines.
    TCaDigitizerShape* slab = AddShape(Sheet, "现浇板", 0, 0, 1000, 800);
    AsIntf<kvld::IHeightShape>(slab)->BuildPolygonLines(*slab->GetMultiPolygonList());
    EXPECT_EQ(slab->GetMultiPolygonList()->GetPolygon(0)->GetLine().GetThreeSegments().GetCount(), 0);
}

namespace {

TEST_F(ShapeHeightTest, PolygonLinesAreRefilledFromTheBandUpToTheFirstFloorWithout)
{
    TCaDigitizerShape* wall = AddWall(Sheet);
    TCaFloorMultiPolygonList& floors = *wall->GetFloorMultiPolygonList();
    floors.SetItemCount(3);
    TCaMultiPolygonList& first = *floors.GetFloorItem(0)->GetMPList();
    AddBand(first, 0, 1500);
    AddBand(first, 2500, 4000);
    // The IDs differ from the positions and run the other way, so lines handed out by index or in
    // ID order would show up as a wrong Number below.
    first.GetPolygon(0)->SetID(7);
    first.GetPolygon(1)->SetID(3);
    AddBand(*floors.GetFloorItem(2)->GetMPList(), 0, 4000); // after a floor without polygons

    wall->RefreshPolygonLines();
    struct Case {
        int Index;
        std::int32_t Number;
        double From, To;
    };
    for (const Case& c : {Case{0, 7, 0, 1500}, Case{1, 3, 2500, 4000}}) {
        const TCaMultiPolygonLine& line = first.GetPolygon(c.Index)->GetLine();
        EXPECT_EQ(line.Number, c.Number);
        ASSERT_EQ(line.GetThreeSegments().GetCount(), 1) << c.Index;
        const GLineSeg centre = line.GetThreeSegments().GetThreeSegment(0)->GetCentre().GetSegment();
        EXPECT_EQ(centre, (GLineSeg{{c.From, 0}, {c.To, 0}})) << c.Index;
    }
    // This polygon covers the whole wall and would get a segment if the refill went past the empty
    // floor item 1. Its count of 0 shows that the refill stops there and does not merely skip that
    // floor.
    EXPECT_EQ(floors.GetFloorItem(2)->GetMPList()->GetPolygon(0)->GetLine().GetThreeSegments().GetCount(), 0);
}

TEST_F(ShapeHeightTest, DefaultMidLoopsTakeTheBandAndJoinAtAnEdge)
{
    TCaDigitizerShape* wall = AddWall(Sheet);
    TCaDigitizerShape* cross = AddBare(Sheet, "砼墙", kvld::GraphicClassOf<TTestBandGraphic>());
    cross->AddPoint(nullptr, 2000, 0); // starts on the wall: a T joint
    cross->AddPoint(nullptr, 2000, 3000);
    TCaDigitizerShape* apart = AddBare(Sheet, "砼墙", kvld::GraphicClassOf<TTestBandGraphic>());
    apart->AddPoint(nullptr, 0, 500);
    apart->AddPoint(nullptr, 4000, 500);
    for (TCaDigitizerShape* shape : {wall, cross, apart}) {
        TCaMultiPolygonList& defaults = *shape->GetMultiPolygonList();
        // A default polygon is added only where the shape has none, since polygon 0 is read
        // further down.
        if (defaults.GetCount() == 0)
            defaults.AddNew();
        shape->ClearDefaultPolygonFlags();
    }
    // The reference is kept across the next ClearDefaultPolygonFlags, so that call has to refill
    // this loop in place and not replace the polygon.
    unCaMultiPolygon::TBoLoop& mid = wall->GetMultiPolygonList()->GetPolygon(0)->GetMidLoop();
    ASSERT_EQ(mid.Count(), 2);
    EXPECT_EQ(mid[1].X, 4000);
    // Both flags are raised first so that the reset by the following call can be seen.
    mid[0].IsFillUp = mid[1].IsFillUp = true;
    wall->ClearDefaultPolygonFlags();
    EXPECT_FALSE(mid[0].IsFillUp);
    EXPECT_FALSE(mid[1].IsFillUp);

    bool joined = false;
    wall->DefaultPolygonsJoin(cross, 0.01, joined);
    EXPECT_TRUE(joined);
    cross->DefaultPolygonsJoin(wall, 0.01, joined);
    EXPECT_TRUE(joined) << "either way round";
    // The variable is still true from the call before, so a false result proves that the method
    // writes a negative answer too.
    wall->DefaultPolygonsJoin(apart, 0.01, joined);
    EXPECT_FALSE(joined);
    // The drawn lines are at Y 0 and Y 500, so the gap equals the tolerance and still counts as
    // joined.
    wall->DefaultPolygonsJoin(apart, 500, joined);
    EXPECT_TRUE(joined) << "within the tolerance";

    TCaDigitizerShape* bare = AddBare(Sheet, "砼墙", kvld::GraphicClassOf<TTestBandGraphic>());
    bare->GetMultiPolygonList()->Clear();
    // Starting from true tells an untouched result from one set to false. With no default polygon
    // on the other shape the method leaves the variable alone.
    joined = true;
    wall->DefaultPolygonsJoin(bare, 0.01, joined);
    EXPECT_TRUE(joined) << "left as it was";
}

} // namespace

// What the beam fill-up reads of a line-area shape: the ends of its centre
// line, and its band at a point with the line width, or, when its spans have
// outlines of their own, the span there with the span's width.
TEST_F(ShapeHeightTest, ALineAreaGivesTheFillUpItsPathAndItsOutlineOrItsSpansAtAPoint)
{
    TCaDigitizerShape* beam = AddWall(Sheet);
    // A cast to a reference throws std::bad_cast if the drawing has another type, so no null check
    // is needed.
    auto& component = dynamic_cast<kvld::test::TTestComponent2&>(*beam->GetComponentDrawing());
    component.LineWidth = 200;
    auto& fillUp = *AsIntf<kvld::IFillUpShape>(beam);
    GPointF first;
    GPointF last;
    ASSERT_TRUE(fillUp.GetPathEnds(first, last));
    EXPECT_EQ(first, (GPointF{0, 0}));
    EXPECT_EQ(last, (GPointF{4000, 0}));
    double width = 0;
    EXPECT_EQ(fillUp.GetOutlineAt({2000, 0}, width), (TArrayGPointF{{0, 100}, {4000, 100}, {4000, -100}, {0, -100}}));
    EXPECT_DOUBLE_EQ(width, 200);

    component.SpansOwnOutlines = true;
    // X 2000 lies within the span from 1000 to 3000, so the outline is now that of the span, in
    // the corner order of BuildOutline.
    EXPECT_EQ(fillUp.GetOutlineAt({2000, 0}, width), (TArrayGPointF{{1000, 50}, {1000, -50}, {3000, -50}, {3000, 50}}));
    EXPECT_DOUBLE_EQ(width, 100);
    // Off every span: no outline, the line width.
    EXPECT_TRUE(fillUp.GetOutlineAt({3500, 0}, width).empty());
    // The variable held 100 from the span call, so 200 shows that the width is written even when
    // no outline is found.
    EXPECT_DOUBLE_EQ(width, 200);

    // One path point is no path.
    TCaDigitizerShape* single = AddBare(Sheet, "框架梁", kvld::GraphicClassOf<TTestBandGraphic>());
    single->AddPoint(nullptr, 0, 0);
    EXPECT_FALSE(AsIntf<kvld::IFillUpShape>(single)->GetPathEnds(first, last));
}
