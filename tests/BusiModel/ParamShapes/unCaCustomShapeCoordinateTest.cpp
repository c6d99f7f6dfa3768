/*
 * Checks the drawing grid: where its axes and grid points fall, how coordinates snap to it and
 * convert to the view, and what it draws. SetGrid takes the width and its spacing, then the height
 * and its spacing, and the later calls work on the axes and points laid out from these. HorzLines
 * and VertLines reduce the axes to comparable records, while the drawing test reads the calls back
 * from a recording canvas.
 */
#include "BusiModel/ParamShapes/unCaCustomShapeCoordinate.h"

#include "Platform/Graphics/kvldShapeCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Start and End hold the coordinate that should stay constant along the axis: Y for a horizontal
// one, X for a vertical one. Equal values therefore show that the axis is straight. The defaulted
// comparison lets EXPECT_EQ compare whole vectors.
struct TAxisLine {
    double Start;
    double End;
    std::string Label;
    friend bool operator==(const TAxisLine&, const TAxisLine&) = default;
};

std::vector<TAxisLine> HorzLines(const TCaCustomShapeCoordinate& Grid)
{
    std::vector<TAxisLine> lines;
    for (int i = 0; i < Grid.GetHorzAxes().Count(); ++i) {
        const TCaHorzAxis& axis = *Grid.GetHorzAxes().Items(i);
        lines.push_back({axis.GetStartPoint().GetY(), axis.GetEndPoint().GetY(), axis.GetLabel()});
    }
    return lines;
}

std::vector<TAxisLine> VertLines(const TCaCustomShapeCoordinate& Grid)
{
    std::vector<TAxisLine> lines;
    for (int i = 0; i < Grid.GetVertAxes().Count(); ++i) {
        const TCaVertAxis& axis = *Grid.GetVertAxes().Items(i);
        lines.push_back({axis.GetStartPoint().GetX(), axis.GetEndPoint().GetX(), axis.GetLabel()});
    }
    return lines;
}

} // namespace

TEST(CustomShapeCoordinate, LaysTheAxesOutFromTheTopRemainder)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetGrid(1000, 300, 1000, 300);
    // 1000 leaves a remainder of 100 when divided by 300, so the top axis lies at -100 and the
    // next at 0. A label counts upwards from the lowest axis: 900 - (-100) gives 1000, and the
    // axis at 900 is labelled 0.
    EXPECT_EQ(HorzLines(*grid), (std::vector<TAxisLine>{{-100, -100, "1000"},
                                                        {0, 0, "900"},
                                                        {300, 300, "600"},
                                                        {600, 600, "300"},
                                                        {900, 900, "0"}}));
    // The fifth axis would fall at 1200 and is pulled back to the width, 1000.
    EXPECT_EQ(VertLines(*grid), (std::vector<TAxisLine>{{0, 0, "0"},
                                                        {300, 300, "300"},
                                                        {600, 600, "600"},
                                                        {900, 900, "900"},
                                                        {1000, 1000, "1000"}}));
    // The vertical axes span the horizontal ones, from the top at -100 to the bottom at 900.
    const TCaVertAxis& first = *grid->GetVertAxes().Items(0);
    EXPECT_EQ(first.GetStartPoint().GetY(), -100);
    EXPECT_EQ(first.GetEndPoint().GetY(), 900);
    // Five columns by five rows.
    EXPECT_EQ(grid->GetGridPointCount(), 25);
}

TEST(CustomShapeCoordinate, ClampsTheLastVerticalAxisToTheWidth)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetGrid(1000, 400, 800, 400);
    EXPECT_EQ(VertLines(*grid), (std::vector<TAxisLine>{{0, 0, "0"}, {400, 400, "400"}, {800, 800, "800"},
                                                        {1000, 1000, "1000"}}));
    // A height that is a multiple of the spacing starts at 0, labelled with it.
    EXPECT_EQ(HorzLines(*grid), (std::vector<TAxisLine>{{0, 0, "800"}, {400, 400, "400"}, {800, 800, "0"}}));
    // The grid points still run on past the width.
    EXPECT_EQ(grid->GetGridPoint(grid->GetGridPointCount() - 1).GetX(), 1200);
}

TEST(CustomShapeCoordinate, SnapsToTheFirstGridPointInTheBoxNotTheNearest)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetGrid(100, 10, 100, 10);
    double x = 0;
    double y = 0;
    // Both (10, 10) and (20, 20) lie within 10 of (19, 19) on each axis. The lower one is met
    // first and wins, although it is 9 away and the other only 1.
    EXPECT_TRUE(grid->SnapToGridPoint(x, y, 19, 19, 10));
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 10);
    // The nearest grid lines, 0 and 10, are 5 away, just outside 4.9. On failure x and y receive
    // the position passed in, so the caller's earlier values are not kept.
    EXPECT_FALSE(grid->SnapToGridPoint(x, y, 5, 5, 4.9));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    // A spacing of 0 leaves the grid empty rather than dividing by it.
    grid->SetGrid(100, 0, 100, 10);
    EXPECT_EQ(grid->GetGridPointCount(), 0);
}

TEST(CustomShapeCoordinate, AxesAreNearWithinTwelvePixels)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetGrid(1000, 500, 1000, 500);
    // The distance is measured after scaling: 6 units at scale 2 make 12 pixels, which still
    // counts, and 6.5 make 13, which does not. The last check uses the vertical axis at 500.
    EXPECT_TRUE(grid->IsNearAxis(250, 6, 2));
    EXPECT_FALSE(grid->IsNearAxis(250, 6.5, 2));
    EXPECT_TRUE(grid->IsNearAxis(506, 250, 2));
}

TEST(CustomShapeCoordinate, ConvertsBetweenModelAndView)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetOrigin(10, 20);
    // The origin is subtracted before scaling: (110 - 10) * 2 = 200 and (70 - 20) * 2 = 100. The
    // flipped form then takes Y from 1000, the height a new grid starts with, as SetGrid has not
    // run yet. ViewToModel undoes the unflipped form.
    const GPointF flipped = grid->ModelToView(110, 70, 2, 2);
    EXPECT_EQ(flipped, (GPointF{200, 1000 - 100}));
    EXPECT_EQ(grid->ModelToViewUnflipped(110, 70, 2, 2), (GPointF{200, 100}));
    EXPECT_EQ(grid->ViewToModel(200, 100, 2, 2), (GPointF{110, 70}));
    // Grid points have no owner: scale 1 and origin 0.
    grid->SetGrid(100, 50, 100, 50);
    EXPECT_EQ(grid->GetGridPoint(1).ToViewY(50), 50);
}

// Each axis is a red line; horizontal labels stand right-aligned left of the
// start (moved in when wider than the room there), vertical ones centred
// under the end, kept 13 pixels above the bottom of the view.
TEST(CustomShapeCoordinate, AxesDrawTheirLinesAndLabels)
{
    auto grid = kvld::MakeObject<TCaCustomShapeCoordinate>();
    grid->SetGrid(1000, 300, 1000, 300);
    // With the view's bottom at 950 the last label starts at 902, just under the axis end at 900.
    // With the bottom at 900 it moves up by 13 pixels to 889. In both cases it runs from 984 to
    // 1016, centred on the axis at 1000.
    const std::tuple<int, std::string> cases[] = {
        {950, "TextIn 1000 Tahoma 8 2 984 902 1016 912"},
        {900, "TextIn 1000 Tahoma 8 2 984 889 1016 899"},
    };
    for (const auto& [bottom, lastLabel] : cases) {
        kvld::TRecordingShapeCanvas canvas;
        grid->DrawAxesOn(canvas, {}, bottom);
        const auto lines = canvas.CallsStartingWith("Line");
        const auto labels = canvas.CallsStartingWith("TextIn");
        // Five horizontal and five vertical axes, the horizontal ones drawn first. The checks
        // below index into these lists, so a wrong count must stop the test here.
        ASSERT_EQ(lines.size(), 10u);
        ASSERT_EQ(labels.size(), 10u);
        EXPECT_EQ(lines[0], "Line 0xFFFF0000 0xFFFF0000 0 0 -100 1000 -100");
        EXPECT_EQ(labels[0], "TextIn 1000 Tahoma 8 1 4 -106 36 -94");
        EXPECT_EQ(labels.back(), lastLabel);
    }
}
