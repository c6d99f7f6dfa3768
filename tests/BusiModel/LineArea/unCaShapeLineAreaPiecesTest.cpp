/*
 * Checks how a drawn line is matched against polygon pieces and spans stored for a floor. The
 * fixture puts the band of the line into the floor item as one whole outline, while the cut pieces
 * stay in a separate list that CollectCoveredSpans turns into stretches along the line. Other
 * tests hang spans and supports on the same floor item and ask which span holds a point, or
 * whether a vertex may move. All of this depends on the sheet's current floor and the item
 * carrying the same floor number.
 */
#include "BusiModel/LineArea/unCaShapeLineArea.h"

#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "BusiModel/Geometry/unCaMultiPolygonLine.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/LineArea/LineAreaWorld.h"

#include <gtest/gtest.h>

namespace {

// A line-area shape on floor "1" whose current floor item keeps the whole band
// as its first inner polygon; the pieces are handed over apart.
struct PieceLinesTest : kvld::test::TLineAreaWorld<TCaShapeLineArea> {
    PieceLinesTest()
    {
        // The number must equal the one Place gives the floor item, since the item of the current
        // floor is the one looked up.
        Floor->SetFloorNo("1");
        Sheet->Floor = Floor.get();
        // With the band 240 wide, an offset of 120 centres it on the drawn line, so a line along Y
        // = 0 covers -120 to 120, the Y range AddBox uses.
        Graphic().SetExtendDataPX(120);
    }
    // Floor is a member of this struct and dies before the base part that holds Sheet, so the raw
    // pointer is cleared while both still exist.
    ~PieceLinesTest() override { Sheet->Floor = nullptr; }

    void Place(std::initializer_list<GPointF> Points)
    {
        AddPoints(Points);
        TCaFloorMultiPolygonList* list = Shape->GetFloorMultiPolygonList();
        list->SetItemCount(1);
        list->GetFloorItem(0)->SetFloor("1");
        // The outline goes into GetInMPList, not GetMPList, and has to be added after the points,
        // because BuildOutlinePolygon works from them.
        auto& whole = list->GetFloorItem(0)->GetInMPList()->AddNew().GetOuterLoop();
        for (const GPointF& p : Graphic().BuildOutlinePolygon())
            whole.AddPoint(p.X, p.Y);
    }
    void AddPiece(std::int32_t ID, std::initializer_list<GPointF> Loop)
    {
        TCaMultiPolygon& polygon = Pieces.AddNew();
        polygon.SetID(ID);
        for (const GPointF& p : Loop)
            polygon.GetOuterLoop().AddPoint(p.X, p.Y);
    }
    void AddBox(std::int32_t ID, double X1, double X2)
    {
        AddPiece(ID, {{X1, -120}, {X2, -120}, {X2, 120}, {X1, 120}});
    }

    std::unique_ptr<TCaBaseFloor> Floor = kvld::MakeObject<TCaBaseFloor>();
    TCaMultiPolygonList Pieces;
    std::unique_ptr<TCaMultiPolygonLineList> Lines = kvld::MakeObject<TCaMultiPolygonLineList>();
};

TEST_F(PieceLinesTest, RingBeamCutInThreeGivesSortedPieces)
{
    Place({{0, 0}, {9000, 0}});
    AddBox(7, 3200, 5800);
    AddBox(8, 6200, 9000);
    AddBox(9, 0, 2800);
    AddPiece(10, {{0, 5000}, {100, 5000}, {100, 5100}}); // in no band
    Graphic().CollectCoveredSpans(&Pieces, *Lines);
    ASSERT_EQ(Lines->GetCount(), 3);
    // The pieces were added as 7, 8, 9 but come back by their start along the line: 9 at 0, 7 at
    // 3200, 8 at 6200. Their lengths are 2800, 2600 and 2800, and piece 10, which touches no band,
    // yields no line.
    const double starts[] = {0, 3200, 6200};
    const std::int32_t ids[] = {9, 7, 8};
    for (int i = 0; i < 3; ++i) {
        TCaMultiPolygonLine* line = Lines->GetLine(i);
        EXPECT_EQ(line->Number, ids[i]);
        EXPECT_EQ(line->StartIndex, 0);
        EXPECT_EQ(line->EndIndex, 0);
        EXPECT_NEAR(line->StartX, starts[i], 1e-9);
        EXPECT_NEAR(line->StartY, 0, 1e-9);
        EXPECT_NEAR(line->GetLength(), 2600 + (i == 1 ? 0 : 200), 1e-9);
    }
}

TEST_F(PieceLinesTest, PieceThroughACornerRunsOverTwoSegments)
{
    Place({{0, 0}, {3000, 0}, {3000, 3000}});
    // An L-shaped piece, 120 to each side of the line. It covers X 1000 to 3000 of the first
    // segment and Y 0 to 2000 of the second, so the result has three points, the corner being the
    // middle one.
    AddPiece(1, {{1000, -120}, {3120, -120}, {3120, 2000}, {2880, 2000}, {2880, 120}, {1000, 120}});
    Graphic().CollectCoveredSpans(&Pieces, *Lines);
    ASSERT_EQ(Lines->GetCount(), 1);
    TCaMultiPolygonLine* line = Lines->GetLine(0);
    EXPECT_EQ(line->StartIndex, 0);
    EXPECT_EQ(line->EndIndex, 1);
    EXPECT_EQ(line->GetPointCount(), 3);
    EXPECT_NEAR(line->GetLength(), 2000 + 2000, 1e-9);
}

TEST_F(PieceLinesTest, SegmentPiecesAndMissingOutline)
{
    // AddPoints is used instead of Place, so there is no floor item with an outline.
    // CollectCoveredSpans then adds nothing, whereas BuildSegmentPieceLines needs no outline and
    // gives one line per segment.
    AddPoints({{0, 0}, {1000, 0}, {1000, 1000}});
    Graphic().CollectCoveredSpans(&Pieces, *Lines);
    EXPECT_EQ(Lines->GetCount(), 0) << "no whole outline yet";
    Graphic().BuildSegmentPieceLines(*Lines);
    ASSERT_EQ(Lines->GetCount(), 2);
    EXPECT_TRUE(Lines->GetLine(1)->Flag);
    EXPECT_NEAR(Lines->GetLine(1)->GetLength(), 1000, 1e-9);
}

TEST_F(PieceLinesTest, SupportedGirderEndRefusesToMoveUnderOwnSpanSections)
{
    Place({{0, 0}, {1000, 0}});
    TCaFloorMultiPolygonItem* item = Shape->GetFloorMultiPolygonList()->GetFloorItem(0);
    // The span runs exactly from vertex 0 to vertex 1 and the seat sits on vertex 1, the one that
    // is moved below.
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetStartPoint(0, 0);
    span->SetEndPoint(1000, 0);
    span->SetOwner(item->GetSpanList());
    item->GetSpanList()->Add(span);
    auto* seat = kvld::NewObject<TCaUpHoldSeat>();
    seat->SetPoint(1000, 0);
    seat->SetOwner(item->GetUpHoldList());
    item->GetUpHoldList()->Add(seat);

    // The three attempts share one state: a refused move must leave vertex and span end at 1000,
    // otherwise the last one would not arrive at 1100.
    Component->ICSP = true;
    EXPECT_FALSE(Graphic().MovePointBy(1, 100, 0));
    EXPECT_EQ(Shape->GetPointList()->GetPoint(1)->GetX(), 1000);
    EXPECT_EQ(span->GetEndPoint()->GetX(), 1000);

    // Divided by supports: an end moved off the span is refused too.
    Component->ICSP = false;
    Component->IURE = true;
    EXPECT_FALSE(Graphic().MovePointBy(1, 100, 0));
    // Otherwise the span end follows the vertex.
    Component->IURE = false;
    EXPECT_TRUE(Graphic().MovePointBy(1, 100, 0));
    EXPECT_EQ(Shape->GetPointList()->GetPoint(1)->GetX(), 1100);
    EXPECT_EQ(span->GetEndPoint()->GetX(), 1100);
    EXPECT_EQ(Graphic().GetFillUpPointList()->GetPoint(1)->GetX(), 1100);
}

TEST_F(PieceLinesTest, APointFindsTheSpanWhoseBandHoldsIt)
{
    Place({{0, 0}, {6000, 0}});
    TCaFloorMultiPolygonItem* item = Shape->GetFloorMultiPolygonList()->GetFloorItem(0);
    const auto addSpan = [&](double X1, double X2) {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetStartPoint(X1, 0);
        span->SetEndPoint(X2, 0);
        span->SetLineWidth(300);
        span->SetOwner(item->GetSpanList());
        item->GetSpanList()->Add(span);
        return span;
    };
    TCaPrjCompSpan* first = addSpan(0, 3000);
    TCaPrjCompSpan* second = addSpan(3000, 6000);
    struct TCase {
        GPointF FPoint;
        TCaPrjCompSpan* FSpan;
    };
    // Each span is 300 wide, so its band reaches 150 to either side: 140 and -149 are inside, 160
    // is not. Along the line, 8 past the end at 6000 is still accepted, 1000 past it is not.
    const TCase cases[] = {
        {{1500, 140}, first},    // inside the band, off the centre line
        {{4500, -149}, second},  // the other side
        {{3000, 0}, first},      // a shared end: the first span in order
        {{6008, 0}, second},     // past the end, within the line's reach
        {{1500, 160}, nullptr},  // beside the band
        {{7000, 0}, nullptr},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Graphic().FindSpanAt(c.FPoint), c.FSpan) << c.FPoint.X << "," << c.FPoint.Y;
    EXPECT_EQ(Graphic().FindSpanAt(GPointF{1500, 140}, GPointF{2000, 140}), nullptr)
        << "a segment must lie on the span's line";

    // The component asks through its section shape.
    TCaSectionShape* drawn = Root->AddNew<TCaSectionShape>();
    // Sheet, line and section shape all get their IDs before LinkRelative ties the section shape
    // to the line.
    Sheet->SetID("1");
    Shape->SetID("2");
    drawn->SetID("3");
    drawn->LinkRelative(Shape);
    EXPECT_EQ(drawn->GetSpanAtPoint(4500, 100), second);
    EXPECT_EQ(kvld::MakeObject<TCaSectionShape>()->GetSpanAtPoint(4500, 100), nullptr) << "no drawn shape";

    Sheet->Floor = nullptr;
    EXPECT_EQ(Graphic().FindSpanAt(GPointF{1500, 0}), nullptr) << "no current floor item";
}

} // namespace
