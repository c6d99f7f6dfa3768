// A plan shape's polygons per floor: the own polygon rebuilt from the vertices,
// the per-floor look-ups by floor text, the marked polygon of the current
// floor, the span questions over all floors and the move that takes the floor
// items the other way.
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Geometry/unCaMultiPolygonPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A sheet of floor 2 itself: its shapes' current floor is "2".
class TFloorTwoSheet : public kvld::test::TTestFloorSheet {
    KVLD_CLASS(TFloorTwoSheet, kvld::test::TTestFloorSheet)

public:
    // The default initialiser of Floor runs before this body, although the member is declared
    // further down, so the floor exists when its number is set.
    TFloorTwoSheet() { Floor->SetFloorNo("2"); }
    // Hands out a plain pointer; the sheet keeps ownership, so the floor lives no longer than the
    // sheet.
    TCaBaseFloor* GetFloor() override { return Floor.get(); }
    std::unique_ptr<TCaBaseFloor> Floor = kvld::MakeObject<TCaBaseFloor>();
};

KVLD_DEFINE_CLASS(TFloorTwoSheet, kvld::test::TTestFloorSheet, nullptr, {})

struct ShapeFloorsTest : kvld::test::FloorWorldTest {
    kvld::test::TTestFloorSheet* Sheet = AddSheet("2");
    TCaDigitizerShape* Slab = AddShape(Sheet, "现浇板", 0, 0, 4000, 3000);

    TCaFloorMultiPolygonList& Floors() { return *Slab->GetFloorMultiPolygonList(); }
    // Items for the floors, each with a copy of the own polygons.
    void MakeItems(std::initializer_list<const char*> FloorTexts)
    {
        // The count has to come first, since it makes the items that are then named by index.
        // SetAllPolygons runs last and fills the items that exist by then.
        Floors().SetItemCount(static_cast<int>(FloorTexts.size()));
        int i = 0;
        for (const char* floor : FloorTexts)
            Floors().GetFloorItem(i++)->SetFloor(floor);
        Floors().SetAllPolygons();
    }
    static TCaPrjCompSpan& AddSpan(TCaFloorMultiPolygonItem& Item, double X0, double X1, double Width)
    {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetOwner(Item.GetSpanList());
        // The list keeps the span, and the reference returned stays usable for as long as the span
        // is in it. Tests use it to change a span after it was added.
        Item.GetSpanList()->Add(span);
        span->GetStartPoint()->SetXY(X0, 0);
        span->GetEndPoint()->SetXY(X1, 0);
        // The qualified call runs the base class setter itself, whatever the derived class
        // declares under that name.
        span->TCaCompSpan::SetLineWidth(Width);
        // Half the width is the value at which HasOffsetSpans sees no offset, for example 150 for
        // a width of 300.
        span->SetSpanOffSetValue(Width / 2);
        return *span;
    }
};

} // namespace

TEST_F(ShapeFloorsTest, TheOwnPolygonIsRebuiltFromTheVertices)
{
    TCaMultiPolygonList* own = Slab->GetMultiPolygonList();
    own->AddNew(); // a stale second polygon goes with the rebuild
    // Pulls the corner (4000, 3000) out to (5000, 3000). The outline becomes a trapezoid with
    // parallel sides of 4000 and 5000 and a height of 3000, so the area is 13,500,000.
    Slab->GetPointList()->GetPoint(2)->SetXY(5000, 3000);
    Slab->RebuildPolygons();
    ASSERT_EQ(own->GetCount(), 1);
    EXPECT_EQ(own->GetPolygon(0)->GetOuterLoop().Count(), 4);
    EXPECT_DOUBLE_EQ(own->GetArea(), (4000.0 + 5000.0) / 2 * 3000);

    // Without vertices the polygon stays empty.
    TCaDigitizerShape* bare = AddBare(Sheet, "现浇板");
    bare->RebuildPolygons();
    // The list still holds one polygon, whose outer loop is empty. Code that reads polygon 0 after
    // a rebuild finds one here even for a shape without vertices.
    ASSERT_EQ(bare->GetMultiPolygonList()->GetCount(), 1);
    EXPECT_EQ(bare->GetMultiPolygonList()->GetPolygon(0)->GetOuterLoop().Count(), 0);
}

TEST_F(ShapeFloorsTest, TheOtherSectionsOutlinesAreTheHolesOfTheOwnPolygon)
{
    // Two deducted sections beside the slab's own, one drawn, one not yet.
    auto* own = dynamic_cast<kvld::test::TTestSection*>(Slab->GetSectionShapeObject());
    ASSERT_NE(own, nullptr);
    own->DrawShape = Slab;
    // The further sections must go into the same list as the slab's own section, because it is the
    // neighbours in that list whose outlines become holes.
    auto* sections = static_cast<kvld::test::TPlainList*>(own->GetOwner());
    auto* holeSection = sections->AddNew<kvld::test::TTestSection>();
    holeSection->Added = false;
    auto* hole = Sheet->AddNew<TCaDigitizerShape>();
    hole->SetGraphicClass(kvld::GraphicClassOf<kvld::test::TTestMarkGraphic>());
    // The link is made both ways: the shape names its section by ID path, and the section points
    // to its shape through DrawShape.
    hole->SetSectionShapeIdPath(holeSection->GetIDPath());
    kvld::test::AddRectOutline(*hole, 1000, 1000, 2000, 1500);
    holeSection->DrawShape = hole;
    auto* undrawn = sections->AddNew<kvld::test::TTestSection>();
    undrawn->Added = false;
    undrawn->DrawShape = Sheet->AddNew<TCaDigitizerShape>(); // no vertices

    Slab->RebuildPolygons();
    const TCaMultiPolygon& polygon = *Slab->GetMultiPolygonList()->GetPolygon(0);
    ASSERT_EQ(polygon.GetInnerLoopCount(), 1);
    EXPECT_EQ(polygon.GetInnerLoop(0)->Count(), 4);
    // The hole is 1000 by 500, so 12,000,000 less 500,000 leaves 11,500,000. The section whose
    // shape has no vertices adds no loop, which keeps the count at 1.
    EXPECT_DOUBLE_EQ(polygon.GetArea(), 4000.0 * 3000 - 1000.0 * 500);

    // The hole's own polygon has the slab's other deducted outlines only.
    hole->RebuildPolygons();
    // Seen from the hole, its own outline is left out, the undrawn section has no vertices and the
    // slab's section is not a deducted one, so no inner loop remains.
    EXPECT_EQ(hole->GetMultiPolygonList()->GetPolygon(0)->GetInnerLoopCount(), 0);
}

TEST_F(ShapeFloorsTest, TheCurrentPolygonLineIsTheCallersCopy)
{
    EXPECT_EQ(Slab->GetCurrentPolygonLine(), nullptr) << "no marked polygon";
    TCaMultiPolygon& polygon = *Slab->GetMultiPolygonList()->GetPolygon(0);
    polygon.SetID(2);
    polygon.SetMarked(true);
    EXPECT_EQ(Slab->GetCurrentPolygonLine(), nullptr) << "no line was ever built";
    TCaMultiPolygonLine& line = polygon.GetLine();
    line.Number = 2;
    line.SetStartX(0);
    line.SetEndX(4000);
    // Builds the points from the ends set before it, so it has to follow the setters. The Y values
    // were not touched and stay 0, giving a level line of two points and length 4000.
    line.BuildFromEnds();

    std::unique_ptr<TCaMultiPolygonLine> copy = Slab->GetCurrentPolygonLine();
    ASSERT_NE(copy, nullptr);
    // The caller gets an object of its own through the unique_ptr, with the shape as its owner,
    // and may change it without touching the polygon's line.
    EXPECT_NE(copy.get(), &line);
    EXPECT_EQ(copy->GetOwner(), Slab);
    EXPECT_EQ(copy->Number, 2);
    EXPECT_EQ(copy->GetPointCount(), 2);
    EXPECT_DOUBLE_EQ(copy->GetLength(), 4000);
}

TEST_F(ShapeFloorsTest, TheCalculationLineRunsFromTheCutEndsOverTheShapesVertices)
{
    EXPECT_EQ(Slab->GetCalculationLine(), nullptr) << "no marked polygon";
    TCaMultiPolygon& polygon = *Slab->GetMultiPolygonList()->GetPolygon(0);
    polygon.SetID(2);
    polygon.SetMarked(true);
    TCaMultiPolygonLine& line = polygon.GetLine();
    // The line has been fetched through GetLine by now, yet the result is still null: fetching it
    // does not count as building it.
    EXPECT_EQ(Slab->GetCalculationLine(), nullptr) << "a stretch never built";
    // The stretch the calculation left: cut ends, vertices 1 and 2 inside,
    // its points not yet built over them.
    line.SetStartX(100);
    line.SetEndY(2900);
    // The indexes frame the vertices to insert: those after StartIndex up to and including
    // EndIndex, here 1 and 2. With the cut ends (100, 0) and (0, 2900), whose other coordinates
    // stay 0, that makes four points.
    line.StartIndex = 0;
    line.EndIndex = 2;
    line.BuildFromEnds();

    std::unique_ptr<TCaMultiPolygonLine> copy = Slab->GetCalculationLine();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOwner(), Slab);
    const TCaPointList& vertices = *Slab->GetPointList();
    std::vector<GPointF> points;
    for (int i = 0; i < copy->GetPointCount(); ++i)
        points.push_back(copy->GetPoints().GetPoint(i)->GetGPointF());
    const std::vector<GPointF> expected{
        {100, 0}, vertices.GetPoint(1)->GetGPointF(), vertices.GetPoint(2)->GetGPointF(), {0, 2900}};
    // Stops the test on a wrong count, since the loop below uses the same index for both vectors.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(IsSamePoint(points[i], expected[i], 0)) << i;
    EXPECT_EQ(line.GetPointCount(), 2) << "the polygon's own line stays";
}

TEST_F(ShapeFloorsTest, FloorLookUpsTakeTheFloorsItemElseTheOwnPolygons)
{
    MakeItems({"B1", "2"});
    TCaMultiPolygonList* b1 = Floors().GetFloorItem(0)->GetMPList();
    EXPECT_EQ(Slab->GetFloorMultiPolygons("b1"), b1) << "floor texts compare without case";
    EXPECT_EQ(Slab->GetFloorMultiPolygons("7"), Slab->GetMultiPolygonList());
    // Changes the ID in the item's outer list alone. The inner list holds a separate copy, so ID 5
    // is found in the outer list and ID 0 in the inner one. The look-ups go by ID, not by
    // position.
    b1->GetPolygon(0)->SetID(5);
    TArrayGPointF points;
    EXPECT_TRUE(Slab->GetFloorPolygonPoints("B1", 5, points));
    EXPECT_EQ(points.size(), 4u);
    EXPECT_FALSE(Slab->GetFloorPolygonPoints("B1", 0, points));
    EXPECT_TRUE(Slab->GetFloorInPolygonPoints("B1", 0, points)) << "the inner copy keeps index 0";
    EXPECT_EQ(Slab->GetLargestSpanList(), Floors().GetFloorItem(0)->GetSpanList()) << "the first on a tie";
}

TEST_F(ShapeFloorsTest, TheMarkedPolygonOfTheCurrentFloorNamesItself)
{
    TCaMultiPolygonList* own = Slab->GetMultiPolygonList();
    own->GetPolygon(0)->SetID(3);
    own->GetPolygon(0)->SetCompID("KL1-1");
    EXPECT_EQ(Slab->GetCurrentPolygonIndex(), -1);
    EXPECT_EQ(Slab->GetCurrentPolygonName(), "");
    // A name can be asked by ID without any mark; the two questions about the current polygon need
    // the mark and answer -1 and an empty text until it is set.
    EXPECT_EQ(Slab->GetPolygonName(3), "KL1-1");
    EXPECT_EQ(Slab->GetPolygonName(4), "");
    own->GetPolygon(0)->SetMarked(true);
    EXPECT_EQ(Slab->GetCurrentPolygonIndex(), 3);
    EXPECT_EQ(Slab->GetCurrentPolygonName(), "KL1-1");
    EXPECT_FALSE(Slab->FlagPolygonsCrossedBySegment({0, 0}, {1, 1})) << "the sheet's floor has no item";
}

TEST_F(ShapeFloorsTest, SpanQuestionsOverAllFloors)
{
    // With no floor items there is nothing to differ, so the lists agree.
    EXPECT_TRUE(Slab->SpanListsAgreeOnAllFloors());
    EXPECT_FALSE(Slab->HasOffsetSpans());
    MakeItems({"1", "2"});
    AddSpan(*Floors().GetFloorItem(0), 0, 3000, 300);
    EXPECT_FALSE(Slab->SpanListsAgreeOnAllFloors()) << "one floor has a span more";
    TCaPrjCompSpan& second = AddSpan(*Floors().GetFloorItem(1), 0, 3000.0005, 300);
    EXPECT_TRUE(Slab->SpanListsAgreeOnAllFloors()) << "equal within 0.001";
    EXPECT_EQ(Slab->GetLargestSpanList(), Floors().GetFloorItem(0)->GetSpanList());
    EXPECT_FALSE(Slab->IsFloorSpanStartAtGirderEnd("3", 0));

    // The end is now 0.01 away from the other floor's 3000, beyond the 0.001 allowed, while
    // 3000.0005 above was within it. The offset is still 150, half of 300, so HasOffsetSpans stays
    // false.
    second.GetEndPoint()->SetXY(3000.01, 0);
    EXPECT_FALSE(Slab->SpanListsAgreeOnAllFloors());
    EXPECT_FALSE(Slab->HasOffsetSpans());
    // Differs from half the width by 0.02, more than the 0.01 allowed. The span is on the second
    // floor, so one floor with an offset is enough.
    second.SetSpanOffSetValue(150.02);
    EXPECT_TRUE(Slab->HasOffsetSpans()) << "more than 0.01 off half the width";
}

TEST_F(ShapeFloorsTest, MovingWithFloorPolygonsMovesTheFloorItemsBack)
{
    MakeItems({"2"});
    TCaFloorMultiPolygonItem& item = *Floors().GetFloorItem(0);
    AddSpan(item, 0, 3000, 300);
    Slab->MoveWithFloorPolygons(100, 50);
    EXPECT_DOUBLE_EQ(Slab->GetPointList()->GetPoint(0)->GetX(), 100);
    EXPECT_DOUBLE_EQ(Slab->GetPointList()->GetPoint(0)->GetY(), 50);
    TCaPrjCompSpan* span = item.GetSpanList()->GetSpan(0);
    // The span started at (0, 0) and takes the opposite of the move (100, 50). The opposite sign
    // is part of what MoveWithFloorPolygons promises, unlike the vertices, which follow the move.
    EXPECT_DOUBLE_EQ(span->GetStartPoint()->GetX(), -100);
    EXPECT_DOUBLE_EQ(span->GetStartPoint()->GetY(), -50);
}

TEST_F(ShapeFloorsTest, ALineCrossesTheFirstLineOfTheFloor)
{
    TCaDigitizerShape* wall = AddBare(Sheet, "砼墙", kvld::GraphicClassOf<kvld::test::named::TCaShapeLineArea>());
    kvld::test::AddRectOutline(*wall, 0, -100, 6000, 100);
    auto& component = dynamic_cast<kvld::test::TTestComponent2&>(*wall->GetPrjComponent());
    component.LineWidth = 200;
    TCaFloorMultiPolygonList& floors = *wall->GetFloorMultiPolygonList();
    floors.SetItemCount(1);
    floors.GetFloorItem(0)->SetFloor("2");
    floors.SetAllPolygons();
    double width = 0;
    GLineSeg segment;
    EXPECT_FALSE(wall->FindSegmentAtPoint({{-50, 0}, {50, 0}}, "9", width, segment)) << "no item for the floor";
    EXPECT_FALSE(Slab->FindSegmentAtPoint({{-50, 0}, {50, 0}}, "2", width, segment)) << "not a linear shape";
    // Not a beam: each polygon's line from its first to its last outer vertex.
    ASSERT_TRUE(wall->FindSegmentAtPoint({{-50, 0}, {50, 0}}, "2", width, segment));
    // The outline runs from (0, -100) round to (0, 100), so the line from first to last vertex is
    // its left edge. The probe crosses that edge at (0, 0); the probe at x = 3000 cuts the outline
    // but not this edge and finds nothing.
    EXPECT_EQ(segment, (GLineSeg{{0, -100}, {0, 100}}));
    EXPECT_DOUBLE_EQ(width, 200);
    EXPECT_FALSE(wall->FindSegmentAtPoint({{3000, -50}, {3000, 50}}, "2", width, segment));

    // A beam of two spans answers its span lines.
    component.Category = "梁";
    AddSpan(*floors.GetFloorItem(0), 0, 3000, 200);
    AddSpan(*floors.GetFloorItem(0), 3000, 6000, 200);
    ASSERT_TRUE(wall->FindSegmentAtPoint({{4500, -500}, {4500, 500}}, "2", width, segment));
    EXPECT_DOUBLE_EQ(segment.P0.X, 3000);
    EXPECT_DOUBLE_EQ(segment.P1.X, 6000);
    EXPECT_DOUBLE_EQ(segment.P0.Y, segment.P1.Y) << "the offset line of the second span";
}

TEST_F(ShapeFloorsTest, NeighbourBeamsAndCutsAskTheComponents)
{
    TCaDigitizerShape* beam = AddShape(Sheet, "框架梁", 0, -100, 6000, 100);
    auto& slab = dynamic_cast<kvld::test::TTestComponent2&>(*Slab->GetPrjComponent());
    auto& girder = dynamic_cast<kvld::test::TTestComponent2&>(*beam->GetPrjComponent());
    girder.Category = "梁";
    Slab->AddIntersectShape(beam);
    std::vector<TCaDigitizerShape*> beams;
    Slab->CollectIntersectingBeams(beams);
    EXPECT_TRUE(beams.empty()) << "no floor of the lowest bottom";
    slab.LowestFloor = "1";
    Slab->CollectIntersectingBeams(beams);
    EXPECT_TRUE(beams.empty()) << "the beam names none either";
    // The beams a beam's ends are fitted against are these.
    EXPECT_TRUE(Slab->CollectMeetingBeams().empty());
    // Both components now name floor "1". The beam is collected once the two sides have a lowest
    // floor, and not while either lacks one.
    girder.LowestFloor = "1";
    Slab->CollectIntersectingBeams(beams);
    // The second call adds to a vector that already holds the beam, so the check below covers
    // duplicates across calls.
    Slab->CollectIntersectingBeams(beams);
    EXPECT_EQ(beams, std::vector<TCaDigitizerShape*>{beam}) << "each once";
    EXPECT_EQ(Slab->CollectMeetingBeams(), std::vector<TObject*>{beam});

    EXPECT_FALSE(Slab->CalcDeductionWith(beam));
    // The answer comes from the component of the shape that is asked, the slab, and not from the
    // beam's.
    slab.CutBy.push_back(beam);
    EXPECT_TRUE(Slab->CalcDeductionWith(beam));
    EXPECT_FALSE(Slab->CalcDeductionWith(nullptr));
}

TEST_F(ShapeFloorsTest, TheCurrentSpanHoldsTheMarkedPolygonOfTheSheetsFloor)
{
    auto* sheet = Root->AddNew<TFloorTwoSheet>();
    TCaDigitizerShape* beam = AddShape(sheet, "框架梁", 0, -100, 6000, 100);
    TCaFloorMultiPolygonList& floors = *beam->GetFloorMultiPolygonList();
    floors.SetItemCount(2);
    floors.GetFloorItem(0)->SetFloor("1");
    floors.GetFloorItem(1)->SetFloor("2");
    floors.SetAllPolygons();
    TCaFloorMultiPolygonItem& two = *floors.GetFloorItem(1);
    // Spans hold polygon IDs as text, while the polygon itself has a number. ID 4 marked below
    // matches the text "4", so the second span is the current one.
    AddSpan(two, 0, 3000, 200).AddPolygonID("1");
    TCaPrjCompSpan& holding = AddSpan(two, 3000, 6000, 200);
    holding.AddPolygonID("4");
    EXPECT_EQ(beam->GetCurrentSpan(), nullptr) << "no marked polygon";
    two.GetMPList()->GetPolygon(0)->SetID(4);
    // The mark is set in the item of floor "2", the floor of this sheet; the shape's own polygon
    // stays unmarked. The current span is therefore found through the floor item.
    two.GetMPList()->GetPolygon(0)->SetMarked(true);
    EXPECT_EQ(beam->GetCurrentSpan(), &holding);
    EXPECT_EQ(beam->GetCurrentFloorSpanList(), two.GetSpanList());
    // The segment at x = 100 runs from -500 to 500 and so cuts the beam's outline between -100 and
    // 100, and the floor has an item to search.
    EXPECT_TRUE(beam->FlagPolygonsCrossedBySegment({100, -500}, {100, 500}));
}
