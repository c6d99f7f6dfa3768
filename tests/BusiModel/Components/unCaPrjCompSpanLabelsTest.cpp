/*
 * Checks the distance between a span's line and its label texts when the span belongs to a floor
 * of a beam on a sheet. The span is first centred and then offset, and its labels are built anew
 * each time.
 */
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaMarkRect.h"
#include "BusiModel/Components/unCaPrjCompSpan.h"

#include "FloorPolygonTestSupport.h"

#include <gtest/gtest.h>

using namespace kvld::test;

namespace {

double MidY(const TCaMarkRect& Rect) { return (Rect.Segment.P0.Y + Rect.Segment.P1.Y) / 2; }

} // namespace

TEST(PrjCompSpanLabels, TextsLieHalfAWidthAndATextHeightAwayAndAWholeWidthWhenOffset)
{
    ShapeOnSheet beam;
    beam.MapFloors({"1"});
    beam.List().SetItemCount(1);
    TCaFloorMultiPolygonItem& item = *beam.List().GetFloorItem(0);
    item.SetFloor("1");
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetOwner(item.GetSpanList());
    item.GetSpanList()->Add(span);
    span->SetStartPoint(0, 0);
    span->SetEndPoint(6000, 0);

    TCaMarkRectList& rects = span->BuildLabelRects(14, "框架梁", 0, 0, 0, 0, 1);
    ASSERT_EQ(rects.size(), 4u);
    // The result is one shared list, so the reference taken here also shows the rectangles of the
    // next call.
    EXPECT_EQ(&rects, &TCaPrjCompSpan::GetLabelRects());
    EXPECT_EQ(rects[3]->PropName, "DownSteel");
    EXPECT_EQ(rects[0]->Text, ""); // the span has no in-situ label
    // The beam is 300 wide: half of it, 150, plus the text height 14 gives 164 on either side.
    EXPECT_DOUBLE_EQ(MidY(*rects[0]), -(150 + 14));
    EXPECT_DOUBLE_EQ(MidY(*rects[3]), 150 + 14);
    EXPECT_DOUBLE_EQ(rects[0]->Corners[0].Y - rects[0]->Corners[1].Y, 16);

    // The offset beam's line moves 150 to the left; the texts lie a whole width away.
    span->SetSpanOffSetValue(0);
    span->BuildLabelRects(14, "基础梁", 0, 0, 0, 0, 1);
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[3]->PropName, "TopSteelStr");
    // The line now lies at y = 150. A whole width plus the text height is 314, which gives -164 on
    // one side and 464 on the other.
    EXPECT_DOUBLE_EQ(MidY(*rects[3]), 150 - (300 + 14));
    EXPECT_DOUBLE_EQ(MidY(*rects[0]), 150 + 300 + 14);
}
