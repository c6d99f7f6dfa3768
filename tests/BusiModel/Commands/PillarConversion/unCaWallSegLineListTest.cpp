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
    struct Case {
        const char* Name;
        std::vector<TCaWallSegLine> Arms;
        std::size_t Points;
        TBox Box;
    };
    const Case cases[] = {
        // A free wall end: the arm alone, not past the end.
        {"end", {{{0, 0}, {5000, 0}, 200, 1000}}, 4, {0, -100, 1000, 100}},
        // An L corner closes round the outer corner.
        {"L", {{{0, 0}, {5000, 0}, 200, 1000}, {{0, 0}, {0, 5000}, 200, 1000}}, 6, {-100, -100, 1000, 1000}},
        // A through wall's two arms of 500 and the stem's one of 1000.
        {"T",
         {{{0, 0}, {-5000, 0}, 200, 500}, {{0, 0}, {5000, 0}, 200, 500}, {{0, 0}, {0, 5000}, 200, 1000}},
         8,
         {-500, -100, 500, 1000}},
    };
    for (const Case& c : cases) {
        TCaWallSegLineList list;
        for (const TCaWallSegLine& arm : c.Arms)
            list.AddSegLine(arm.Start, arm.End, arm.Width, arm.Length);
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
    list.AddSegLine({5, 5}, {5000, 300}, 300, 800);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetLine(0).Width, 300);
    EXPECT_EQ(list.GetLine(0).Length, 800);
    // 10 degrees off is another arm.
    list.AddSegLine({0, 0}, {5000, 881.6}, 200, 1000);
    EXPECT_EQ(list.GetCount(), 2);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.GetOutline().empty());
}

TEST(WallSegLineList, ArmsThatDoNotMeetGiveNoOutline)
{
    TCaWallSegLineList list;
    list.AddSegLine({0, 0}, {5000, 0}, 200, 1000);
    list.AddSegLine({0, 3000}, {5000, 3000}, 200, 1000);
    EXPECT_TRUE(list.GetOutline().empty());
}

} // namespace
