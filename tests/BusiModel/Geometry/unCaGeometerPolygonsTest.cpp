/*
 * Runs the polygon functions on small shapes whose answers can be worked out by hand. Point
 * location goes through ExpectLocations, which hands its cases to Locate and compares a result
 * code; the remaining tests call the functions directly, several from a table of named cases. Most
 * of them start from kSquare, and a clockwise copy of the same corners shows where winding
 * matters. Boundary contact gets as much attention as clear hits and misses, because the functions
 * differ in how they treat it.
 */
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/GeometerTestSupport.h"

#include <cmath>
#include <numbers>

namespace {
// The corners run counterclockwise. The area and orientation tests rely on that order: it gives
// +100, and the same corners the other way round give -100.
const TArrayGPointF kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// The result is a code, not a truth value: 0 means inside, 2 outside and -1 on the boundary.
// Treating it as a bool would turn an inside point into false.
int Locate(const TArrayGPointF& Poly, GPointF Pt)
{
    return PointInPolygon(Poly.data(), static_cast<int>(Poly.size()), Pt);
}

struct LocateCase {
    GPointF FPt;
    int FExpected;
};

void ExpectLocations(const TArrayGPointF& Poly, std::initializer_list<LocateCase> Cases)
{
    // The point is printed on failure because the cases carry no name.
    for (const auto& c : Cases)
        EXPECT_EQ(Locate(Poly, c.FPt), c.FExpected) << c.FPt;
}
} // namespace

TEST(PointInPolygon, SquareInsideOutsideAndBoundary)
{
    // The default tolerance has to absorb 1e-7, so (5, 1e-7) is on the bottom edge, but not 0.01,
    // so (0.01, 9.99) stays inside.
    ExpectLocations(kSquare, {
                                {{5, 5}, 0},
                                {{0.01, 9.99}, 0},
                                {{15, 5}, 2},
                                {{-5, 5}, 2},
                                {{5, 15}, 2},
                                {{5, -5}, 2},
                                {{0, 0}, -1},
                                {{10, 10}, -1},
                                {{5, 0}, -1},
                                {{10, 5}, -1},
                                {{5, 10}, -1},
                                {{0, 5}, -1},
                                {{5, 1e-7}, -1},
                                {{15, 0}, 2}, // level with an edge, beyond its ends
                                {{-5, 10}, 2},
                            });
    // With a count of 0 there is no polygon, so even the centre of the square is outside.
    EXPECT_EQ(PointInPolygon(kSquare.data(), 0, {5, 5}), 2);
    // The boundary wins over the inside: the point lies 0.5 above the bottom edge, and a tolerance
    // of 1 makes it -1 instead of 0.
    EXPECT_EQ(PointInPolygon(kSquare.data(), 4, {5, 0.5}, 1), -1); // within the given tolerance
}

TEST(PointInPolygon, RayThroughVerticesCountsOnce)
{
    // Diamond: the ray from a point level with the side vertices passes through them.
    const TArrayGPointF diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    // By the per-edge rule checked below, an edge counts at its upper end but not at its lower
    // one. From (7, 5) leftwards the ray meets (0, 5), the upper end of one edge and the lower end
    // of the other: one crossing, inside. From (12, 5) it also meets (10, 5) once, which makes
    // two: outside.
    ExpectLocations(diamond, {{{7, 5}, 0}, {{3, 5}, 0}, {{12, 5}, 2}, {{-3, 5}, 2}, {{10, 5}, -1}});

    // A notch whose lowest vertex (5, 5) is a lower end of both its edges.
    const TArrayGPointF notch{{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    // From (8, 5) the notch tip adds nothing, as it is a lower end twice, and the left side adds
    // one: inside. From (12, 5) the right side adds another, so the count is even and the point
    // outside.
    ExpectLocations(notch, {{{8, 5}, 0}, {{2, 5}, 0}, {{5, 4}, 0}, {{5, 6}, 2}, {{5, 5}, -1}, {{12, 5}, 2}});

    // A step whose horizontal edge (10, 5)-(20, 5) lies on the ray.
    const TArrayGPointF step{{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 10}, {0, 10}};
    // From (25, 5) the edge up to (10, 5) counts at its upper end, the horizontal edge and the
    // edge starting at (20, 5) count nothing, and the left side counts one. The total of two means
    // outside.
    ExpectLocations(step, {{{25, 5}, 2}, {{5, 5}, 0}, {{15, 5}, -1}, {{15, 7}, 0}, {{15, 3}, 2}, {{-1, 5}, 2}});
}

TEST(PointInPolygon, CountRayCrossingPerEdge)
{
    // The ray runs towards smaller X, so an edge on the left is crossed and one on the right is
    // not. The direction in which the edge is given makes no difference.
    EXPECT_EQ(CountRayCrossing({5, 5}, {0, 0}, {0, 10}), 1);
    EXPECT_EQ(CountRayCrossing({5, 5}, {0, 10}, {0, 0}), 1);
    EXPECT_EQ(CountRayCrossing({5, 5}, {10, 0}, {10, 10}), 0); // to the right
    EXPECT_EQ(CountRayCrossing({5, 0}, {0, 0}, {0, 10}), 0);   // at the lower end
    EXPECT_EQ(CountRayCrossing({5, 10}, {0, 0}, {0, 10}), 1);  // at the upper end
    EXPECT_EQ(CountRayCrossing({5, 5}, {0, 5}, {3, 5}), 0);    // horizontal, to the left
    EXPECT_EQ(CountRayCrossing({2, 5}, {0, 5}, {3, 5}), -1);   // on a horizontal edge
    EXPECT_EQ(CountRayCrossing({0, 5}, {0, 0}, {0, 10}), -1);  // on the edge
    // The on-edge answer comes before the end rule: this is the lower end, which would otherwise
    // count 0.
    EXPECT_EQ(CountRayCrossing({0, 0}, {0, 0}, {3, 10}), -1);  // on an end
}

TEST(GeometerPolygons, AreaAndOrientation)
{
    // The area is signed by winding. Exact comparison is fine because these small whole numbers
    // are represented exactly.
    EXPECT_EQ(GetPolygonArea(kSquare.data(), 4), 100);
    const TArrayGPointF cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_EQ(GetPolygonArea(cw.data(), 4), -100);
    // Two corners enclose nothing. The zero area also makes the orientation check below false, so
    // false does not by itself mean clockwise.
    EXPECT_EQ(GetPolygonArea(kSquare.data(), 2), 0);
    EXPECT_TRUE(IsPolygonCounterClockwise(kSquare.data(), 4));
    EXPECT_FALSE(IsPolygonCounterClockwise(cw.data(), 4));
    EXPECT_FALSE(IsPolygonCounterClockwise(kSquare.data(), 2));
}

TEST(GeometerPolygons, PointInConvexPolygonCountsEdgesAsInside)
{
    EXPECT_TRUE(PointInConvexPolygon(kSquare.data(), 4, {5, 5}));
    EXPECT_TRUE(PointInConvexPolygon(kSquare.data(), 4, {10, 5}));
    EXPECT_TRUE(PointInConvexPolygon(kSquare.data(), 4, {0, 0}));
    EXPECT_FALSE(PointInConvexPolygon(kSquare.data(), 4, {11, 5}));
    EXPECT_FALSE(PointInConvexPolygon(kSquare.data(), 4, {5, -0.1}));
    const TArrayGPointF cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // The convex test accepts both windings, so callers need not reorder the corners first.
    EXPECT_TRUE(PointInConvexPolygon(cw.data(), 4, {5, 5}));
    EXPECT_FALSE(PointInConvexPolygon(cw.data(), 4, {-1, 5}));
}

TEST(GeometerPolygons, SegmentEntersOrTouches)
{
    // Entering takes an end strictly inside or a proper crossing of an edge; touching also accepts
    // contact with the boundary. The segment from (0, 5) to (10, 5) runs through the interior, yet
    // both ends lie on edges, so it only touches.
    const struct {
        const char* FName;
        GLineSeg FSeg;
        bool FEnter, FTouch;
    } cases[] = {
        {"one end inside", Seg(5, 5, 20, 5), true, true},
        {"passes through", Seg(-5, 5, 15, 5), true, true},
        {"along an edge", Seg(-5, 0, 15, 0), false, true},
        // Ends on the boundary and every edge met only at a vertex: no proper
        // crossing, so the diagonal does not count as entering.
        {"diagonal vertex to vertex", Seg(0, 0, 10, 10), false, true},
        {"touches a vertex from outside", Seg(10, 10, 20, 20), false, true},
        {"apart", Seg(20, 20, 30, 30), false, false},
        {"ends on two edges", Seg(0, 5, 10, 5), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSegmentEnterPolygon(c.FSeg, kSquare), c.FEnter) << c.FName;
        EXPECT_EQ(IsSegmentTouchPolygon(c.FSeg, kSquare), c.FTouch) << c.FName;
    }
    const TArrayGPointF one{{0, 0}};
    // A single point has no edges, so both answers are false although the segment passes right
    // through it.
    EXPECT_FALSE(IsSegmentEnterPolygon(Seg(-1, -1, 1, 1), one));
    EXPECT_FALSE(IsSegmentTouchPolygon(Seg(-1, -1, 1, 1), one));
    // Two points: the edge and the closing edge back.
    const TArrayGPointF two{{0, 0}, {10, 0}};
    EXPECT_TRUE(IsSegmentEnterPolygon(Seg(5, -5, 5, 5), two));
    EXPECT_TRUE(IsSegmentTouchPolygon(Seg(5, 0, 5, 5), two));
}

TEST(GeometerPolygons, CentroidIsAreaWeighted)
{
    // The L shape tells area weighting from averaging corners: 200 units centred at X 5 + 5 and
    // 100 at X 5 give 2500 / 300 = 25 / 3, while the corner mean would be 10. In the closed bow
    // tie the repeated start counts twice in the mean, 4 / 5 = 0.8.
    const struct {
        const char* FName;
        TArrayGPointF FPoly;
        GPointF FCentre;
    } cases[] = {
        {"square", kSquare, {5, 5}},
        {"triangle", {{0, 0}, {6, 0}, {0, 6}}, {2, 2}},
        {"clockwise triangle", {{0, 0}, {0, 6}, {6, 0}}, {2, 2}},
        {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, {25.0 / 3, 25.0 / 3}},
        // The running area returns to exactly 0: the vertex mean, not a division
        // by zero.
        {"bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, {1, 1}},
        {"bow tie closed back to its start", {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}}, {0.8, 0.8}},
        {"single point", {{3, 4}}, {0, 0}},
    };
    for (const auto& c : cases) {
        const GPointF got = GetPolygonCentroid(c.FPoly.data(), static_cast<int>(c.FPoly.size()));
        EXPECT_TRUE(std::isfinite(got.X) && std::isfinite(got.Y)) << c.FName;
        EXPECT_TRUE(PointNear(got, c.FCentre, 1e-9)) << c.FName;
    }
    // No points give the origin, as a single point does, so the result alone cannot show that
    // there was no polygon.
    EXPECT_EQ(GetPolygonCentroid(nullptr, 0), (GPointF{0, 0}));
}

TEST(GeometerPolygons, RotatedCopies)
{
    // Turned by 90 degrees about its centre, then moved.
    const TArrayGPointF turned{{110, 50}, {110, 60}, {100, 60}, {100, 50}};
    double angle = 0;
    ASSERT_TRUE(IsRotatedPolygon(kSquare, turned, angle));
    // Only the size of the angle is checked here; the 30-degree case below fixes its sign.
    EXPECT_NEAR(std::fabs(angle), std::numbers::pi / 2, 1e-9);

    const TArrayGPointF reversed(turned.rbegin(), turned.rend());
    // The same corners in the opposite winding are a mirror image in order, which no rotation
    // produces.
    EXPECT_FALSE(IsRotatedPolygon(kSquare, reversed, angle));

    // A rectangle turned by 30 degrees: the angle turns the copy back.
    const TArrayGPointF rect{{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    const GPointF centre{10, 5};
    TArrayGPointF copy;
    for (const GPointF& p : rect) {
        const GPointF r = RotatePoint(centre, p, std::numbers::pi / 6);
        // The shift by (500, -300) must not affect the answer, since only the turn is reported.
        copy.push_back({r.X + 500, r.Y - 300});
    }
    angle = 0;
    ASSERT_TRUE(IsRotatedPolygon(rect, copy, angle));
    EXPECT_NEAR(angle, -std::numbers::pi / 6, 1e-9);

    const TArrayGPointF stretched{{0, 0}, {30, 0}, {30, 10}, {0, 10}};
    // An equal corner count is not enough: the sides are 30 long instead of 20.
    EXPECT_FALSE(IsRotatedPolygon(rect, stretched, angle));
    EXPECT_FALSE(IsRotatedPolygon(rect, TArrayGPointF(rect.begin(), rect.begin() + 3), angle));
    // Identical degenerate inputs are still refused, both single points and empty polygons.
    EXPECT_FALSE(IsRotatedPolygon(TArrayGPointF{{1, 1}}, TArrayGPointF{{5, 5}}, angle));
    EXPECT_FALSE(IsRotatedPolygon(TArrayGPointF{}, TArrayGPointF{}, angle));
}
