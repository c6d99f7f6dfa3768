// The candidate points of construct pillars on walls given as plain facts.
#include "BusiModel/Commands/Generation/unCaWallIntersectPoint.h"

#include <gtest/gtest.h>

#include <limits>

#include <numbers>
#include <vector>

namespace {

using kvld::TWallFacts;

constexpr double kPi = std::numbers::pi;

// A wall 240 thick along its centre line from First to Last (axis-parallel).
TWallFacts StraightWall(GPointF First, GPointF Last, double Thickness = 240)
{
    TWallFacts wall;
    wall.First = First;
    wall.Last = Last;
    wall.Thickness = Thickness;
    const double h = Thickness / 2;
    // The outline widens by half the thickness across the wall only and stops exactly at its ends.
    // A wall from (0, 0) to (6000, 0) gives a rectangle from (0, -120) to (6000, 120). A sloping
    // wall would be treated as vertical, hence the restriction to axis-parallel ones.
    const bool horizontal = First.Y == Last.Y;
    const double x0 = std::min(First.X, Last.X) - (horizontal ? 0 : h);
    const double x1 = std::max(First.X, Last.X) + (horizontal ? 0 : h);
    const double y0 = std::min(First.Y, Last.Y) - (horizontal ? h : 0);
    const double y1 = std::max(First.Y, Last.Y) + (horizontal ? h : 0);
    wall.Polygons = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
    wall.FirstFloorPolygons = wall.Polygons;
    // The wall is drawn on its centre line, so the centre points are the end points themselves.
    wall.MidFirst = First;
    wall.MidLast = Last;
    return wall;
}

// Reduces a wall to what its neighbour needs to know about it. The wall must have at least one
// polygon, because front() on an empty list is undefined; StraightWall gives exactly one.
kvld::TLinkedWallFacts Linked(const TWallFacts& Wall)
{
    return {Wall.First, Wall.Last, Wall.Thickness, Wall.Polygons.front()};
}

// The candidate functions ask this whether a place is still free; true allows a pillar there.
bool AlwaysFree(const GPointF&) { return true; }

// Keeps the order of the list, so the expected values also check the order in which points were
// added.
std::vector<double> Xs(const TCaWallIntersectPointList& List)
{
    std::vector<double> xs;
    for (const TCaWallIntersectPoint& point : List.GetPoints())
        xs.push_back(point.X);
    return xs;
}

// Opposite directions of a wall give the same angle, as (1, 1) and (-1, -1) both give a quarter of
// pi. The two vertical directions are the exception and keep their signs. A slight slope counts as
// level: (5, 0.1) would be about 0.02 and must come out as 0.
TEST(WallIntersectPoint, DirectionAnglesLieInTheHalfTurnFromMinusAQuarter)
{
    struct Case {
        double DX, DY, Angle;
    };
    for (const Case& c : {Case{1, 0, 0}, Case{-1, 0, 0}, Case{1, 1, kPi / 4}, Case{-1, -1, kPi / 4},
                          Case{1, -1, -kPi / 4}, Case{0, 1, kPi / 2}, Case{0, -1, -kPi / 2}, Case{5, 0.1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.DX << ", " << c.DY);
        EXPECT_NEAR(kvld::WallDirectionAngle(c.DX, c.DY), c.Angle, 1e-12);
    }
}

TEST(WallIntersectPoint, SpacingFillsTheGapsBetweenTheWallEnds)
{
    struct Case {
        double Length;
        std::vector<double> Xs;
    };
    // At a spacing of 3500 a wall of 8000 gets a point at 3500, and the remaining 4500 gets its
    // middle, 5750. Lengths of 5000 and 3500 get only their middle, and 3000 is shorter than the
    // spacing and gets nothing.
    for (const Case& c : {Case{8000, {3500, 5750}}, Case{5000, {2500}}, Case{3500, {1750}}, Case{3000, {}}}) {
        SCOPED_TRACE(c.Length);
        const TWallFacts wall = StraightWall({0, 0}, {c.Length, 0});
        TCaWallIntersectPointList list;
        kvld::AddSpacingCandidates(list, wall, 3500, 200, AlwaysFree);
        EXPECT_EQ(Xs(list), c.Xs);
        for (const TCaWallIntersectPoint& point : list.GetPoints()) {
            EXPECT_EQ(point.Kind, 4);
            EXPECT_EQ(point.HostThickness, 240);
        }
    }
}

TEST(WallIntersectPoint, ASpacingOfZeroOrBelowAddsNoSpacingPoints)
{
    // A step of zero or less would never reach the far end of the wall. NaN is listed separately
    // because every ordered comparison with it is false, so a plain test for "zero or below" lets
    // it through.
    for (const double spacing : {0.0, -3500.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(spacing);
        TCaWallIntersectPointList list;
        kvld::AddSpacingCandidates(list, StraightWall({0, 0}, {8000, 0}), spacing, 200, AlwaysFree);
        EXPECT_EQ(Xs(list), std::vector<double>{});
    }
}

TEST(WallIntersectPoint, HandPlacedPillarsAnchorTheSpacingAndPointsMergedIntoAnchorsGo)
{
    TWallFacts wall = StraightWall({0, 0}, {8000, 0});
    // The true at the end marks the pillar as placed by hand. It splits the wall into gaps of 3650
    // and 4350, each at least the spacing but less than twice it.
    wall.Hosted.push_back({{3650, 0}, {0, 0}, {8000, 0}, "构造柱", 0, true});
    TCaWallIntersectPointList list;
    kvld::AddSpacingCandidates(list, wall, 3500, 200, AlwaysFree);
    // Anchors 0, 3650, 8000: each gap gets its midpoint.
    EXPECT_EQ(Xs(list), (std::vector<double>{1825, 5825}));

    // The midpoint of a short wall lies within the size of its end anchor.
    TCaWallIntersectPointList merged;
    // The middle at 150 is only 150 from both ends, less than the size of 200. It merges into an
    // anchor, and anchors are not returned as candidates.
    kvld::AddSpacingCandidates(merged, StraightWall({0, 0}, {300, 0}), 300, 200, AlwaysFree);
    EXPECT_EQ(merged.GetCount(), 0);
}

TEST(WallIntersectPoint, FreeEndsGetPillarsHalfTheSizeInsideUnlessJoinedAcross)
{
    const TWallFacts alone = StraightWall({0, 0}, {6000, 0});
    TCaWallIntersectPointList ends;
    kvld::AddFreeEndCandidates(ends, alone, 200, AlwaysFree);
    // Half the size of 200 is 100, so the pillars stand with their outer faces flush with the
    // wall's ends.
    EXPECT_EQ(Xs(ends), (std::vector<double>{100, 5900}));
    EXPECT_EQ(ends.GetPoints().front().Kind, 2);

    // A collinear continuation does not join an end.
    TWallFacts continued = alone;
    // The neighbour touches the end at 6000 but runs on in the same direction, so both ends still
    // count as free.
    continued.Linked.push_back(Linked(StraightWall({6000, 0}, {9000, 0})));
    TCaWallIntersectPointList continuedEnds;
    kvld::AddFreeEndCandidates(continuedEnds, continued, 200, AlwaysFree);
    EXPECT_EQ(Xs(continuedEnds), (std::vector<double>{100, 5900}));

    // A wall across the last end joins it.
    TWallFacts corner = alone;
    // Here the neighbour starts at the same point but runs at a right angle, so only the end at
    // the origin stays free.
    corner.Linked.push_back(Linked(StraightWall({6000, 0}, {6000, 4000})));
    TCaWallIntersectPointList cornerEnds;
    kvld::AddFreeEndCandidates(cornerEnds, corner, 200, AlwaysFree);
    EXPECT_EQ(Xs(cornerEnds), (std::vector<double>{100}));

    // An end occupied by a pillar gets none.
    TCaWallIntersectPointList occupied;
    // Places up to X 3000 are reported as taken, which rules out the first end and leaves the
    // second.
    kvld::AddFreeEndCandidates(occupied, alone, 200, [](const GPointF& P) { return P.X > 3000; });
    EXPECT_EQ(Xs(occupied), (std::vector<double>{5900}));
}

TEST(WallIntersectPoint, OnlyWideOpeningsGetPillarsAtBothSides)
{
    TWallFacts wall = StraightWall({0, 0}, {9000, 0});
    wall.Hosted.push_back({{2000, 0}, {0, 0}, {9000, 0}, "门", 900, false});
    // The width of 1500 exceeds the limit of 1200, while the door's 900 does not. The pillars
    // stand outside the opening, 850 from its centre at 6000.
    wall.Hosted.push_back({{6000, 0}, {0, 0}, {9000, 0}, "窗", 1500, false});
    TCaWallIntersectPointList list;
    kvld::AddOpeningCandidates(list, wall, 1200, 200, AlwaysFree);
    // 750 + 100 from the window's centre, towards each host vertex.
    EXPECT_EQ(Xs(list), (std::vector<double>{5150, 6850}));
    EXPECT_EQ(list.GetPoints().front().Kind, 3);
}

TEST(WallIntersectPoint, CandidatesMergeWithinTheSizeAndStayOutOfOpeningsAndHandPlacedPillars)
{
    TWallFacts wall = StraightWall({0, 0}, {9000, 0});
    wall.Hosted.push_back({{2000, 0}, {0, 0}, {9000, 0}, "窗", 1000, false});
    wall.Hosted.push_back({{7000, 0}, {0, 0}, {9000, 0}, "构造柱", 300, true});
    TCaWallIntersectPointList list;
    TCaWallIntersectPoint spaced;
    spaced.X = 4000;
    spaced.Kind = 4;
    // The merge keeps the position of the point that came first and takes the kind of the second:
    // 4150 is 150 from 4000, within the size of 200, so one point remains at 4000 with its kind
    // changed from 4 to 1.
    kvld::AddPointUnique(list, wall, spaced, 200);
    TCaWallIntersectPoint crossing = spaced;
    crossing.X = 4150;
    crossing.Kind = 1;
    kvld::AddPointUnique(list, wall, crossing, 200);
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetPoints().front().X, 4000);
    EXPECT_EQ(list.GetPoints().front().Kind, 1);

    // The window covers 1500 to 2500 and the pillar 6850 to 7150, so all three values lie exactly
    // on an edge and the edges count as occupied. None is within 200 of the point at 4000, so the
    // unchanged count comes from the refusal and not from merging.
    for (double x : {2500.0, 1500.0, 7150.0}) {
        TCaWallIntersectPoint inside = spaced;
        inside.X = x;
        kvld::AddPointUnique(list, wall, inside, 200);
    }
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(WallIntersectPoint, AJointOfTwoWallsGivesOnePillarKeptByTheEarlierWall)
{
    TWallFacts first = StraightWall({0, 0}, {6000, 0});
    TWallFacts second = StraightWall({6000, 0}, {6000, 4000});
    first.Linked.push_back(Linked(second));
    second.Linked.push_back(Linked(first));
    // With these flags only the joints of walls give candidates, so each list can hold nothing but
    // the shared corner.
    const kvld::TConstructPillarRules rules{true, false, 1200, false, false, 3500, 200};
    std::vector<TCaWallIntersectPointList> lists(2);
    // Each wall is collected without knowledge of the other's list, and so the joint at (6000, 0)
    // appears in both.
    kvld::CollectWallCandidates(lists[0], first, rules, AlwaysFree);
    kvld::CollectWallCandidates(lists[1], second, rules, AlwaysFree);
    ASSERT_EQ(lists[0].GetCount(), 1);
    ASSERT_EQ(lists[1].GetCount(), 1);
    EXPECT_EQ(lists[0].GetPoints().front().X, 6000);
    EXPECT_EQ(lists[0].GetPoints().front().Kind, 1);
    EXPECT_EQ(lists[0].GetPoints().front().CrossThickness, 240);
    // Duplicates across walls are dropped only after all lists are filled. The order of the lists
    // decides which wall keeps the pillar.
    kvld::DropSharedCandidates(lists, 200);
    EXPECT_EQ(lists[0].GetCount(), 1);
    EXPECT_EQ(lists[1].GetCount(), 0);
}

TEST(WallIntersectPoint, AllRulesTogetherOnAFreeWall)
{
    const TWallFacts wall = StraightWall({0, 0}, {8000, 0});
    TCaWallIntersectPointList list;
    // The default rules add the end pillars first, and these then serve as anchors for the
    // spacing. The first step therefore leads from 100 to 3600, where a wall without end pillars
    // has its point at 3500.
    kvld::CollectWallCandidates(list, wall, {}, AlwaysFree);
    // Ends at 100 and 7900, then spacing from 100 to 7900: 3600 and the middle 5750.
    EXPECT_EQ(Xs(list), (std::vector<double>{100, 7900, 3600, 5750}));
}

} // namespace
