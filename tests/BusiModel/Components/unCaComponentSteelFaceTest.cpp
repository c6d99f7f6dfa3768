/*
 * Draws beams and walls on a project sheet and checks the span, support and wall answers that the
 * steel calculation reads from them. Drawing alone gives no spans, so the tests fill in the floor
 * items of the drawn shape by hand: supports, spans and polygons, filed under the beam's floor
 * number. The queries then go from the component to its drawn shape, to the item of its floor, and
 * to the span or polygon picked by a number text counted from 1. Lengths come out in millimetres.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a support on the line y = 0. The two lengths say how far it reaches to the left and right
// of X, and they are what a net span length loses at that end. The owner is set before the list
// takes the seat.
TCaUpHoldSeat* AddSeat(TCaFloorMultiPolygonItem& Item, double X, double LeftLength, double RightLength)
{
    auto* seat = kvld::NewObject<TCaUpHoldSeat>();
    seat->SetOwner(Item.GetUpHoldList());
    seat->SetPoint(X, 0);
    seat->SetLeftLength(LeftLength);
    seat->SetRightLength(RightLength);
    Item.GetUpHoldList()->Add(seat);
    return seat;
}

// The span records only its two end points on y = 0 and no link to a seat, so its supports have to
// be found by position.
void AddSpan(TCaFloorMultiPolygonItem& Item, double StartX, double EndX)
{
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetStartPoint(StartX, 0);
    span->SetEndPoint(EndX, 0);
    Item.AddSpan(span);
}

} // namespace

TEST(ComponentSteelFace, SpansOfTheDrawnBeamOnItsFloor)
{
    kvld::test::TDrawnProject scene;
    scene.DrawLines = true;
    TCaComponent* beam = scene.Draw("梁", "框架梁", "1", 0, 0, 10000, 0);
    TCaFloorMultiPolygonList* floors = scene.LastShape->GetFloorMultiPolygonList();
    floors->SetItemCount(1);
    TCaFloorMultiPolygonItem& item = *floors->GetFloorItem(0);
    // Spans are looked up by floor, so the item has to carry the beam's own floor number or the
    // beam would seem to have none.
    item.SetFloor(beam->GetFloorNo());
    // Supports at 0 and 6000; the second span hangs free at 10000.
    AddSeat(item, 0, 0, 200);
    AddSeat(item, 6000, 250, 250);
    AddSpan(item, 0, 6000);
    AddSpan(item, 6000, 10000);

    ICaSteel& face = *kvld::SteelIntfOf(beam);
    double value = 0;
    std::string unit;
    ASSERT_TRUE(face.GetSpanNetLength("1", value, unit));
    // 6000 - 200 - 250: the first support's right length and the second support's left length come
    // off the distance between the axes.
    EXPECT_DOUBLE_EQ(value, 5550);
    EXPECT_EQ(unit, "mm");
    EXPECT_EQ(face.GetSpanSupportKind("1"), 0);
    // 2 stands for a span held at its start only. 0 is the answer for a span held at both ends and
    // also for a text that is no number, so 0 alone does not prove that the span exists.
    EXPECT_EQ(face.GetSpanSupportKind("2"), 2);
    EXPECT_EQ(face.GetSpanSupportKind("x"), 0);
    EXPECT_EQ(face.GetSpanEndSupport("2"), nullptr);

    // A number past the last span still succeeds, with length 0, while number 0 fails. Callers
    // have to check the value as well as the result.
    ASSERT_TRUE(face.GetSpanNetLength("3", value, unit)) << "a span the floor does not have";
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(face.GetSpanNetLength("0", value, unit));
    // Supports that are no drawn components add no width.
    ASSERT_TRUE(face.GetSpansLength(1, 2, value));
    // The second span gives 10000 - 6000 - 250 = 3750, since its free end loses nothing; the range
    // adds up to 9300.
    EXPECT_DOUBLE_EQ(value, 5550 + 3750);
    EXPECT_FALSE(face.GetSpansLength(2, 1, value)) << "an empty range";

    // The same range by span number texts, with the crossing lengths of the
    // start supports (no drawn component and no wall here: 0).
    double length = -1;
    std::string units;
    ASSERT_TRUE(beam->GetSpanRangeLength("1", "2", units, length));
    EXPECT_DOUBLE_EQ(length, 5550 + 3750);
    EXPECT_EQ(units, "mm");
    // Cleared so that the check below can show that a failed call leaves the units unwritten; the
    // length, by contrast, is set back to 0.
    units.clear();
    EXPECT_FALSE(beam->GetSpanRangeLength("2", "1", units, length));
    EXPECT_EQ(length, 0);
    EXPECT_EQ(units, "") << "units only with a length";
    EXPECT_ANY_THROW(beam->GetSpanRangeLength("1", "x", units, length)) << "span numbers are converted strictly";
}

TEST(ComponentSteelFace, CouplingBeamBetweenHiddenPillarsOrFree)
{
    kvld::test::TDrawnProject scene;
    scene.DrawLines = true;
    TCaComponent* free = scene.Draw("梁", "连梁", "1", 0, 1000, 2500, 1000);
    TCaDigitizerShape* freeShape = scene.LastShape;
    ICaSteel& freeFace = *kvld::SteelIntfOf(free);
    // Starts with an old entry to show that the call empties the list even when it has nothing to
    // put in.
    std::vector<std::string> lengths{"stale"};
    freeFace.GetNetLengths(true, lengths);
    EXPECT_TRUE(lengths.empty()) << "no intersection points yet";
    bool atStart = true;
    bool atEnd = true;
    freeFace.GetHiddenPillarEnds(atStart, atEnd);
    EXPECT_FALSE(atStart || atEnd) << "no floor polygons";
    // Nothing met: two free ends.
    freeShape->BuildIntersectPoints();
    freeFace.GetNetLengths(true, lengths);
    EXPECT_EQ(lengths, std::vector<std::string>{"2500"});
    freeFace.GetJoinedEnds(atStart, atEnd);
    EXPECT_FALSE(atStart || atEnd);

    // A beam whose ends lie in two hidden pillars.
    scene.DrawLines = false;
    // The pillars are drawn as rectangles, hence lines are switched off. They are centred on x = 0
    // and x = 2000 and reach 200 to either side, so each covers one end of the beam.
    scene.Draw("墙", "暗柱", "1", -200, -100, 200, 100);
    TCaDigitizerShape* left = scene.LastShape;
    scene.Draw("墙", "暗柱", "1", 1800, -100, 2200, 100);
    TCaDigitizerShape* right = scene.LastShape;
    scene.DrawLines = true;
    TCaComponent* beam = scene.Draw("梁", "连梁", "1", 0, 0, 2000, 0);
    TCaDigitizerShape* shape = scene.LastShape;
    shape->AddIntersectShape(left);
    shape->AddIntersectShape(right);
    // Has to follow the two AddIntersectShape calls, because the points are worked out from the
    // shapes known by then.
    shape->BuildIntersectPoints();
    TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
    floors->SetItemCount(1);
    floors->GetFloorItem(0)->SetFloor(beam->GetFloorNo());
    // The hidden pillar query needs a floor polygon, unlike the net lengths, which the first beam
    // answered without one. The line is made to end where the beam ends.
    TCaMultiPolygonLine& line = floors->GetFloorPolygons(beam->GetFloorNo())->AddNew().GetLine();
    line.EndX = 2000;

    ICaSteel& face = *kvld::SteelIntfOf(beam);
    face.GetNetLengths(false, lengths);
    // The left pillar covers the beam up to 200 and the right one from 1800 on, which leaves 1600
    // clear.
    EXPECT_EQ(lengths, std::vector<std::string>{"1600"});
    face.GetJoinedEnds(atStart, atEnd);
    EXPECT_TRUE(atStart && atEnd);
    face.GetHiddenPillarEnds(atStart, atEnd);
    EXPECT_TRUE(atStart);
    EXPECT_TRUE(atEnd);
}

TEST(ComponentSteelFace, EndWallLengthOfTheParallelWallHoldingTheEnd)
{
    kvld::test::TDrawnProject scene;
    scene.DrawLines = true;
    TCaComponent* beam = scene.Draw("梁", "框架梁", "1", 0, 0, 3000, 0);
    TCaDigitizerShape* beamShape = scene.LastShape;
    // Draws a wall along the given axis, gives it an outline on the beam's floor and makes it
    // known to the beam. NetLength is in metres, while the queries answer in millimetres.
    const auto wallAt = [&](double X1, double Y1, double X2, double Y2, const char* NetLength) {
        scene.Draw("墙", "砼墙", "1", X1, Y1, X2, Y2, {{"墙净长", NetLength}});
        TCaDigitizerShape* shape = scene.LastShape;
        TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
        floors->SetItemCount(1);
        floors->GetFloorItem(0)->SetFloor(beam->GetFloorNo());
        auto& outer = floors->GetFloorPolygons(beam->GetFloorNo())->AddNew().GetOuterLoop();
        // Half the wall's width, laid across its axis. The wall from (2500, 0) to (6000, 0) gets
        // an outline from y = -100 to 100, which holds the beam's end at (3000, 0).
        const double dx = Y1 == Y2 ? 0 : 100;
        const double dy = Y1 == Y2 ? 100 : 0;
        outer.AddPoint(X1 - dx, Y1 - dy);
        outer.AddPoint(X2 - dx, Y2 - dy);
        outer.AddPoint(X2 + dx, Y2 + dy);
        outer.AddPoint(X1 + dx, Y1 + dy);
        beamShape->AddIntersectShape(shape);
    };
    // A crossing wall holds the end first but runs across the beam.
    wallAt(3000, -2000, 3000, 2000, "4");
    // The flag picks the end of the beam: false for the end, true for the start.
    EXPECT_EQ(beam->GetEndWallLength(false, "1"), 0);
    EXPECT_FALSE(kvld::SteelIntfOf(beam)->IsSpanEndAlongWall("1", false));
    wallAt(2500, 0, 6000, 0, "3.5");
    // The crossing wall, added earlier, also holds the end but must be passed over; the parallel
    // one gives 3.5 m as 3500.
    EXPECT_DOUBLE_EQ(beam->GetEndWallLength(false, "1"), 3500);
    EXPECT_DOUBLE_EQ(kvld::SteelIntfOf(beam)->GetWallLengthAtSpanEnd(0, "1"), 3500);
    EXPECT_TRUE(kvld::SteelIntfOf(beam)->IsSpanEndAlongWall("1", false));
    EXPECT_EQ(beam->GetEndWallLength(true, "1"), 0) << "nothing at the start";
    EXPECT_EQ(beam->GetEndWallLength(false, "2"), 0) << "no such polygon";
    // A span start without a drawn support takes the wall at the end.
    EXPECT_DOUBLE_EQ(beam->GetSpanStartCrossingLength("1"), 3500);
    EXPECT_FALSE(beam->IsSpanStartAtGirderEnd("1")) << "no spans on the floor";
    EXPECT_ANY_THROW(beam->GetSpanStartCrossingLength("x"));
    EXPECT_ANY_THROW(beam->IsSpanStartAtGirderEnd("1.5"));
}

TEST(ComponentSteelFace, OwnSpanAndSteelOffsetOfABeamAndItsSpanComponents)
{
    kvld::test::TDrawnProject scene;
    scene.DrawLines = true;
    TCaComponent* beam = scene.Draw("梁", "框架梁", "1", 0, 0, 10000, 0, {{"线宽", "300"}});
    EXPECT_EQ(beam->GetOwnSpan(), nullptr) << "no spans on the floor yet";
    // Half the line width of 300; this works without any span on the floor.
    EXPECT_DOUBLE_EQ(beam->GetSteelOffsetValue(), 150);
    TCaFloorMultiPolygonList* floors = scene.LastShape->GetFloorMultiPolygonList();
    floors->SetItemCount(1);
    TCaFloorMultiPolygonItem& item = *floors->GetFloorItem(0);
    item.SetFloor(beam->GetFloorNo());
    AddSpan(item, 0, 6000);
    AddSpan(item, 6000, 10000);
    TCaPrjCompSpanList& spans = *item.GetSpanList();
    // Only the second span gets an offset of its own, so 80 below can come from no other place.
    spans.GetSpan(1)->SetSpanOffSetValue(80);

    EXPECT_EQ(beam->GetOwnSpan(), spans.GetSpan(0));
    EXPECT_DOUBLE_EQ(beam->GetSteelOffsetValue(), 150) << "a top component keeps half its width";
    // Fills the first place among the children, so that the next child is the second and answers
    // for the second span. Neither child is drawn itself: the span is found through the beam.
    beam->AddChild(kvld::NewObject<TCaComponent>());
    TCaComponent& span2 = *kvld::NewObject<TCaComponent>();
    beam->AddChild(&span2);
    EXPECT_EQ(span2.GetOwnSpan(), spans.GetSpan(1));
    EXPECT_DOUBLE_EQ(span2.GetSteelOffsetValue(), 80);
}
