/*
 * Checks the outlines a drawn shape keeps per floor and the spans a beam is divided into on a
 * floor. The list holds one item per mapped floor, with its own copies of the outline, its
 * supports and its spans. Work runs one way: supports are placed, RebuildSpans cuts the centre
 * line at them, and RebuildSpanPolygons turns the spans back into outlines, so the tests call the
 * rebuilds again after a change. Without floor items the list answers with the shape's own
 * outline.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"

#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/kvldCalcWarnings.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Geometry/unCaHorzDeductionPoint.h"
#include "FloorPolygonTestSupport.h"

#include <gtest/gtest.h>

using kvld::test::AddStraightOutline;
using kvld::test::ShapeOnSheet;

TEST(FloorMultiPolygonList, APlainWallGetsOneCopyOfItsOutlinePerMappedFloor)
{
    ShapeOnSheet s;
    AddStraightOutline(*s.List().GetPolygons(), 0, 5000, 200);
    s.MapFloors({"1", "2"});

    s.List().BackupAndRebuild();
    ASSERT_EQ(s.List().GetCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TCaFloorMultiPolygonItem* item = s.List().GetFloorItem(i);
        EXPECT_EQ(item->GetFloor(), i == 0 ? "1" : "2");
        EXPECT_TRUE(item->GetMPList()->IsSameList(s.List().GetPolygons(), 1e-9));
        EXPECT_TRUE(item->GetInMPList()->IsSameList(s.List().GetPolygons(), 1e-9));
        // Equal in geometry but a different object: the floor has a copy, so changing it leaves
        // the shape's outline alone.
        EXPECT_NE(item->GetMPList()->GetPolygon(0), s.List().GetPolygons()->GetPolygon(0));
    }
    EXPECT_EQ(s.List().GetFloorPolygons("2"), s.List().GetFloorItem(1)->GetMPList());
    EXPECT_DOUBLE_EQ(s.List().GetFloorArea("1"), 5000.0 * 200);

    // A third floor appends an item; the backup holds the two before.
    s.MapFloors({"1", "2", "3"});
    s.List().BackupAndRebuild();
    ASSERT_EQ(s.List().GetCount(), 3);
    EXPECT_EQ(s.List().GetFloorItem(2)->GetFloor(), "3");
    EXPECT_EQ(s.List().GetBackupCount(), 2);
    EXPECT_NE(s.List().FindBackupByFloor("2"), nullptr);
}

TEST(FloorMultiPolygonList, WithoutAFloorMapThereAreNoItemsAndFloorsAnswerTheOwnOutline)
{
    ShapeOnSheet s;
    AddStraightOutline(*s.List().GetPolygons(), 0, 5000, 200);
    s.MapFloors({"1", "2"});
    s.List().Rebuild();
    ASSERT_EQ(s.List().GetCount(), 2);

    s.FSheet->FMap = nullptr;
    // The warnings are kept outside the list, so leftovers are dropped first and the single entry
    // counted below belongs to this rebuild.
    kvld::CalcWarnings().Clear();
    s.List().Rebuild();
    EXPECT_EQ(s.List().GetCount(), 0);
    // The calculation says why the floors' spans and supports are gone.
    ASSERT_EQ(kvld::CalcWarnings().Items().size(), 1u);
    EXPECT_EQ(kvld::CalcWarnings().Items().front().FStep, kvld::kNoFloorMapStep);
    EXPECT_EQ(s.List().GetFloorPolygons("1"), s.List().GetPolygons());
    EXPECT_EQ(s.List().GetFloorInPolygons("1"), s.List().GetPolygons());
}

TEST(FloorMultiPolygonList, TheCurrentFloorComparesExactlyAndLookupByFloorIgnoresCase)
{
    ShapeOnSheet s;
    AddStraightOutline(*s.List().GetPolygons(), 0, 5000, 200);
    s.MapFloors({"b1"});
    s.List().Rebuild();
    auto current = kvld::MakeObject<TCaBaseFloor>();
    current->SetFloorNo("B1");
    s.FSheet->FFloor = current.get();

    EXPECT_EQ(s.List().FindByFloor("B1"), s.List().GetFloorItem(0));
    // "b1" and "B1" differ in case only. Lookup by floor accepts that, but the current item does
    // not, and the current polygons then come from the shape's own outline.
    EXPECT_EQ(s.List().GetCurrentItem(), nullptr);
    EXPECT_EQ(s.List().GetCurrentPolygons(), s.List().GetPolygons());
    current->SetFloorNo("b1");
    EXPECT_EQ(s.List().GetCurrentItem(), s.List().GetFloorItem(0));
}

TEST(FloorMultiPolygonList, ItemsRoundTripThroughTheirXml)
{
    ShapeOnSheet s;
    AddStraightOutline(*s.List().GetPolygons(), 0, 5000, 200);
    s.MapFloors({"1", "2"});
    s.List().Rebuild();
    // This entry does not survive the round trip: the loaded item has none, and saving the loaded
    // list still gives the same text.
    s.List().GetFloorItem(1)->GetExtraList()->AddNew();
    const std::string saved = kvld::test::SavedText(s.List());
    EXPECT_EQ(saved.rfind("<FMPList><MPList><MP", 0), 0u) << saved;

    ShapeOnSheet t;
    std::string error;
    ASSERT_TRUE(kvld::ParseXmlBuffer(saved, &t.List(), &error)) << error;
    ASSERT_EQ(t.List().GetCount(), 2);
    TCaFloorMultiPolygonItem* item = t.List().GetFloorItem(1);
    EXPECT_EQ(item->GetFloor(), "2");
    EXPECT_TRUE(item->GetMPList()->IsSameList(s.List().GetPolygons(), 1e-9));
    EXPECT_TRUE(item->GetInMPList()->IsSameList(s.List().GetPolygons(), 1e-9));
    EXPECT_EQ(item->GetExtraList()->GetCount(), 0);
    EXPECT_TRUE(t.List().GetPolygons()->IsSameList(s.List().GetPolygons(), 1e-9));
    EXPECT_EQ(kvld::test::SavedText(t.List()), saved);
}

namespace {

// A beam along y = 0 whose spans are divided by its supports on floor 1.
struct Beam : ShapeOnSheet {
    // Fills the one floor item by hand instead of rebuilding the list from the map. Start, end and
    // shape line all describe the same stretch from X0 to X1, and the outline is 300 wide.
    Beam(double X0, double X1)
    {
        FComponent.FSpans = true;
        FGraphic.FStart = {X0, 0};
        FGraphic.FEnd = {X1, 0};
        FShape->FLine = {{X0, 0}, {X1, 0}};
        AddStraightOutline(*List().GetPolygons(), X0, X1, 300);
        MapFloors({"1"});
        List().SetItemCount(1);
        Item().SetFloor("1");
        Item().SetPolygons(List().GetPolygons());
    }
    TCaFloorMultiPolygonItem& Item() { return *List().GetFloorItem(0); }
    // The seat gets its owner before it is added. Seats keep the order in which they were added,
    // not their order along the beam, and the tests' GetSeat indexes count on that.
    TCaUpHoldSeat* AddSupport(double X, std::uint8_t Kind = 0)
    {
        auto* seat = kvld::NewObject<TCaUpHoldSeat>();
        seat->SetOwner(Item().GetUpHoldList());
        seat->SetPoint(X, 0);
        seat->SetEndType(Kind);
        Item().GetUpHoldList()->Add(seat);
        return seat;
    }
    std::vector<std::pair<double, double>> Spans()
    {
        std::vector<std::pair<double, double>> ends;
        TCaPrjCompSpanList* spans = Item().GetSpanList();
        for (int i = 0; i < spans->GetCount(); ++i)
            ends.emplace_back(spans->GetSpan(i)->GetStartPoint()->GetX(), spans->GetSpan(i)->GetEndPoint()->GetX());
        return ends;
    }
};

using Ends = std::vector<std::pair<double, double>>;

} // namespace

TEST(FloorSpans, SupportsAtBothEndsAndTheMiddleGiveTwoSpansUnitedIntoOneOutline)
{
    Beam beam(0, 6000);
    // Added out of order: the spans still run from 0 to 6000, while the support at 0 keeps index 1
    // in its own list, which is where the first span's start path points.
    beam.AddSupport(6000);
    beam.AddSupport(0);
    beam.AddSupport(3000);
    ASSERT_TRUE(beam.Item().RebuildSpans());
    EXPECT_EQ(beam.Spans(), (Ends{{0, 3000}, {3000, 6000}}));
    TCaPrjCompSpan* first = beam.Item().GetSpanList()->GetSpan(0);
    // Half the beam width, 300 / 2, is the value of a span in line with the beam; setting it to 0
    // makes an offset span.
    EXPECT_DOUBLE_EQ(first->GetSpanOffSetValue(), 150);
    EXPECT_FALSE(first->IsOffset());
    EXPECT_EQ(first->GetStartUpHoldSeatIdpath(), beam.Item().GetUpHoldList()->GetSeat(1)->GetIDPath());
    EXPECT_EQ(first->GetSupportKind(), 0);
    EXPECT_TRUE(first->IsStartSupportAtGirderEnd());
    EXPECT_FALSE(first->IsEndSupportAtGirderEnd());

    beam.Item().RebuildSpanPolygons();
    TCaMultiPolygonList* polygons = beam.Item().GetMPList();
    ASSERT_EQ(polygons->GetCount(), 1);
    // The two spans meet at 3000 and have the same width, so they unite into a single outline of
    // 6000 * 300 = 1,800,000.
    EXPECT_NEAR(polygons->GetPolygon(0)->GetArea(), 6000.0 * 300, 1);
    EXPECT_EQ(polygons->GetPolygon(0)->GetMidLoop().Count(), 2);
    EXPECT_TRUE(beam.Item().GetInMPList()->IsSameList(polygons, 1e-9));

    // The next rebuild reuses the spans that stand.
    TCaPrjCompSpan* again = beam.Item().GetSpanList()->GetSpan(0);
    beam.Item().RebuildSpans();
    EXPECT_EQ(beam.Item().GetSpanList()->GetSpan(0), again);
    EXPECT_EQ(beam.Spans(), (Ends{{0, 3000}, {3000, 6000}}));
}

TEST(FloorSpans, AnOffsetSpanKeepsItsOwnOutline)
{
    Beam beam(0, 6000);
    beam.AddSupport(0);
    beam.AddSupport(3000);
    beam.AddSupport(6000);
    beam.Item().RebuildSpans();
    // Puts the second span out of line, so it no longer unites with the first and two polygons
    // result.
    beam.Item().GetSpanList()->GetSpan(1)->SetSpanOffSetValue(0);
    EXPECT_TRUE(beam.Item().HasSpanOffset());
    beam.Item().RebuildSpanPolygons();
    ASSERT_EQ(beam.Item().GetMPList()->GetCount(), 2);
    EXPECT_EQ(beam.Item().GetMPList()->GetPolygon(1)->GetID(), 1);
}

TEST(FloorSpans, ADeletedSupportAtTheStartIsNoSpanBoundary)
{
    Beam beam(0, 6000);
    // Kind 3 marks a deleted support. It is still in the list at 200, but the first span begins at
    // 0, not at 200.
    beam.AddSupport(200, 3);
    beam.AddSupport(3000);
    beam.AddSupport(6000);
    beam.Item().RebuildSpans();
    // The centre line's start takes the place of the deleted support.
    EXPECT_EQ(beam.Spans(), (Ends{{0, 3000}, {3000, 6000}}));
    EXPECT_EQ(beam.Item().GetSpanList()->GetSupportKind(0), 1);
    EXPECT_EQ(beam.Item().GetSpanList()->GetSupportKind(1), 0);
}

TEST(FloorSpans, CoincidingSupportsMakeNoZeroLengthSpanAndSurplusSpansGo)
{
    Beam beam(0, 6000);
    beam.AddSupport(0);
    beam.AddSupport(3000);
    beam.AddSupport(6000);
    beam.Item().RebuildSpans();
    ASSERT_EQ(beam.Item().GetSpanList()->GetCount(), 2);

    beam.Item().GetUpHoldList()->RemoveAt(3000, 0);
    beam.Item().RebuildSpans();
    EXPECT_EQ(beam.Spans(), (Ends{{0, 6000}}));

    // Only 0.05 away from the support at 6000, which counts as the same place, so no extra span of
    // that length appears.
    beam.AddSupport(6000.05);
    beam.Item().RebuildSpans();
    EXPECT_EQ(beam.Item().GetSpanList()->GetCount(), 1);
}

TEST(FloorSpans, LinksGiveTheEndSupportsTheOverhangInsideTheEndSpans)
{
    Beam beam(0, 6000);
    // The end supports stand 100 outside the line, so the first span starts at -100 and is 3100
    // long. Linking gives the start support 100 on its right and the end support 100 on its left,
    // which leaves a net length of 3100 - 100 = 3000 for either span.
    TCaUpHoldSeat* start = beam.AddSupport(-100);
    beam.AddSupport(3000);
    TCaUpHoldSeat* end = beam.AddSupport(6100);
    beam.Item().RebuildSpans();
    EXPECT_EQ(beam.Spans(), (Ends{{-100, 3000}, {3000, 6100}}));
    EXPECT_TRUE(beam.Item().UpdateSupportLinks());
    EXPECT_DOUBLE_EQ(start->GetRightLength(), 100);
    EXPECT_DOUBLE_EQ(end->GetLeftLength(), 100);
    EXPECT_DOUBLE_EQ(beam.List().GetNetLength("1", 0), 3000);
    EXPECT_DOUBLE_EQ(beam.List().GetNetLength("1", 1), 3000);
    // A floor without an item gives 0 instead of failing.
    EXPECT_EQ(beam.List().GetNetLength("2", 0), 0);

    int first = 0;
    int second = 0;
    beam.Item().GetSpanIndexesOfSupport(beam.Item().GetUpHoldList()->GetSeat(1), first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(FloorSpans, TheListMovesAndResetsSupportsOnEveryFloor)
{
    Beam beam(0, 6000);
    beam.AddSupport(0);
    TCaUpHoldSeat* middle = beam.AddSupport(3000);
    beam.AddSupport(6000);
    beam.Item().RebuildSpans();
    middle->SetShapeIDPath("1\\2");
    middle->SetSelected(true);
    // A new kind also drops the shape path set just above. The selection stays, which the deletion
    // further down depends on.
    EXPECT_TRUE(beam.List().SetSelectedSupportKind(3));
    EXPECT_EQ(middle->GetEndType(), 3);
    EXPECT_EQ(middle->GetShapeIDPath(), "");

    // Supports and spans shift together by (10, 5): the middle support goes from 3000 to 3010 and
    // the span's end from y 0 to 5.
    EXPECT_TRUE(beam.List().MoveSupportsAndSpans(10, 5));
    EXPECT_DOUBLE_EQ(middle->GetPoint()->GetX(), 3010);
    EXPECT_DOUBLE_EQ(beam.Item().GetSpanList()->GetSpan(1)->GetEndPoint()->GetY(), 5);
    EXPECT_TRUE(beam.List().DeleteSelectedSupport());
    EXPECT_EQ(beam.Item().GetUpHoldList()->GetCount(), 2);
    // The selected support went with the first call, so nothing is selected any more and the
    // second call returns false.
    EXPECT_FALSE(beam.List().DeleteSelectedSupport());
}

// The girder break reaches the floor item and its spans only through its own
// interfaces, cast from the floor item's.
TEST(FloorSpans, TheGirderBreakDividesTheBeamThroughItsInterfaces)
{
    Beam beam(0, 6000);
    beam.AddSupport(0);
    TCaUpHoldSeat* middle = beam.AddSupport(3000);
    beam.AddSupport(6000);
    ICaFloorMultiPolygonItem* floorItem = &beam.Item();
    // A cast across two interfaces of the same object, which gives null if the item does not
    // implement the second one.
    auto* item = dynamic_cast<kvld::IGirderFloorItem*>(floorItem);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->RebuildSpans());
    ASSERT_EQ(item->GetSpanCount(), 2);
    // Two spans mean indexes 0 and 1; a step outside on either side gives null.
    EXPECT_EQ(item->GetSpan(2), nullptr);
    EXPECT_EQ(item->GetSpan(-1), nullptr);
    EXPECT_FALSE(item->HasOffsetSpan());
    item->RebuildPolygonsFromSpans();
    EXPECT_EQ(beam.Item().GetMPList()->GetCount(), 1);

    // A span off the line keeps its own polygon, which only that span contains.
    beam.Item().GetSpanList()->GetSpan(1)->SetSpanOffSetValue(0);
    EXPECT_TRUE(item->HasOffsetSpan());
    item->RebuildPolygonsFromSpans();
    TCaMultiPolygonList* polygons = beam.Item().GetMPList();
    ASSERT_EQ(polygons->GetCount(), 2);
    EXPECT_TRUE(beam.Item().GetInMPList()->IsSameList(polygons, 1e-9));
    kvld::IGirderSpan* first = item->GetSpan(0);
    kvld::IGirderSpan* second = item->GetSpan(1);
    EXPECT_TRUE(first->ContainsPolygon(*polygons->GetPolygon(0)));
    EXPECT_FALSE(first->ContainsPolygon(*polygons->GetPolygon(1)));
    EXPECT_TRUE(second->ContainsPolygon(*polygons->GetPolygon(1)));

    // What the break writes into a span is what the span's owners read back.
    TCaPrjCompSpan* span = beam.Item().GetSpanList()->GetSpan(1);
    // Written through the interface and read through the span class, which shows that both work on
    // the same stored values. Polygon IDs go in as numbers and are kept as text.
    second->SetCompID("KL1-2");
    second->SetID(1);
    second->ClearPolygonIDs();
    second->AddPolygonID(1);
    EXPECT_EQ(span->GetCompID(), "KL1-2");
    EXPECT_EQ(second->GetCompID(), "KL1-2");
    EXPECT_EQ(span->GetIDValue(), 1u);
    EXPECT_EQ(span->GetPolygonIDs(), std::vector<std::string>{"1"});
    EXPECT_EQ(beam.Item().FindSpanByPolygonID("1"), span);
    second->ClearPolygonIDs();
    EXPECT_TRUE(span->GetPolygonIDs().empty());

    // Linking finds the supports again by position.
    span->SetStartUpHoldSeatIdpath("");
    item->LinkSpansToSupports();
    EXPECT_EQ(span->GetStartUpHoldSeatIdpath(), middle->GetIDPath());
}

TEST(FloorMultiPolygonItem, OwnsAndCopiesItsHorizontalDeductionPoints)
{
    auto item = kvld::MakeObject<TCaFloorMultiPolygonItem>();
    TCaHorzDeductionPointList* points = item->GetHorzDeductionPoints();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetOwner(), item.get());
    points->AddXY(&TCaHorzDeductionPoint::StaticClassInfo(), 100, 200);

    auto copy = kvld::MakeObject<TCaFloorMultiPolygonItem>();
    // Assign makes new points instead of sharing them, so the two items can be changed
    // independently.
    copy->Assign(item.get());
    ASSERT_EQ(copy->GetHorzDeductionPoints()->GetCount(), 1);
    EXPECT_NE(copy->GetHorzDeductionPoints()->GetItem(0), points->GetItem(0));
}
