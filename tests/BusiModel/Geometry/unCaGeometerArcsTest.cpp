/*
 * Checks the functions on circles and on arcs given by three points: start, a middle point and
 * end. The three points fix the circle, and the middle one tells which part between the ends is
 * meant. Most arc tests share one half circle, so a point or crossing at negative Y lies on its
 * circle but not on the arc. Collinear or coinciding points define no circle, and the functions
 * then report failure. Intersections are appended to the caller's list, so a test clears it before
 * reuse.
 */
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/GeometerTestSupport.h"

#include <cmath>

namespace {
// The upper half of the circle of radius 5 about the origin.
const GPointF kStart{5, 0};
// This point selects the upper half; (0, -5) with the same ends would give the lower half of the
// same circle.
const GPointF kMiddle{0, 5};
const GPointF kEnd{-5, 0};

// Points are compared in order, so the order of intersections is checked too. The size check must
// come first, or the loop could read past the end of Expected. A failed ASSERT leaves only this
// helper, and the calling test goes on.
void ExpectPoints(const TArrayGPointF& Got, const TArrayGPointF& Expected)
{
    ASSERT_EQ(Got.size(), Expected.size());
    for (std::size_t i = 0; i < Got.size(); ++i)
        EXPECT_TRUE(PointNear(Got[i], Expected[i], 1e-9)) << i;
}
} // namespace

TEST(GeometerCircles, Circumcenter)
{
    double x = 0;
    double y = 0;
    // The triangle has a right angle at the origin, so its centre is the middle of the side from
    // (2, 0) to (0, 2).
    ASSERT_TRUE(GetCircumcenter(0, 0, 2, 0, 0, 2, x, y));
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    ASSERT_TRUE(GetCircumcenter(10, 0, 0, 10, -10, 0, x, y));
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // These values show that a failed call leaves the outputs alone; 7 is still there at the end.
    x = y = 7;
    EXPECT_FALSE(GetCircumcenter(0, 0, 1, 1, 2, 2, x, y));
    EXPECT_FALSE(GetCircumcenter(0, 0, 1, 0, 2, 1e-7, x, y)); // collinear within 1e-6
    EXPECT_FALSE(GetCircumcenter(0, 0, 0, 0, 2, 1, x, y));
    EXPECT_EQ(x, 7);
}

TEST(GeometerCircles, LineCircleIntersections)
{
    const GPointF o{0, 0};
    const struct {
        const char* FName;
        GPointF FP1, FP2, FCentre;
        bool FMet;
        TArrayGPointF FPoints;
    } cases[] = {
        {"horizontal", {-10, 3}, {10, 3}, o, true, {{4, 3}, {-4, 3}}},
        {"horizontal tangent", {-10, 5}, {10, 5}, o, true, {{0, 5}}},
        {"horizontal miss", {-10, 6}, {10, 6}, o, false, {}},
        {"vertical", {3, -10}, {3, 10}, o, true, {{3, 4}, {3, -4}}},
        {"vertical tangent", {-5, -10}, {-5, 10}, o, true, {{-5, 0}}},
        {"slanted", {-10, -10}, {10, 10}, o, true, {{std::sqrt(12.5), std::sqrt(12.5)}, {-std::sqrt(12.5), -std::sqrt(12.5)}}},
        {"slanted miss", {0, 10}, {10, 20}, o, false, {}},
        {"offset centre", {0, 203}, {1, 203}, {100, 200}, true, {{104, 203}, {96, 203}}},
        {"points coincide", {1, 1}, {1, 1}, o, false, {}},
    };
    // The line is unbounded: in the offset row both given points are far from the circle, yet it
    // is met at 100 ± 4. A tangent gives one point, not the same one twice. Of two points, the one
    // with the larger X comes first, or the larger Y on a vertical line.
    for (const auto& c : cases) {
        TArrayGPointF list{{99, 99}};
        ASSERT_EQ(GetLineCircleIntersections(c.FP1, c.FP2, c.FCentre, 5, &list), c.FMet) << c.FName;
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), (GPointF{99, 99})) << c.FName; // appended, never removed
        ExpectPoints(TArrayGPointF(list.begin() + 1, list.end()), c.FPoints);
        // A null list is allowed when only the yes or no answer is wanted.
        EXPECT_EQ(GetLineCircleIntersections(c.FP1, c.FP2, c.FCentre, 5, nullptr), c.FMet) << c.FName;
    }
}

TEST(GeometerArcs, PointOnArcIsOnTheSideOfM)
{
    // Both ends belong to the arc. (3, -4) has the right distance from the centre but lies on the
    // other side of the chord.
    const struct {
        GPointF FQ;
        bool FOn;
    } cases[] = {
        {{0, 5}, true}, {{3, 4}, true}, {{-4, 3}, true}, {{5, 0}, true},  {{-5, 0}, true},
        {{3, -4}, false}, {{0, -5}, false}, {{0, 0}, false}, {{0, 6}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointOnArc(c.FQ, kStart, kMiddle, kEnd), c.FOn) << c.FQ;
    // With start and middle equal there is no arc, so even its own start point is refused.
    EXPECT_FALSE(IsPointOnArc({5, 0}, kStart, kStart, kEnd));
    // Coincidence with a defining point is decided before the centre is sought.
    EXPECT_TRUE(IsPointOnArc({0, 0}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(IsPointOnArc({3, 3}, {0, 0}, {1, 1}, {2, 2}));
}

TEST(GeometerArcs, LineMeetsTheWholeCircleSegmentOnlyTheArc)
{
    TArrayGPointF list;
    // Both crossings are on the lower half, outside the arc, but the line version works with the
    // full circle.
    ASSERT_TRUE(GetLineArcIntersections({-10, -3}, {10, -3}, kStart, kMiddle, kEnd, &list));
    ExpectPoints(list, {{4, -3}, {-4, -3}});
    EXPECT_FALSE(GetLineArcIntersections({-10, -3}, {10, -3}, kStart, kStart, kEnd, &list));
    EXPECT_FALSE(GetLineArcIntersections({-10, -3}, {10, -3}, {0, 0}, {1, 1}, {2, 2}, &list));

    list.clear();
    EXPECT_FALSE(GetSegmentArcIntersections({-10, -3}, {10, -3}, kStart, kMiddle, kEnd, list));
    EXPECT_TRUE(list.empty());
    ASSERT_TRUE(GetSegmentArcIntersections({-10, 3}, {10, 3}, kStart, kMiddle, kEnd, list));
    ExpectPoints(list, {{4, 3}, {-4, 3}});
    list.clear();
    // The segment begins at x = 0, so the crossing at x = -4 is dropped. The next segment stops at
    // x = 3, short of the crossing at 4, and finds nothing.
    ASSERT_TRUE(GetSegmentArcIntersections({0, 3}, {10, 3}, kStart, kMiddle, kEnd, list));
    ExpectPoints(list, {{4, 3}});
    list.clear();
    EXPECT_FALSE(GetSegmentArcIntersections({0, 3}, {3, 3}, kStart, kMiddle, kEnd, list));
    EXPECT_TRUE(list.empty());
}

TEST(GeometerCircles, CirclesRelation)
{
    const struct {
        GPointF FC2;
        double FR2;
        int FExpected;
    } cases[] = {
        {{5, 0}, 1, 0},   // apart
        {{2, 0}, 1, 1},   // touching from outside
        {{1, 0}, 1, 2},   // crossing
        {{1, 0}, 2, 3},   // touching from inside
        {{0, 0}, 2, 4},   // concentric
        {{0.5, 0}, 3, 4}, // inside without contact
        {{0, 0}, 1, 5},   // the same circle
    };
    // The code comes from comparing the centre distance with the sum and the difference of the
    // radii. For radii 1 and 2 at distance 1 the difference is also 1, hence 3; for radii 1 and 3
    // at distance 0.5 the difference is 2, hence 4.
    for (const auto& c : cases)
        EXPECT_EQ(GetCirclesRelation({0, 0}, c.FC2, 1, c.FR2), c.FExpected) << c.FC2 << ' ' << c.FR2;
    // The gap of 0.05 counts as touching under a tolerance of 0.1.
    EXPECT_EQ(GetCirclesRelation({0, 0}, {2.05, 0}, 1, 1, 0.1), 1);
}

TEST(GeometerArcs, ArcsRelation)
{
    // Only the circles behind the arcs are compared: these arcs share just the point (5, 0) but
    // lie on one circle, hence 5.
    EXPECT_EQ(GetArcsRelation(kStart, kMiddle, kEnd, {0, -5}, {3, -4}, {5, 0}), 5);
    // The second circle has centre (5, 0) and radius 5. A distance of 5 lies between 0 and 10, so
    // the circles cross.
    EXPECT_EQ(GetArcsRelation(kStart, kMiddle, kEnd, {10, 0}, {5, 5}, {0, 0}), 2);
    EXPECT_EQ(GetArcsRelation(kStart, kMiddle, kEnd, {15, 0}, {10, 5}, {5, 0}), 1);
    // An arc that defines no circle gives 0, the same code as circles apart, so callers who need
    // the difference must check the points first.
    EXPECT_EQ(GetArcsRelation(kStart, kStart, kEnd, {10, 0}, {5, 5}, {0, 0}), 0);
    EXPECT_EQ(GetArcsRelation(kStart, kMiddle, kEnd, {0, 0}, {1, 1}, {2, 2}), 0);
}
