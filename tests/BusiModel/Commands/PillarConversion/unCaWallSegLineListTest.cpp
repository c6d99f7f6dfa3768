// The wall arms at a node and the pillar outline their union gives.
#include "BusiModel/Commands/PillarConversion/unCaWallSegLineList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TBox {
    double MinX, MinY, MaxX, MaxY;
};

TBox BoxOf(const TArrayGPointF& Points)
{
    TBox box{1e300, 1e300, -1e300, -1e300};
    for (const GPointF& p : Points) {
        box.MinX = std::min(box.MinX, p.X);
        box.MinY = std::min(box.MinY, p.Y);
        box.MaxX = std::max(box.MaxX, p.X);
        box.MaxY = std::max(box.MaxY, p.Y);
    }
    return box;
}

TEST(WallSegLineList, ArmsMeetingAtANodeUniteIntoOneClosedOutline)
{
    struct TArm {
        GPointF Start, End;
        double Thickness, Length;
    };
    struct Case {
        const char* Name;
        std::vector<TArm> Arms;
        std::size_t Points;
        TBox Box;
    };
    const Case cases[] = {
        // A free wall end: the arm alone, not past the end.
        {"end", {{{0, 0}, {5000, 0}, 200, 1000}}, 4, {0, -100, 1000, 100}},
        // An L corner closes round the outer corner.
        {"L", {{{0, 0}, {5000, 0}, 200, 500}, {{0, 0}, {0, 5000}, 200, 500}}, 6, {-100, -100, 500, 500}},
        // A through wall's two arms of 500 and the stem's one of 1000.
        {"T",
         {{{0, 0}, {-5000, 0}, 200, 500}, {{0, 0}, {5000, 0}, 200, 500}, {{0, 0}, {0, 5000}, 200, 1000}},
         8,
         {-500, -100, 500, 1000}},
    };
    for (const Case& c : cases) {
        TCaWallSegLineList list;
        for (const TArm& arm : c.Arms)
            list.AddSegLine(arm.Start, arm.End, arm.Thickness, arm.Length);
        const TArrayGPointF& outline = list.GetOutline();
        EXPECT_EQ(outline.size(), c.Points) << c.Name;
        const TBox box = BoxOf(outline);
        EXPECT_NEAR(box.MinX, c.Box.MinX, 1) << c.Name;
        EXPECT_NEAR(box.MinY, c.Box.MinY, 1) << c.Name;
        EXPECT_NEAR(box.MaxX, c.Box.MaxX, 1) << c.Name;
        EXPECT_NEAR(box.MaxY, c.Box.MaxY, 1) << c.Name;
    }
}

TEST(WallSegLineList, AnArmFromNearlyTheSameStartAndDirectionReplacesTheEarlierOne)
{
    TCaWallSegLineList list;
    list.AddSegLine({0, 0}, {5000, 0}, 200, 1000);
    // 9 from the start on each axis, 4 degrees off (directions turn clockwise
    // in the sheet's own orientation): the same stub.
    list.AddSegLine({9, 9}, {9 + 5000, 9 - 349.6}, 300, 800);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetLine(0).Thickness, 300);
    EXPECT_EQ(list.GetLine(0).Length, 800);
    // 11 away on X is another stub.
    list.AddSegLine({20, 9}, {5000, 9}, 200, 1000);
    EXPECT_EQ(list.GetCount(), 2);
    // 359 degrees and 1 degree do not wrap round into one direction.
    TCaWallSegLineList wrap;
    wrap.AddSegLine({0, 0}, {5000, -87.3}, 200, 1000);
    wrap.AddSegLine({0, 0}, {5000, 87.3}, 200, 1000);
    EXPECT_EQ(wrap.GetCount(), 2);
    // 10 degrees off is another arm.
    list.AddSegLine({0, 0}, {5000, 881.6}, 200, 1000);
    EXPECT_EQ(list.GetCount(), 3);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.GetOutline().empty());
}

// A replacing arm that does not merge is taken out again, and the arm it
// replaced comes back in its place.
TEST(WallSegLineList, TakingOutAReplacingArmBringsBackTheReplacedOne)
{
    TCaWallSegLineList list;
    list.AddSegLine({0, 0}, {5000, 0}, 200, 1000);
    list.AddSegLine({0, 0}, {0, 5000}, 200, 500);
    const TArrayGPointF before = list.GetOutline();
    ASSERT_EQ(before.size(), 6u);
    list.AddSegLine({5, 5}, {5000, 5}, 0, 0);
    ASSERT_EQ(list.GetCount(), 2);
    list.RemoveLast();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetLine(0).Length, 1000);
    EXPECT_EQ(list.GetLine(0).Thickness, 200);
    EXPECT_EQ(list.GetOutline(), before);
    // An arm that replaced nothing just goes.
    list.AddSegLine({3000, 3000}, {5000, 3000}, 200, 100);
    list.RemoveLast();
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetOutline(), before);
}

TEST(WallSegLineList, TheStubOutlineAndItsLoops)
{
    TCaWallSegLine stub({0, 0}, {10, 0}, 200, 500);
    stub.ApplyLength();
    EXPECT_EQ(stub.End, (GPointF{500, 0}));
    EXPECT_EQ(stub.GetOutline(), (TArrayGPointF{{0, 100}, {0, -100}, {500, -100}, {500, 100}}));
    EXPECT_EQ(stub.GetSideA(), (TArrayGPointF{{0, 100}, {500, 100}}));
    EXPECT_EQ(stub.GetSideB(), (TArrayGPointF{{0, -100}, {500, -100}}));
    stub.BuildPolygon();
    EXPECT_EQ(stub.GetPolygon().GetMidLoop().Count(), 2);
    EXPECT_EQ(stub.GetPolygon().GetSideLoop1()[0].Y, -100);
    // A stub of length 0 collapses onto a segment across its start.
    TCaWallSegLine point({3, 4}, {3, 4}, 200, 0);
    point.ApplyLength();
    EXPECT_EQ(point.GetOutline(), (TArrayGPointF{{3, -96}, {3, 104}, {3, 104}, {3, -96}}));
    TCaWallSegLineList empty;
    EXPECT_FALSE(empty.UnionOutlines());
    EXPECT_TRUE(empty.GetOutline().empty());
}

TEST(WallSegLineList, ArmsThatDoNotMeetGiveNoOutline)
{
    TCaWallSegLineList list;
    list.AddSegLine({0, 0}, {5000, 0}, 200, 1000);
    list.AddSegLine({0, 3000}, {5000, 3000}, 200, 1000);
    EXPECT_TRUE(list.GetOutline().empty());
}

} // namespace
