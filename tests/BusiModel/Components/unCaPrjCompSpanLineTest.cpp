/*
 * Checks the geometry of a span: its offset line, its net length between supports, its hit test,
 * and what it passes on to other floors. Plain spans serve where no surroundings are needed. The
 * net length and the floor tests use a beam with two floors, whose supports are added at chosen
 * points.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"

#include "FloorPolygonTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

// The owner is set before the span joins the list, and the points follow after that.
TCaPrjCompSpan* AddSpan(TCaPrjCompSpanList& List, double X0, double X1)
{
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetOwner(&List);
    List.Add(span);
    span->SetStartPoint(X0, 0);
    span->SetEndPoint(X1, 0);
    return span;
}

// One span from 0 to 6000 on floor 1 of a beam, its supports at both ends.
struct SpanOnFloor : ShapeOnSheet {
    // Both floors get a span with the same ends, so FOther shows what a change to FSpan carries
    // over.
    SpanOnFloor()
    {
        MapFloors({"1", "2"});
        List().SetItemCount(2);
        List().GetFloorItem(0)->SetFloor("1");
        List().GetFloorItem(1)->SetFloor("2");
        FSpan = AddSpan(*Item().GetSpanList(), 0, 6000);
        FOther = AddSpan(*List().GetFloorItem(1)->GetSpanList(), 0, 6000);
    }
    TCaFloorMultiPolygonItem& Item() { return *List().GetFloorItem(0); }
    // The support is added by position and then looked up at the same point with a tolerance of 1.
    // The pointer returned belongs to the floor's support list.
    TCaUpHoldSeat* Seat(double X)
    {
        Item().GetUpHoldList()->AddSupport(false, -1, X, 0, nullptr, 0, 0, 0);
        return Item().GetUpHoldList()->FindAtPoint(X, 0, 1);
    }
    TCaPrjCompSpan* FSpan = nullptr;
    TCaPrjCompSpan* FOther = nullptr;
};

} // namespace

TEST(PrjCompSpan, ANewWidthReCentresTheSpan)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetLineWidth(300);
    span->SetSpanOffSetValue(0);
    // Setting the width it already has leaves the offset at 0. Only a different width re-centres
    // the span, at 400 / 2 = 200.
    span->SetLineWidth(300);
    EXPECT_EQ(span->GetSpanOffSetValue(), 0);
    span->SetLineWidth(400);
    EXPECT_EQ(span->GetSpanOffSetValue(), 200);
}

TEST(PrjCompSpan, TheOffsetLineLiesLeftOrRightOfTheDrawnLine)
{
    struct Case {
        double FOffset;
        double FY;
    };
    // At width 300 the line moves by 150 less the offset: 150 gives 0, 0 gives 150 and 300 gives
    // -150.
    for (const Case& c : {Case{150, 0}, Case{0, 150}, Case{300, -150}}) {
        auto span = kvld::MakeObject<TCaPrjCompSpan>();
        span->SetStartPoint(0, 0);
        span->SetEndPoint(6000, 0);
        span->SetLineWidth(300);
        span->SetSpanOffSetValue(c.FOffset);
        GLineSeg line;
        span->GetOffsetSpanLine(line);
        EXPECT_DOUBLE_EQ(line.P0.Y, c.FY) << c.FOffset;
        EXPECT_DOUBLE_EQ(line.P1.Y, c.FY) << c.FOffset;
        EXPECT_DOUBLE_EQ(line.P1.X, 6000);
        // Without span polygons the clipped line is the offset line.
        GLineSeg clipped;
        span->GetClippedSpanLine(clipped);
        EXPECT_EQ(clipped, line);
    }
}

TEST(PrjCompSpan, NetLengthLessTheSupportsLengthsAndCoveredAreas)
{
    SpanOnFloor floor;
    floor.FComponent.FWidth = 300;
    TCaUpHoldSeat* start = floor.Seat(0);
    TCaUpHoldSeat* end = floor.Seat(6000);
    start->SetRightLength(250);
    end->SetLeftLength(250);
    end->SetLeftArea(30000);
    // Without a host the end support's area does not count.
    EXPECT_DOUBLE_EQ(floor.FSpan->GetNetLength(), 5500);
    auto* host = floor.FSheet->AddNew<TTestShape>();
    host->FComponent = &floor.FComponent;
    // The support finds its host through the shape's ID path. Its area then counts as area over
    // width, 30000 / 300 = 100, which leaves 5400.
    end->SetShapeIDPath(host->GetIDPath());
    ASSERT_TRUE(end->GetComponent());
    EXPECT_DOUBLE_EQ(floor.FSpan->GetNetLength(), 5400);
    EXPECT_EQ(floor.FSpan->GetSupportKind(), 0);
    // A span without width skips the area term instead of dividing by zero.
    floor.FComponent.FWidth = 0;
    // A component width of 0 makes the span use its own stored width, and 0.005 is small enough to
    // count as none.
    floor.FSpan->SetLineWidth(0.005);
    EXPECT_DOUBLE_EQ(floor.FSpan->GetNetLength(), 5500);

    // The support kind is 0 with both supports in place, becomes 2 through the end support's type,
    // and 3 once the start support is gone as well.
    end->SetEndType(3);
    EXPECT_EQ(floor.FSpan->GetSupportKind(), 2);
    floor.Item().GetUpHoldList()->RemoveAt(0, 0);
    EXPECT_EQ(floor.FSpan->GetSupportKind(), 3);
}

TEST(PrjCompSpan, TheOffsetAndTheWidthReachTheSameSpanOnEveryFloor)
{
    SpanOnFloor floor;
    floor.FComponent.FWidth = 0; // the spans answer their stored widths
    floor.FSpan->SetSpanOffSetValue(40);
    EXPECT_EQ(floor.FOther->GetSpanOffSetValue(), 40);
    // With true the offset is re-centred on each floor, 500 / 2 = 250. With false the width 600 is
    // passed on but the offset stays at 250, not 300.
    floor.FSpan->SetLineWidthOnAllFloors(true, 500);
    EXPECT_EQ(floor.FOther->GetSpanOffSetValue(), 250);
    floor.FSpan->SetLineWidthOnAllFloors(false, 600);
    EXPECT_EQ(floor.FOther->GetSpanOffSetValue(), 250);
    EXPECT_EQ(floor.FOther->GetLineWidth(), 600);
}

TEST(PrjCompSpan, HitsInsideTheRectangleOrNearTheLine)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetStartPoint(0, 0);
    span->SetEndPoint(6000, 0);
    span->SetLineWidth(300);
    int kind = 0;
    // 140 lies within half the width, 150, and the next point hits although it is 11 past the end.
    // A miss does not touch the kind, so the 1 set beforehand remains.
    span->HitTest({3000, 140}, kind);
    EXPECT_EQ(kind, 2);
    kind = 0;
    span->HitTest({6011, 0}, kind);
    EXPECT_EQ(kind, 2);
    kind = 1;
    span->HitTest({3000, 200}, kind);
    EXPECT_EQ(kind, 1);
    TArrayGPointF corners;
    // A width of 2 gives 1 to each side. The corners run around the rectangle, two at the start
    // point and then two at the end point.
    TCaPrjCompSpan::GetSpanRectangle({0, 0}, {10, 0}, 2, corners);
    EXPECT_EQ(corners, (TArrayGPointF{{0, 1}, {0, -1}, {10, -1}, {10, 1}}));
}
