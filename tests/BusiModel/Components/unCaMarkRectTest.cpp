/*
 * Checks where the text rectangles of a beam's steel labels are placed beside its line. One test
 * calls the layout directly with a line, a property name, a distance, a text height, a view
 * transform and a beam kind. The other goes through a span that lies on no sheet.
 */
#include "BusiModel/Components/unCaMarkRect.h"

#include "BusiModel/Components/unCaPrjCompSpan.h"

#include <gtest/gtest.h>

namespace {

double MidY(const TCaMarkRect& Rect) { return (Rect.Segment.P0.Y + Rect.Segment.P1.Y) / 2; }

} // namespace

TEST(MarkRect, TopTextsAboveABeamAndAFoundationBeamTheOtherWayRound)
{
    struct Case {
        const char* FKind;
        const char* FProp;
        double FY; // left to right along y = 100, 30 away
    };
    for (const Case& c : {Case{"框架梁", "LeftBearingSteel", 70}, Case{"框架梁", "ErectionSteel", 70},
                          Case{"框架梁", "RightBearingSteel", 70}, Case{"框架梁", "DownSteel", 130},
                          Case{"基础梁", "TopSteelStr", 70}, Case{"基础梁", "LeftBearingSteel", 130},
                          Case{"基础梁", "ErectionSteel", 130}, Case{"基础梁", "RightBearingSteel", 130}}) {
        TCaMarkRect rect;
        // The line lies at y = 100 and the distance is 30, so a text lands at 100 - 30 = 70 or 100
        // + 30 = 130.
        rect.Layout(0, 100, 1000, 100, c.FProp, 30, 12, 0, 0, 0, 0, 1, c.FKind);
        EXPECT_DOUBLE_EQ(MidY(rect), c.FY) << c.FKind << " " << c.FProp;
        EXPECT_EQ(rect.PropName, c.FProp);
    }
    TCaMarkRect left;
    left.Layout(0, 100, 1000, 100, "LeftBearingSteel", 30, 12, 5, 0, 10, 0, 2, "框架梁");
    // Zoom 2, offset 5, origin 10: x' = 2 (x + 5) - 10.
    EXPECT_EQ(left.Segment.P0.X, 0);
    EXPECT_EQ(left.Segment.P1.X, 40);
    EXPECT_DOUBLE_EQ(left.DirCos, 1);
    // The line's y becomes 2 * 100 = 200, while the distance 30 and half the text height, 12 / 2 =
    // 6, are not zoomed. The corners lie at 176 and 164.
    EXPECT_EQ(left.Corners[0], (GPointF{0, 200 - 30 + 6}));
    EXPECT_EQ(left.Corners[2], (GPointF{40, 200 - 30 - 6}));
    TCaMarkRect right;
    right.Layout(0, 0, 1000, 0, "RightBearingSteel", 0, 12, 0, 0, 0, 0, 1, "框架梁");
    // The right text takes the last 20 units of the line, as the left one takes the first 20.
    EXPECT_EQ(right.Segment, (GLineSeg{{980, 0}, {1000, 0}}));
}

TEST(MarkRect, ASpanOnNoSheetLaysOutNothing)
{
    auto span = kvld::MakeObject<TCaPrjCompSpan>();
    span->SetStartPoint(0, 0);
    span->SetEndPoint(6000, 0);
    // A leftover rectangle in the shared list shows that the call empties it even when it lays out
    // nothing.
    kvld::GetSpanLabelRects().push_back(std::make_unique<TCaMarkRect>());
    EXPECT_TRUE(span->BuildLabelRects(14, "框架梁", 0, 0, 0, 0, 1).empty());
    EXPECT_EQ(span->GetLabelText("DownSteel"), "");
}
