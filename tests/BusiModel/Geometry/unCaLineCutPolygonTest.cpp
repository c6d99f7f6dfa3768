/*
 * Cuts small outlines along a line and judges the result mainly by the areas of the pieces. CutBy
 * builds the outline and the segment, runs the cutter and collects the areas; the first two tests
 * use a fresh cutter for each case. The last two pass in a cutter of their own, to read its far
 * point and crossings afterwards or to run several cuts with it.
 */
#include "BusiModel/Geometry/unCaLineCutPolygon.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using TPoints = std::vector<std::pair<double, double>>;

struct TCutResult {
    // A cut is compared by its areas alone, so neither the order of the pieces nor their starting
    // corners matter.
    bool FCut = false;
    // The pieces' areas, smallest first.
    std::vector<double> FAreas;
};

TCutResult CutBy(const TPoints& Outline, double X0, double Y0, double X1, double Y1,
                 TCaLineCutPolygon* Keep = nullptr)
{
    // The outline and the segment live only until CutBy returns. What a test later reads from a
    // kept cutter must not point into them.
    TBoLoopLC polygon;
    for (const auto& [x, y] : Outline)
        polygon.AddPoint(x, y);
    TPointLC start(X0, Y0);
    TPointLC end(X1, Y1);
    TLCLineSeg segment(&start, &end);
    TCaLineCutPolygon local;
    TCaLineCutPolygon& cutter = Keep ? *Keep : local;
    TCutResult result;
    result.FCut = cutter.Cut(&segment, polygon, false);
    for (int i = 0; i < cutter.GetLoops().Count(); ++i) {
        const TBoLoopLC* loop = cutter.GetLoops().Get(i);
        std::vector<GPointF> points;
        for (int p = 0; p < loop->Count(); ++p)
            points.push_back({loop->Get(p)->X, loop->Get(p)->Y});
        // The area is signed by winding, so its size is taken to let clockwise pieces compare
        // equal.
        result.FAreas.push_back(std::fabs(GetPolygonArea(points.data(), static_cast<int>(points.size()))));
    }
    std::sort(result.FAreas.begin(), result.FAreas.end());
    return result;
}

const TPoints kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

} // namespace

TEST(CaLineCutPolygon, CutsIntoPiecesWhoseAreasAddUp)
{
    // U-shaped outline: 30 x 30 with a 10 x 20 notch from the top.
    const TPoints u{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    // A step whose lower edge lies on the cut line.
    const TPoints step{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 5}, {0, 5}};
    // A V-notch from the top whose tip lies on the cut line.
    const TPoints notch{{0, 0}, {20, 0}, {20, 10}, {15, 10}, {10, 5}, {5, 10}, {0, 10}};
    // The pieces must add up to the whole: the U has 900 - 200 = 700, the step 100 + 50 = 150 and
    // the notched outline 200 - 25 = 175. The reversed copy checks that winding does not change
    // the pieces.
    const TPoints notchClockwise(notch.rbegin(), notch.rend());
    const TPoints clockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    struct Case {
        std::string FName;
        TPoints FOutline;
        double FX0, FY0, FX1, FY1;
        std::vector<double> FAreas;
    };
    // The segment from (2, 4) to (3, 4) ends inside the square and still cuts it fully, into 10 *
    // 4 = 40 and 60. At the notch the line meets the tip at (10, 5), which parts the upper side
    // into two pieces of (10 + 5) / 2 * 5 = 37.5 above a lower piece of 100.
    for (const Case& c : {
             Case{"through the middle", kSquare, -1, 5, 11, 5, {50, 50}},
             Case{"short segment inside, extended to the line", kSquare, 2, 4, 3, 4, {40, 60}},
             Case{"clockwise outline", clockwise, -1, 5, 11, 5, {50, 50}},
             Case{"vertical line", kSquare, 3, -5, 3, 20, {30, 70}},
             Case{"vertical line drawn downwards", kSquare, 3, 20, 3, -5, {30, 70}},
             Case{"slanted line", kSquare, 0, 2, 10, 8, {50, 50}},
             Case{"diagonal through two vertices", kSquare, -1, -1, 11, 11, {50, 50}},
             Case{"U across both legs", u, -5, 20, 35, 20, {100, 100, 500}},
             Case{"along a step edge, then through", step, -5, 5, 25, 5, {50, 100}},
             Case{"touching a notch tip inside", notch, -5, 5, 25, 5, {37.5, 37.5, 100}},
             Case{"touching a notch tip, line drawn leftwards", notch, 25, 5, -5, 5, {37.5, 37.5, 100}},
             Case{"touching a notch tip, clockwise", notchClockwise, -5, 5, 25, 5, {37.5, 37.5, 100}},
         }) {
        const TCutResult result = CutBy(c.FOutline, c.FX0, c.FY0, c.FX1, c.FY1);
        EXPECT_TRUE(result.FCut) << c.FName;
        // The sizes must agree before the loop below may index both lists.
        ASSERT_EQ(result.FAreas.size(), c.FAreas.size()) << c.FName;
        for (std::size_t i = 0; i < c.FAreas.size(); ++i)
            EXPECT_NEAR(result.FAreas[i], c.FAreas[i], 1e-6) << c.FName << " piece " << i;
    }
}

TEST(CaLineCutPolygon, LinesThatDoNotCutLeaveNoPieces)
{
    const TPoints diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    struct Case {
        std::string FName;
        TPoints FOutline;
        double FX0, FY0, FX1, FY1;
    };
    // Contact with a single vertex or along an edge leaves the whole outline on one side. The
    // segment from (-5, 5) to (-1, 5) would halve the square if extended, but with both ends left
    // of the outline it does not cut.
    for (const Case& c : {
             Case{"touches the top vertex only", diamond, -3, 10, 13, 10},
             Case{"runs along the bottom edge", kSquare, -3, 0, 13, 0},
             Case{"runs along the left edge", kSquare, 0, -3, 0, 13},
             Case{"both ends left of the outline", kSquare, -5, 5, -1, 5},
             Case{"both ends above the outline", kSquare, 2, 11, 8, 12},
             Case{"misses the outline", kSquare, -5, 20, 20, 30},
         }) {
        const TCutResult result = CutBy(c.FOutline, c.FX0, c.FY0, c.FX1, c.FY1);
        EXPECT_FALSE(result.FCut) << c.FName;
    }
}

TEST(CaLineCutPolygon, FarPointLiesOnTheLineBeyondTheOutline)
{
    TCaLineCutPolygon horizontal;
    CutBy(kSquare, 2, 5, 3, 5, &horizontal);
    // The far point lies left of both the segment and the square, on the same line, so Y stays 5.
    EXPECT_DOUBLE_EQ(horizontal.GetFarPoint().X, -100);
    EXPECT_DOUBLE_EQ(horizontal.GetFarPoint().Y, 5);

    // The chosen end lies far left: whole steps of 100 go past it.
    TCaLineCutPolygon far;
    CutBy(kSquare, -250, 5, 30, 5, &far);
    // Steps of 100 from 0 give -100, -200 and -300, the first value beyond -250.
    EXPECT_DOUBLE_EQ(far.GetFarPoint().X, -300);

    TCaLineCutPolygon vertical;
    CutBy(kSquare, 3, 20, 3, -5, &vertical);
    EXPECT_DOUBLE_EQ(vertical.GetFarPoint().X, 3);
    // The line is drawn from Y 20 down to -5, yet the far point is again on the low side, so the
    // drawing direction does not decide it.
    EXPECT_DOUBLE_EQ(vertical.GetFarPoint().Y, -100);
    // Sorted by Y along a vertical line.
    ASSERT_EQ(vertical.GetCrossings().Count(), 2);
    // The crossings at Y 0 and 10 come in rising order although the line was drawn downwards.
    EXPECT_LT(vertical.GetCrossings().Get(0)->Y, vertical.GetCrossings().Get(1)->Y);
}

TEST(CaLineCutPolygon, CutterCanBeUsedAgain)
{
    TCaLineCutPolygon cutter;
    EXPECT_TRUE(CutBy(kSquare, -1, 5, 11, 5, &cutter).FCut);
    // This line does not cut, so the two pieces of the first cut must be gone afterwards;
    // otherwise a caller would take them for the new result.
    EXPECT_FALSE(CutBy(kSquare, -5, 5, -1, 5, &cutter).FCut);
    EXPECT_EQ(cutter.GetLoops().Count(), 0);
    // A vertical cut after a failed one shows that nothing of the earlier runs lingers: exactly
    // two pieces.
    EXPECT_EQ(CutBy(kSquare, 5, -1, 5, 11, &cutter).FAreas.size(), 2U);
}
