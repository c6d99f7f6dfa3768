// The ring-girder rules over one wall, and the centre line of a wall body.
#include "BusiModel/Commands/Generation/kvldRingGirderPlan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kvld::TRingGirderKind;

// One call of the girder callback. The comparison of offsets is exact, which holds because the
// expected values are whole numbers that a double stores without rounding.
struct TMade {
    TRingGirderKind Kind;
    double Offset;
    friend bool operator==(const TMade&, const TMade&) = default;
};

std::ostream& operator<<(std::ostream& Out, const TMade& Made)
{
    return Out << "{" << Made.Kind << ", " << Made.Offset << "}";
}

TEST(RingGirderPlan, TheRulesGiveTopMiddleAndMidHeightGirdersAtTheirOffsets)
{
    struct TCase {
        const char* What;
        kvld::TRingGirderWall Wall;
        kvld::TRingGirderRules Rules;
        std::vector<TMade> Expected;
        int Top, Middle;
    };
    using kvld::rgkMidHeight, kvld::rgkMiddle, kvld::rgkTop;
    const kvld::TRingGirderRules defaults;
    // Only the slender rule differs from the defaults, so the added mid-height girder can come
    // from nothing else.
    kvld::TRingGirderRules slender;
    slender.SlenderOn = true;
    // The heights 2 and 4 stay set while the three flags are off, so it is the flags that stop the
    // girders.
    kvld::TRingGirderRules none{false, 2, false, 4, false};
    // The 9 m wall shows the steps: the first middle girder sits at 4000 and is 240 high, which
    // leaves 9000 - 4240 = 4760. That is more than one spacing, so another goes at 4240 + 4760 / 2
    // = 6620. A rest of 3760 is less than 4000 and takes none. A mid-height girder is counted
    // under Middle, hence 3 in the slender case.
    const TCase cases[] = {
        {"3 m wall: top only", {3000, 0, 5, 3.0}, defaults, {{rgkTop, 0}}, 1, 0},
        {"9 m wall: at one spacing, then half the rest", {9000, 0, 5, 9.0}, defaults,
         {{rgkTop, 0}, {rgkMiddle, 4000}, {rgkMiddle, 6620}}, 1, 2},
        {"a window at 2100 is taken uncapped", {3000, 0, 5, 3.0, true, 0, 2100}, defaults,
         {{rgkTop, 0}, {rgkMiddle, 2100}}, 1, 1},
        {"the door top wins over a higher window", {3000, 0, 5, 3.0, true, 2400, 2700}, defaults,
         {{rgkTop, 0}, {rgkMiddle, 2400}}, 1, 1},
        {"an opening above one spacing is capped; the rest 3760 takes no more", {9000, 1000, 5, 8.0, true, 0, 6000},
         defaults, {{rgkTop, 0}, {rgkMiddle, 4000}}, 1, 1},
        {"the slender rule adds a mid-height girder", {12000, 0, 5, 12.0}, slender,
         {{rgkTop, 0}, {rgkMiddle, 4000}, {rgkMiddle, 4240 + 7760 / 2.0}, {rgkMidHeight, 0}}, 1, 3},
        {"a wall no taller than the top height", {2000, 0, 5, 2.0}, defaults, {}, 0, 0},
        {"no rule on", {9000, 0, 5, 9.0}, none, {}, 0, 0},
    };
    for (const TCase& c : cases) {
        std::vector<TMade> made;
        // The value returned is the height of the girder made, and the planner starts the rest of
        // the wall above it.
        const kvld::TRingGirderCounts counts = kvld::PlanRingGirders(c.Wall, c.Rules, [&made](auto Kind, double Offset) {
            made.push_back({Kind, Offset});
            return 240.0;
        });
        // Comparing the vectors also fixes the order of the calls: top, middle, then mid-height.
        EXPECT_EQ(made, c.Expected) << c.What;
        EXPECT_EQ(counts.Top, c.Top) << c.What;
        EXPECT_EQ(counts.Middle, c.Middle) << c.What;
    }
}

TEST(RingGirderPlan, ARefusedGirderStillCountsAndAddsNoHeight)
{
    std::vector<double> offsets;
    const auto counts = kvld::PlanRingGirders({9000, 0, 5, 9.0}, {}, [&offsets](auto, double Offset) {
        offsets.push_back(Offset);
        return 0.0;
    });
    // With a height of 0 the rest is 9000 - 4000 = 5000, so the second middle girder goes at 4000
    // + 2500 = 6500 and not at 6620.
    EXPECT_EQ(offsets, (std::vector<double>{0, 4000, 6500}));
    EXPECT_EQ(counts.Middle, 2);
}

TEST(RingGirderPlan, TheCentreLineFollowsTheBodyAndMeetsAtBends)
{
    // A body 240 wide drawn along its first side: it lies 120 to the left of
    // the drawn line.
    const auto corners = [](const GPointF& A, const GPointF& B) {
        const double dx = B.X - A.X, dy = B.Y - A.Y, len = std::hypot(dx, dy);
        // The left normal scaled to the full width. For a segment along +X it is (0, 240), so the
        // body spans Y 0 to 240 and its centre is at 120. A and B must differ, since the length
        // divides.
        const GPointF n{-dy / len * 240, dx / len * 240};
        return std::vector<GPointF>{{A.X + n.X, A.Y + n.Y}, A, B, {B.X + n.X, B.Y + n.Y}};
    };
    const std::vector<GPointF> straight{{0, 0}, {6000, 0}};
    EXPECT_EQ(kvld::BodyCentreLine(straight, corners), (std::vector<GPointF>{{0, 120}, {6000, 120}}));
    const std::vector<GPointF> bend{{0, 0}, {6000, 0}, {6000, 4000}};
    // The second segment runs up, so its body lies at X 5760 to 6000 with the centre at 5880. The
    // two centre lines cross at (5880, 120), which replaces the bend.
    EXPECT_EQ(kvld::BodyCentreLine(bend, corners), (std::vector<GPointF>{{0, 120}, {5880, 120}, {5880, 4000}}));
    const std::vector<GPointF> collinear{{0, 0}, {3000, 0}, {6000, 0}};
    EXPECT_EQ(kvld::BodyCentreLine(collinear, corners), (std::vector<GPointF>{{0, 120}, {3000, 120}, {6000, 120}}))
        << "parallel segments: the first centre line's end";
    // A single point has no segment, so there is no body to take a centre from.
    EXPECT_TRUE(kvld::BodyCentreLine(std::vector<GPointF>{{0, 0}}, corners).empty());
}

} // namespace
