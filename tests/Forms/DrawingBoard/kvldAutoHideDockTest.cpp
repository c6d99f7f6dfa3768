/*
 * Checks edge docking on plain rectangles, with no window involved. Moving takes a proposed
 * rectangle, limits it to the screen in place and picks at most one edge, which also decides
 * whether the timer is on. Tick then slides the position between fully shown and a strip at that
 * edge, so it needs a call to Moving before it.
 */
#include "Forms/DrawingBoard/kvldAutoHideDock.h"

#include <gtest/gtest.h>

namespace {

using kvld::TAutoHideDock;
using kvld::TAutoHideRect;

constexpr int kScreenW = 1600;
constexpr int kScreenH = 900;

TEST(AutoHideDock, ADragDocksAtTheFirstEdgeItTouches)
{
    struct TCase {
        TAutoHideRect FProposed;
        TAutoHideRect FLimited;
        std::uint8_t FEdges;
    };
    // A form past an edge is shifted, not shrunk: a right side at 1650 is 50 too far, so left goes
    // from 1450 to 1400.
    const TCase cases[] = {
        // Into the top left corner: the top edge only.
        {{-30, -40, 170, 260}, {0, 0, 170, 260}, kvld::aheTop},
        {{-5, 100, 195, 400}, {0, 100, 195, 400}, kvld::aheLeft},
        {{1450, 100, 1650, 400}, {1400, 100, 1600, 400}, kvld::aheRight},
        {{300, 700, 500, 1000}, {300, 600, 500, 900}, kvld::aheBottom},
        {{300, 200, 500, 500}, {300, 200, 500, 500}, kvld::aheNone},
    };
    for (const TCase& c : cases) {
        TAutoHideDock dock;
        TAutoHideRect rect = c.FProposed;
        dock.Moving(rect, kScreenW, kScreenH);
        EXPECT_EQ(rect.FLeft, c.FLimited.FLeft);
        EXPECT_EQ(rect.FTop, c.FLimited.FTop);
        EXPECT_EQ(dock.GetEdges(), c.FEdges);
        EXPECT_EQ(dock.TimerEnabled(), c.FEdges != kvld::aheNone);
    }
}

TEST(AutoHideDock, ADockedFormSlidesToItsStripUnlessTheMouseOrAnOpenListHoldsIt)
{
    TAutoHideDock dock;
    TAutoHideRect rect{1500, 100, 1700, 400};
    dock.Moving(rect, kScreenW, kScreenH);
    ASSERT_EQ(dock.GetEdges(), kvld::aheRight);
    int left = rect.FLeft;
    int top = rect.FTop;
    dock.Tick(false, true, left, top, 200, 300, kScreenW, kScreenH);
    EXPECT_EQ(left, 1400); // an open drop-down list keeps it shown
    // With neither the mouse nor an open list holding it, only kStrip pixels remain on the screen.
    dock.Tick(false, false, left, top, 200, 300, kScreenW, kScreenH);
    EXPECT_EQ(left, kScreenW - TAutoHideDock::kStrip);
    // The mouse brings it back to 1600 - 200 = 1400.
    dock.Tick(true, false, left, top, 200, 300, kScreenW, kScreenH);
    EXPECT_EQ(left, 1400);

    // Back in the interior: no edge, no timer, and it stays where it is.
    rect = {600, 300, 800, 600};
    dock.Moving(rect, kScreenW, kScreenH);
    EXPECT_FALSE(dock.TimerEnabled());
    left = 600;
    top = 300;
    dock.Tick(false, false, left, top, 200, 300, kScreenW, kScreenH);
    EXPECT_EQ(left, 600);
    EXPECT_EQ(top, 300);
}

} // namespace
