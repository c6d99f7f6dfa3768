/*
 * Checks the geometric queries of shapes on one sheet: where walls are cut by pillars, whether
 * shapes overlap or contain a point, which neighbour stands at a point, and where one beam joins
 * another. Neighbours are hung on a shape by hand with AddIntersectShape, and queries about
 * pillars and crossing walls look through that list. Intersection points are a stored result: they
 * appear on BuildIntersectPoints and are read afterwards. Some queries work on a shape's vertices,
 * others on its floor polygons, so a test supplies whichever its query needs.
 */
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Geometry/unCaIntersectPointInfo.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaIntersectShapeList.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"

#include "ShapeRecalcTestSupport.h"
#include "support/WallPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kvld::test;

namespace {

struct SpatialTest : RecalcWorldTest {
    TRecalcSheet* Sheet = AddRecalcSheet("2");

    TCaDigitizerShape* Line(const char* SubClass, double X1, double Y1, double X2, double Y2)
    {
        TCaDigitizerShape* shape = AddBare<TRecalcComponent>(Sheet, SubClass);
        shape->AddPoint(nullptr, X1, Y1);
        shape->AddPoint(nullptr, X2, Y2);
        return shape;
    }
    // A wall (0,0)-(6000,0) between two 400 x 400 pillars, its intersection
    // points built.
    struct TWallScene {
        TCaDigitizerShape* Wall;
        TCaDigitizerShape* Left;
        TCaDigitizerShape* Right;
    };
    TWallScene WallBetweenPillars()
    {
        TWallScene scene{Line("砼墙", 0, 0, 6000, 0), Add(Sheet, "砼柱", -200, -200, 200, 200),
                         Add(Sheet, "砼柱", 5800, -200, 6200, 200)};
        scene.Wall->AddIntersectShape(scene.Left);
        scene.Wall->AddIntersectShape(scene.Right);
        // Both pillars must be in the list by now. Built without them, the wall would get its two
        // bare ends instead of the pillar faces.
        scene.Wall->BuildIntersectPoints();
        return scene;
    }
    // The key is the ID path of the shape that cut the wall, or empty for a plain end of the wall.
    // The cast is used unchecked, so Index must name an existing point.
    static std::string Tag(TCaDigitizerShape* Shape, int Index)
    {
        return dynamic_cast<TCaIntersectPointInfo*>(Shape->GetIntersectPoints()->GetPoint(Index))->GetKey();
    }
};

TEST_F(SpatialTest, WallBetweenPillarsIsTaggedAtThePillarFaces)
{
    const auto [wall, left, right] = WallBetweenPillars();

    TCaIntersectPointInfoList* points = wall->GetIntersectPoints();
    // Each pillar straddles one end of the wall, so only its inner face cuts the line: one point
    // per pillar, at 200 and at 5800.
    ASSERT_EQ(points->GetCount(), 2);
    EXPECT_DOUBLE_EQ(points->GetPoint(0)->GetX(), 200);
    EXPECT_DOUBLE_EQ(points->GetPoint(0)->GetY(), 0);
    EXPECT_EQ(Tag(wall, 0), left->GetIDPath());
    EXPECT_DOUBLE_EQ(points->GetPoint(1)->GetX(), 5800);
    EXPECT_EQ(Tag(wall, 1), right->GetIDPath());
    TStringList pieces;
    wall->GetFreeLengthTexts(false, &pieces);
    ASSERT_EQ(pieces.Count(), 1);
    // The free length runs from face to face: 5800 - 200.
    EXPECT_EQ(pieces.Get(0), "5600");
    bool first = false;
    bool last = false;
    EXPECT_TRUE(wall->GetEndsTagged(first, last));
    EXPECT_TRUE(first);
}

TEST_F(SpatialTest, ARemovedPillarTakesItsIntersectionPointsOffItsNeighbours)
{
    const auto [wall, left, right] = WallBetweenPillars();
    // This wall lists the pillar but has no points built. Removal still has to take the pillar off
    // its list.
    TCaDigitizerShape* far = Line("砼墙", 0, 9000, 6000, 9000); // never calculated
    far->AddIntersectShape(left);

    // BeforeRemove has to come first, while the pillar is still on the sheet, so that the
    // neighbours can let go of it. The pillar is not used after Remove.
    left->BeforeRemove(Sheet); // as a sheet's shape list does on removal
    Sheet->Remove(left);

    TCaIntersectPointInfoList* points = wall->GetIntersectPoints();
    // The wall is not rebuilt: the point tagged with the removed pillar goes, and the right
    // pillar's point stays as it was.
    ASSERT_EQ(points->GetCount(), 1);
    EXPECT_EQ(Tag(wall, 0), right->GetIDPath());
    EXPECT_EQ(wall->GetIntersectShapes()->GetCount(), 1);
    EXPECT_EQ(far->GetIntersectShapes()->GetCount(), 0);
}

TEST_F(SpatialTest, FreeWallGetsItsTwoEndsAndOneCrossingAddsTheOtherEnd)
{
    // Drawn from right to left, so that the order of the points comes from sorting and not from
    // the vertices.
    TCaDigitizerShape* wall = Line("砼墙", 6000, 0, 0, 0);
    wall->BuildIntersectPoints();
    TCaIntersectPointInfoList* points = wall->GetIntersectPoints();
    ASSERT_EQ(points->GetCount(), 2);
    EXPECT_DOUBLE_EQ(points->GetPoint(0)->GetX(), 0); // sorted from the left
    // Both flags start out true, so reading false shows that the call writes them even when it
    // returns false.
    bool first = true;
    bool last = true;
    EXPECT_FALSE(wall->GetEndsTagged(first, last));
    EXPECT_FALSE(first);

    // One pillar holding the start: the end is appended after its face.
    TCaDigitizerShape* pillar = Add(Sheet, "砼柱", -200, -200, 200, 200);
    wall->AddIntersectShape(pillar);
    // Building again refills the same list object: points was fetched before this call, and the
    // count is 2 again rather than 4.
    wall->BuildIntersectPoints();
    ASSERT_EQ(points->GetCount(), 2);
    EXPECT_EQ(Tag(wall, 0), pillar->GetIDPath());
    EXPECT_DOUBLE_EQ(points->GetPoint(1)->GetX(), 6000);
    EXPECT_EQ(Tag(wall, 1), "");

    // A pillar in the middle holds neither end: the start goes first.
    TCaDigitizerShape* middle = Line("砼墙", 0, 1000, 6000, 1000);
    TCaDigitizerShape* inner = Add(Sheet, "暗柱", 2800, 800, 3200, 1200);
    middle->AddIntersectShape(inner);
    middle->BuildIntersectPoints();
    TCaIntersectPointInfoList* crossing = middle->GetIntersectPoints();
    // The wall's ends at 0 and 6000 plus the pillar's faces at 2800 and 3200. The stretch inside
    // the pillar is not free, which leaves two pieces of 2800.
    ASSERT_EQ(crossing->GetCount(), 4);
    EXPECT_DOUBLE_EQ(crossing->GetPoint(0)->GetX(), 0);
    EXPECT_DOUBLE_EQ(crossing->GetPoint(3)->GetX(), 6000);
    TStringList pieces;
    middle->GetFreeLengthTexts(false, &pieces);
    EXPECT_EQ(pieces.Count(), 2);
}

TEST_F(SpatialTest, OnlyWallsAndBeamsCollectIntersectionPoints)
{
    TCaDigitizerShape* beam = Line("框架梁", 0, 0, 6000, 0);
    beam->BuildIntersectPoints();
    // With nothing crossing it, a beam gets no points, where a free wall gets its two ends.
    EXPECT_EQ(beam->GetIntersectPoints()->GetCount(), 0);
}

TEST_F(SpatialTest, BorderContainsButIsNotStrictlyInside)
{
    TCaDigitizerShape* square = Add(Sheet, "砼柱", 0, 0, 400, 400);
    // X 400 is the right edge itself: ContainsPoint takes it in and ContainsPointInModel does not.
    // One further out, both kinds of test would be past the shape.
    EXPECT_TRUE(square->ContainsPoint(400, 200));
    EXPECT_FALSE(square->ContainsPointInModel(400, 200));
    EXPECT_TRUE(square->ContainsPointInModel(200, 200));
    EXPECT_FALSE(square->ContainsPoint(401, 200));
}

TEST_F(SpatialTest, SlabsHaveTheWiderMargin)
{
    TCaDigitizerShape* slab = Add(Sheet, "现浇板", 0, 0, 1000, 1000);
    TCaDigitizerShape* other = Add(Sheet, "现浇板", 1500, 0, 2500, 1000);
    TCaDigitizerShape* beam = Add(Sheet, "框架梁", 1500, 0, 2500, 300);
    TCaDigitizerShape* touching = Add(Sheet, "框架梁", 1002, 0, 2500, 300);
    // The gap is 500 here and for the beam below. Two slabs may still overlap across it, a slab
    // and a beam may not.
    EXPECT_TRUE(slab->BoundsMayOverlap(other));
    EXPECT_FALSE(slab->BoundsMayOverlap(beam));
    // Widened, the slab ends at 1001 and the beam starts at 1001, so bounds that merely touch
    // count as overlapping.
    EXPECT_TRUE(slab->BoundsMayOverlap(touching)); // 2 apart, widened by 1 on each
    EXPECT_FALSE(slab->BoundsMayOverlap(nullptr));
}

TEST_F(SpatialTest, OverlapNeedsAxisNetsAndFindsCrossingEdges)
{
    TCaDigitizerShape* square = Add(Sheet, "现浇板", 0, 0, 1000, 1000);
    TCaDigitizerShape* triangle = AddBare<TRecalcComponent>(Sheet, "现浇板");
    // Crosses the square's top edge twice; no vertex of either lies in the other.
    triangle->AddPoint(nullptr, 300, 900);
    triangle->AddPoint(nullptr, 700, 900);
    triangle->AddPoint(nullptr, 500, 1600);
    TCaDigitizerShape* square2 = Add(Sheet, "现浇板", 400, 1100, 600, 1200);
    EXPECT_TRUE(square->OverlapsShape(triangle)); // (300, 900) lies inside
    // The small square lies wholly inside the triangle, which at Y 1200 still reaches from about
    // 386 to 614. Containment counts without any edges crossing.
    EXPECT_TRUE(triangle->OverlapsShape(square2));
    EXPECT_FALSE(square->OverlapsShape(square2));

    // The two bars form a plus sign. All their vertices stick out by 100 beyond the other bar, so
    // a test of vertices alone would miss the overlap.
    TCaDigitizerShape* bar = AddBare<TRecalcComponent>(Sheet, "现浇板");
    for (auto [x, y] : {std::pair{-100.0, 500.0}, {1100, 500}, {1100, 600}, {-100, 600}})
        bar->AddPoint(nullptr, x, y);
    TCaDigitizerShape* column = AddBare<TRecalcComponent>(Sheet, "现浇板");
    for (auto [x, y] : {std::pair{450.0, -100.0}, {550, -100}, {550, 1100}, {450, 1100}})
        column->AddPoint(nullptr, x, y);
    EXPECT_TRUE(bar->OverlapsShape(column)); // edges cross only

    // The pair that has just been found to overlap is now reported as apart, so the axis nets are
    // a precondition and not a refinement.
    Sheet->AxisNet = false;
    EXPECT_FALSE(bar->OverlapsShape(column));
}

TEST_F(SpatialTest, CollectsIntersectingShapesBySubClass)
{
    TCaDigitizerShape* base = Add(Sheet, "独立基础", 0, 0, 2000, 2000);
    TCaDigitizerShape* a = Add(Sheet, "砼柱", 0, 0, 400, 400);
    TCaDigitizerShape* b = Add(Sheet, "框架梁", 0, 0, 400, 400);
    TCaDigitizerShape* c = Add(Sheet, "端柱", 0, 0, 400, 400);
    base->AddIntersectShape(a);
    base->AddIntersectShape(b);
    base->AddIntersectShape(c);
    // Starts with the beam in it, to show that collecting clears the list first. The matches then
    // come in the order in which they were hung on the base.
    std::vector<TCaDigitizerShape*> list{b};
    base->CollectIntersectsBySubClass("砼柱", "端柱", list);
    EXPECT_EQ(list, (std::vector<TCaDigitizerShape*>{a, c}));

    GLineSeg segment{};
    EXPECT_FALSE(Line("砖墙", 0, 0, 1000, 0)->PerpendicularToOwnLine({500, 700}, segment));
    // The segment is filled in even though the call returned false.
    EXPECT_DOUBLE_EQ(segment.P1.Y, 1000);
}

TEST_F(SpatialTest, SharedPillarWidthComesFromTheFirstCommonPillar)
{
    TCaDigitizerShape* a = Line("砖墙", 0, 0, 6000, 0);
    TCaDigitizerShape* b = Line("砖墙", 0, 0, 0, 6000);
    const auto pillar = [&](double Width, double Height) {
        TCaDigitizerShape* shape = AddShape<TOpeningComponent>(Sheet, "砼柱", 0, 0, 400, 400);
        auto* component = dynamic_cast<TOpeningComponent*>(shape->GetPrjComponent());
        component->Category = "柱";
        // Both pillars are drawn as the same 400 x 400 square, so the widths expected below can
        // only come from the section.
        component->Section.Width = Width;
        component->Section.Height = Height;
        return shape;
    };
    TCaDigitizerShape* first = pillar(400, 600);
    TCaDigitizerShape* second = pillar(500, 300);
    a->AddIntersectShape(first);
    a->AddIntersectShape(second);
    b->AddIntersectShape(second);
    double width = -1;
    EXPECT_FALSE(a->FindSharedPillar(Line("砖墙", 0, 0, 1, 1), width));
    // Starting from -1, the 0 shows that width is reset when no pillar is shared.
    EXPECT_EQ(width, 0);
    EXPECT_TRUE(a->FindSharedPillar(b, width));
    // The larger side is reported: 500 of 500 x 300 here, and 600 of 400 x 600 once the first
    // pillar is shared too.
    EXPECT_EQ(width, 500);
    b->AddIntersectShape(first);
    EXPECT_TRUE(a->FindSharedPillar(b, width));
    EXPECT_EQ(width, 600); // met last in the backward walk
}

TEST_F(SpatialTest, PillarAtAPointIsFoundByItsFloorPolygons)
{
    TCaDigitizerShape* wall = Line("砼墙", 0, 0, 6000, 0);
    TCaDigitizerShape* beam = Add(Sheet, "框架梁", 0, -100, 6000, 100, "梁");
    TCaDigitizerShape* pillar = Add(Sheet, "砼柱", -200, -200, 200, 200, "柱");
    wall->AddIntersectShape(pillar);
    wall->AddIntersectShape(beam);
    EXPECT_TRUE(pillar->FloorPolygonsContain(200, 0)); // on the border
    EXPECT_FALSE(pillar->FloorPolygonsContain(300, 0));
    // (100, 100) also lies on the beam's border, and the beam is in the same list, but only a
    // pillar may be returned. At (3000, 0) there is just the beam, hence null, as for a null list.
    EXPECT_EQ(FindPillarAt(wall->GetIntersectShapes(), 100, 100), pillar);
    EXPECT_EQ(FindPillarAt(wall->GetIntersectShapes(), 3000, 0), nullptr);
    EXPECT_EQ(FindPillarAt(nullptr, 0, 0), nullptr);

    TCaDigitizerShape* concrete = Add(Sheet, "砼墙", 2900, -100, 3100, 3000, "墙");
    // The concrete wall is hung on the beam because the query looks through the beam's own list.
    // It covers X 2900 to 3100, so (3000, 0) is inside and (1000, 0) is not.
    beam->AddIntersectShape(concrete);
    EXPECT_TRUE(beam->PointInIntersectingConcreteWall({3000, 0}));
    EXPECT_FALSE(beam->PointInIntersectingConcreteWall({1000, 0}));
}

TEST_F(SpatialTest, SteelLineCrossesAWallAtItsFillUpPoint)
{
    TCaDigitizerShape* steel = Line("板受力筋", 0, 0, 0, 6000);
    TCaDigitizerShape* wall = Add(Sheet, "砼墙", -1000, 2900, 5000, 3100, "墙");
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(wall->GetShapeData());
    data->SetExtendShapeData(kvld::MakeObject<TCaLineAreaData>());
    // The fill-up points run along the wall's centre line at Y 3000. The middle one, at X 0, is
    // where the steel line crosses, and a crossing is found only at such a point: (2000, 3000) is
    // on the centre line too but has none.
    for (double x : {-1000.0, 0.0, 5000.0})
        wall->GetFillUpPointList()->AddXY(&TCaFillUpPoint::StaticClassInfo(), x, 3000);
    steel->AddIntersectShape(wall);
    TCaIntersectShapeList* list = steel->GetIntersectShapes();
    EXPECT_TRUE(WallCrossesLineAt(list, {{0, 0}, {0, 6000}}, 0, 3000));
    EXPECT_FALSE(WallCrossesLineAt(list, {{-1000, 3000}, {5000, 3000}}, 0, 3000)); // same slope
    EXPECT_FALSE(WallCrossesLineAt(list, {{0, 0}, {0, 6000}}, 2000, 3000));        // no fill-up point there
}

TEST_F(SpatialTest, CentreInsideAFloorPolygonOfAnother)
{
    TCaDigitizerShape* slab = Add(Sheet, "现浇板", 0, 0, 6000, 6000);
    // The polygon is looked up by this number, so asking for 8 finds nothing even though the
    // pillar's centre is in place.
    slab->GetMultiPolygonList()->GetPolygon(0)->SetID(7);
    // Its centre is (6000, 6000), exactly the slab's corner, and the border counts as inside. The
    // other pillar's centre, (6300, 300), is past the edge.
    TCaDigitizerShape* inner = Add(Sheet, "砼柱", 5800, 5800, 6200, 6200); // centre on the corner
    TCaDigitizerShape* outer = Add(Sheet, "砼柱", 6100, 100, 6500, 500);
    EXPECT_TRUE(inner->CentreInsideFloorPolygon("2", 7, slab));
    EXPECT_FALSE(outer->CentreInsideFloorPolygon("2", 7, slab));
    EXPECT_FALSE(inner->CentreInsideFloorPolygon("2", 8, slab));
    EXPECT_FALSE(inner->CentreInsideFloorPolygon("2", 7, nullptr));
}

TEST_F(SpatialTest, InsideOwnLineExcludesTheEnds)
{
    TCaDigitizerShape* wall = Line("砖墙", 0, 0, 1000, 0);
    EXPECT_TRUE(wall->IsInsideOwnLine({500, 0}, 300));
    EXPECT_FALSE(wall->IsInsideOwnLine({0, 0}, 300));
    // The 300 passed in gives no room sideways: a point 10 off the line is refused.
    EXPECT_FALSE(wall->IsInsideOwnLine({500, 10}, 300));
}

TEST_F(SpatialTest, LineEndsInHiddenPillarsAreFoundOncePerEnd)
{
    TCaDigitizerShape* wall = nullptr;
    {
        TStandInFloorPolygonsMade standIn;
        wall = Line("砼墙", 0, 0, 6000, 0);
    }
    auto* floors = dynamic_cast<TStandInFloorPolygons*>(wall->GetFloorPolygons());
    ASSERT_NE(floors, nullptr);
    bool start = true;
    bool end = true;
    wall->CheckEndsInHiddenPillars("2", start, end);
    EXPECT_FALSE(start); // no polygon lines
    EXPECT_FALSE(end);
    // It must add no ends of its own, or the first and last points read below would change.
    floors->Polygons.AddNew(); // a line never built has no ends
    struct Ends {
        double X1, Y1, X2, Y2;
    };
    // Given out of order on purpose, so that sorting decides. Two ends share X 0, and (0, 50)
    // comes before (0, 0) because the higher Y goes first.
    for (const Ends& e : {Ends{3000, 0, 6000, 0}, Ends{0, 0, 3000, 0}, Ends{0, 50, 100, 0}}) {
        TCaMultiPolygonLine& line = floors->Polygons.AddNew().GetLine();
        line.StartX = e.X1;
        line.StartY = e.Y1;
        line.EndX = e.X2;
        line.EndY = e.Y2;
    }
    GPointF first{};
    GPointF last{};
    ASSERT_TRUE(wall->GetPolygonLineEnds("2", first, last));
    EXPECT_DOUBLE_EQ(first.X, 0); // X ascending, then Y descending
    EXPECT_DOUBLE_EQ(first.Y, 50);
    EXPECT_DOUBLE_EQ(last.X, 6000);

    // Covers both (0, 50) and (6000, 0), yet one pillar accounts for one end only. The far end
    // needs a second hidden pillar, which is hung on further down.
    TCaDigitizerShape* across = Add(Sheet, "暗柱", -100, -100, 6100, 100);
    wall->AddIntersectShape(across);
    wall->CheckEndsInHiddenPillars("2", start, end);
    EXPECT_TRUE(start); // the first pillar holding both ends takes the start only
    EXPECT_FALSE(end);

    // It holds (6000, 0) as well, but its sub class is not that of a hidden pillar, so the end
    // stays unmarked.
    wall->AddIntersectShape(Add(Sheet, "砼柱", 5900, -50, 6050, 250)); // no hidden pillar
    wall->CheckEndsInHiddenPillars("2", start, end);
    EXPECT_FALSE(end);
    wall->AddIntersectShape(Add(Sheet, "暗柱", 5900, -50, 6050, 250));
    wall->CheckEndsInHiddenPillars("2", start, end);
    EXPECT_TRUE(start);
    EXPECT_TRUE(end);
}

TEST_F(SpatialTest, ExtendingTowardsAHostCutsTheEndToItsSide)
{
    // Centre lines along the shapes' vertices, 200 wide, sides left and right.
    const auto wall = [&](double X0, double Y0, double X1, double Y1) {
        TCaDigitizerShape* shape = Line("砼墙", X0, Y0, X1, Y1);
        kvld::test::MakeWall(shape->GetMultiPolygonList()->AddNew(), X0, Y0, X1, Y1, 200);
        return shape;
    };
    // Runs down at 45 degrees and ends 5 above the host's centre line, inside the host's body.
    // Vertex 1 is the end that gets cut.
    TCaDigitizerShape* oblique = wall(1000, 1005, 0, 5);
    TCaDigitizerShape* host = wall(-1000, 0, 3000, 0);
    TCaDigitizerShape* bare = Line("砼墙", 0, 0, 0, 1000);
    bare->ExtendTowards(host, 20); // no polygon of its own: nothing
    oblique->ExtendTowards(nullptr, 20);
    // Neither call above may have touched the polygon; the fill-up mark on the end of the centre
    // line would show it.
    EXPECT_FALSE(oblique->GetMultiPolygonList()->GetPolygon(0)->GetMidLoop()[1].IsFillUp);

    oblique->ExtendTowards(host, 20);
    const auto outline = oblique->GetMultiPolygonList()->GetPolygon(0)->GetOuterLoop().GetPointArray();
    ASSERT_EQ(outline.size(), 4u);
    // The host is 200 wide about Y 0, so its upper side is at Y 100. Outline points 1 and 2 are
    // the two corners at the cut end, and both have to land on that side.
    EXPECT_NEAR(outline[1].Y, 100, 1e-6); // the side lines reach the host's upper side
    EXPECT_NEAR(outline[2].Y, 100, 1e-6);
    EXPECT_TRUE(oblique->GetMultiPolygonList()->GetPolygon(0)->GetMidLoop()[1].IsFillUp);
}

TEST_F(SpatialTest, JoinPointsOnLineAreasAndAreas)
{
    TCaDigitizerShape* girder = Line("框架梁", 0, 0, 6000, 0);
    // Draws the same rectangle as vertices and as a floor polygon. The centre line runs in Y
    // through the middle: for X 2900 to 3100 it is at 3000, which is the X at which the girder is
    // met.
    const auto other = [&](const kvld::TShapeGraphicClass* Graphic, double X1, double Y1, double X2, double Y2) {
        TCaDigitizerShape* shape = AddBare<TRecalcComponent>(Sheet, "框架梁", Graphic);
        for (const auto& [x, y] : {std::pair{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}})
            shape->AddPoint(nullptr, x, y);
        TCaMultiPolygon& polygon = shape->GetMultiPolygonList()->AddNew();
        for (const auto& [x, y] : {std::pair{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}})
            polygon.GetOuterLoop().AddPoint(x, y);
        polygon.GetMidLoop().AddPoint((X1 + X2) / 2, Y1);
        polygon.GetMidLoop().AddPoint((X1 + X2) / 2, Y2);
        return shape;
    };
    const auto* lineArea = kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>();
    const auto* area = kvld::GraphicClassOf<kvld::test::named::TCaShapeArea>();
    struct Case {
        TCaDigitizerShape* Other;
        std::string_view Floor;
        bool Joins;
        double X, Y;
    };
    const Case cases[] = {
        {other(lineArea, 2900, -1000, 3100, 1000), "", true, 3000, 0},
        {other(lineArea, 2900, -1000, 3100, 1000), "2", true, 3000, 0},
        {other(lineArea, 2900, 500, 3100, 1500), "", false, 0, 0}, // its mid line meets the girder outside it
        {other(area, 1000, 500, 2000, 1500), "", true, 1500, 0},   // the foot of its centre
        {Line("框架梁", 3000, -1000, 3000, 1000), "", false, 0, 0},  // neither kind
        {nullptr, "", false, 0, 0},
    };
    for (const Case& c : cases) {
        GPointF p{};
        // Index and flag start with values that a straight girder must not return. Reading -1 and
        // false in every case, null and failed ones included, shows that they are reset before
        // anything else is decided.
        int index = 5;
        bool onArc = true;
        EXPECT_EQ(girder->FindJoinPoint(c.Other, p, c.Floor, index, onArc), c.Joins) << c.X << " " << c.Floor;
        EXPECT_EQ(index, -1);
        EXPECT_FALSE(onArc);
        if (c.Joins) {
            EXPECT_NEAR(p.X, c.X, 1e-6);
            EXPECT_NEAR(p.Y, c.Y, 1e-6);
        }
    }
}

TEST_F(SpatialTest, JoinPointsAlongAnArcGirder)
{
    // Half a circle of radius 3000 about (3000, 0).
    const auto* lineArea = kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>();
    TCaDigitizerShape* girder = AddBare<TRecalcComponent>(Sheet, "框架梁", lineArea);
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {3000.0, 3000.0}, {6000.0, 0.0}})
        girder->AddPoint(nullptr, x, y);
    // With the middle vertex marked as an arc, the three points describe the half circle through
    // (3000, 3000) instead of two straight edges.
    dynamic_cast<TCaDigitizerPoint*>(girder->GetPointList()->GetPoint(1))->SetArc(true);
    auto expanded = kvld::MakeObject<TCaPointList>();
    girder->GetExpandedPoints(expanded.get());
    ASSERT_EQ(expanded->GetCount(), 2 + 49) << "the arc vertex as its 49 arc points";
    // The index returned counts segments of the expanded polyline, not the girder's three
    // vertices. It is checked against both bounds because the segment also needs the point at
    // Index + 1.
    const auto onSegment = [&](int Index, const GPointF& P) {
        return Index >= 0 && Index + 1 < expanded->GetCount()
               && IsPointOnSegment({expanded->GetPoint(Index)->GetGPointF(), expanded->GetPoint(Index + 1)->GetGPointF()},
                                   P, 1e-6);
    };
    // Only vertices are set and no floor polygon, so with an empty floor name the join has to be
    // found from the vertices.
    const auto beam = [&](double X1, double Y1, double X2, double Y2) {
        TCaDigitizerShape* shape = AddBare<TRecalcComponent>(Sheet, "非框架梁", lineArea);
        shape->AddPoint(nullptr, X1, Y1);
        shape->AddPoint(nullptr, X2, Y2);
        return shape;
    };

    GPointF p{};
    int index = -1;
    bool onArc = false;
    ASSERT_TRUE(girder->FindJoinPoint(beam(1000, 0, 1000, 5000), p, "", index, onArc));
    EXPECT_TRUE(onArc);
    EXPECT_NEAR(p.X, 1000, 1e-6);
    // The arc is a chain of straight pieces, which lie slightly inside the true circle, so the
    // distance is allowed to differ by 5. The point itself is near (1000, 2236).
    EXPECT_NEAR(std::hypot(p.X - 3000, p.Y), 3000, 5) << "on the arc's polyline";
    EXPECT_TRUE(onSegment(index, p));

    // The arc passes X 1000 at about Y 2236 and this beam starts at 2500. The crossing must lie on
    // the beam itself, not on its extension.
    EXPECT_FALSE(girder->FindJoinPoint(beam(1000, 2500, 1000, 5000), p, "", index, onArc)) << "stops short of the arc";
    EXPECT_TRUE(onArc);

    // An area meets the segment nearest to its centre: here the top of the arc.
    TCaDigitizerShape* pillar =
        AddBare<TRecalcComponent>(Sheet, "砼柱", kvld::GraphicClassOf<kvld::test::named::TCaShapeArea>());
    // The centre is (3000, 4000), straight above the top of the arc, so its foot falls on (3000,
    // 3000).
    for (const auto& [x, y] : {std::pair{2900.0, 3900.0}, {3100.0, 3900.0}, {3100.0, 4100.0}, {2900.0, 4100.0}})
        pillar->AddPoint(nullptr, x, y);
    ASSERT_TRUE(girder->FindJoinPoint(pillar, p, "", index, onArc));
    EXPECT_NEAR(p.X, 3000, 1e-6);
    EXPECT_NEAR(p.Y, 3000, 1e-6);
    EXPECT_TRUE(onSegment(index, p));

    onArc = false;
    EXPECT_FALSE(girder->FindJoinPoint(nullptr, p, "", index, onArc));
    // The flag describes the girder alone: it is set even when there is no other shape to join.
    EXPECT_TRUE(onArc);
}

} // namespace
