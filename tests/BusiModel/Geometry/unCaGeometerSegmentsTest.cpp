/*
 * Feeds pairs of segments to the functions that decide whether they intersect, properly cross or
 * overlap, and to those that compute where they meet. The yes-or-no functions are checked from
 * tables inside their tests, while the meeting points go through ExpectMeetings, which takes one
 * of two small wrappers as its callable. Similar pairs, such as the X, the T and the near miss,
 * recur across the tests, so the differing rules of the functions can be compared.
 */
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/GeometerTestSupport.h"

namespace {
// FAt matters only when FMet is true; cases that do not meet leave it empty.
struct MeetCase {
    const char* FName;
    GLineSeg FS1, FS2;
    bool FMet;
    GPointF FAt;
};

template <class TMeet> void ExpectMeetings(TMeet Meet, std::initializer_list<MeetCase> Cases)
{
    for (const auto& c : Cases) {
        GPointF out;
        // A mismatch leaves this helper at once, so the point is not compared and the later cases
        // do not run. The calling test itself goes on.
        ASSERT_EQ(Meet(c.FS1, c.FS2, out), c.FMet) << c.FName;
        if (c.FMet) {
            EXPECT_TRUE(PointNear(out, c.FAt, 1e-9)) << c.FName;
        }
    }
}

// This wrapper and the next give ExpectMeetings a plain three-argument callable, leaving the
// tolerance at its default.
bool SegmentsIntersection(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out)
{
    return GetSegmentsIntersection(S1, S2, Out);
}

bool SegmentsCrossPoint(const GLineSeg& S1, const GLineSeg& S2, GPointF& Out)
{
    return GetSegmentsCrossPoint(S1, S2, Out);
}
} // namespace

TEST(GeometerSegmentPairs, IntersectAndCross)
{
    // Intersecting needs one shared point, crossing needs the ends of both segments strictly on
    // opposite sides of the other. In the last row the boxes overlap, but (6, 4) and (10, 0) both
    // lie below the line y = x, so the side test rejects the pair.
    const struct {
        const char* FName;
        GLineSeg FS1, FS2;
        bool FIntersect, FCross;
    } cases[] = {
        {"X", Seg(0, 0, 10, 10), Seg(0, 10, 10, 0), true, true},
        {"T", Seg(0, 0, 10, 0), Seg(5, 0, 5, 5), true, false},
        {"shared end", Seg(0, 0, 10, 0), Seg(10, 0, 10, 5), true, false},
        {"collinear overlap", Seg(0, 0, 10, 0), Seg(5, 0, 15, 0), true, false},
        {"collinear apart", Seg(0, 0, 10, 0), Seg(11, 0, 15, 0), false, false},
        {"parallel", Seg(0, 0, 10, 0), Seg(0, 1, 10, 1), false, false},
        {"near miss", Seg(0, 0, 10, 0), Seg(5, 0.5, 5, 5), false, false},
        {"end 1e-7 short: boxes compared exactly", Seg(0, 0, 10, 0), Seg(5, 1e-7, 5, 5), false, false},
        {"boxes overlap, lines apart", Seg(0, 0, 10, 10), Seg(6, 4, 10, 0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSegmentsIntersect(c.FS1, c.FS2), c.FIntersect) << c.FName;
        // Swapping the two segments must not change the answer.
        EXPECT_EQ(IsSegmentsIntersect(c.FS2, c.FS1), c.FIntersect) << c.FName;
        EXPECT_EQ(IsSegmentsCross(c.FS1, c.FS2), c.FCross) << c.FName;
    }
    // The second segment stands for its whole line: X 100 is far beyond its ends at -5 and 5, and
    // the answer is still true. An end lying on the line counts as straddling, as the next check
    // shows.
    EXPECT_TRUE(IsSegmentStraddleLine(Seg(100, -1, 100, 1), Seg(-5, 0, 5, 0)));
    EXPECT_TRUE(IsSegmentStraddleLine(Seg(0, 0, 0, 1), Seg(-5, 0, 5, 0)));
    EXPECT_FALSE(IsSegmentStraddleLine(Seg(0, 1, 0, 2), Seg(-5, 0, 5, 0)));
}

TEST(GeometerSegmentPairs, OverlapFamily)
{
    // The first flag asks whether S1 lies wholly within S2, so it depends on the order. Overlap
    // needs a shared length: segments that meet end to end share only (10, 0) and give false for
    // all three.
    const struct {
        const char* FName;
        GLineSeg FS1, FS2;
        bool FOnSegment, FPartOverlap, FOverlap;
    } cases[] = {
        {"inside", Seg(2, 0, 5, 0), Seg(0, 0, 10, 0), true, false, true},
        {"staggered", Seg(0, 0, 10, 0), Seg(5, 0, 15, 0), false, true, true},
        {"end to end", Seg(0, 0, 10, 0), Seg(10, 0, 20, 0), false, false, false},
        {"longer from shared start", Seg(0, 0, 10, 0), Seg(0, 0, 5, 0), false, false, true},
        // The shared-end rule looks at S1's other end only: the same pair the other
        // way round is a part overlap.
        {"shorter from shared start", Seg(0, 0, 5, 0), Seg(0, 0, 10, 0), true, true, true},
        {"parallel offset", Seg(0, 0, 10, 0), Seg(5, 1, 15, 1), false, false, false},
        {"crossing", Seg(0, 0, 10, 10), Seg(0, 10, 10, 0), false, false, false},
        {"reversed staggered", Seg(10, 0, 0, 0), Seg(15, 0, 5, 0), false, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSegmentOnSegment(c.FS1, c.FS2), c.FOnSegment) << c.FName;
        EXPECT_EQ(IsSegmentsPartOverlap(c.FS1, c.FS2), c.FPartOverlap) << c.FName;
        EXPECT_EQ(IsSegmentsOverlap(c.FS1, c.FS2), c.FOverlap) << c.FName;
    }
}

TEST(GeometerSegmentPairs, IntersectionPoints)
{
    // The last row guards precision. Near 1e6 doubles are about 1e-10 apart, but products of two
    // such coordinates are about 1e-4 apart, too coarse for the 1e-9 demanded here.
    ExpectMeetings(SegmentsIntersection, {
        {"X", Seg(0, 0, 10, 10), Seg(0, 10, 10, 0), true, {5, 5}},
        {"T", Seg(0, 0, 10, 0), Seg(5, 0, 5, 5), true, {5, 0}},
        {"lines meet off S2", Seg(0, 0, 10, 0), Seg(5, 1, 5, 5), false, {}},
        {"lines meet off S1", Seg(0, 0, 4, 0), Seg(5, -1, 5, 5), false, {}},
        {"parallel", Seg(0, 0, 10, 0), Seg(0, 1, 10, 1), false, {}},
        {"far from the origin", Seg(1e6, 1e6, 1e6 + 10, 1e6 + 10), Seg(1e6, 1e6 + 10, 1e6 + 10, 1e6), true,
         {1e6 + 5, 1e6 + 5}},
    });

    GPointF out;
    // Only the first segment is bounded; the second is extended as a line. It starts at Y 1 but
    // still meets the first at (5, 0).
    EXPECT_TRUE(GetSegmentLineIntersection(Seg(0, 0, 10, 0), Seg(5, 1, 5, 2), out));
    EXPECT_TRUE(PointNear(out, {5, 0}));
    EXPECT_FALSE(GetSegmentLineIntersection(Seg(0, 0, 4, 0), Seg(5, 1, 5, 2), out));
    // Here the line comes first, and its coefficients 1, 0, -5 mean x - 5 = 0. With -50 the line
    // passes beyond the end at 10, and 0, 1, -5 is parallel.
    EXPECT_TRUE(GetLineSegmentIntersection(GLineEquation{1, 0, -5}, Seg(0, 0, 10, 0), out));
    EXPECT_TRUE(PointNear(out, {5, 0}));
    EXPECT_FALSE(GetLineSegmentIntersection(GLineEquation{1, 0, -50}, Seg(0, 0, 10, 0), out));
    EXPECT_FALSE(GetLineSegmentIntersection(GLineEquation{0, 1, -5}, Seg(0, 0, 10, 0), out));
}

TEST(GeometerSegmentPairs, CrossPointAcceptsSharedEndsFirst)
{
    // Shared ends are accepted before parallel segments are turned away, so even identical
    // segments yield a point. The end that is 1e-7 short is forgiven here, unlike in
    // IsSegmentsIntersect with its exact boxes.
    ExpectMeetings(SegmentsCrossPoint, {
        {"collinear sharing an end", Seg(0, 0, 10, 0), Seg(10, 0, 20, 0), true, {10, 0}},
        {"collinear overlap without shared end", Seg(0, 0, 10, 0), Seg(5, 0, 15, 0), false, {}},
        {"same segment reversed: S1.P0 first", Seg(0, 0, 10, 0), Seg(10, 0, 0, 0), true, {0, 0}},
        {"same segment: S1.P0 first", Seg(0, 0, 10, 0), Seg(0, 0, 10, 0), true, {0, 0}},
        {"X", Seg(0, 0, 10, 10), Seg(0, 10, 10, 0), true, {5, 5}},
        {"T", Seg(0, 0, 10, 0), Seg(5, 0, 5, 5), true, {5, 0}},
        {"near miss", Seg(0, 0, 10, 0), Seg(5, 0.5, 5, 5), false, {}},
        {"end 1e-7 short", Seg(0, 0, 10, 0), Seg(5, -5, 5, -1e-7), true, {5, 0}},
        {"parallel", Seg(0, 0, 10, 0), Seg(0, 1, 10, 1), false, {}},
    });

    // The range test here forgives offset products below 100 Tol, not (100 Tol)^2.
    GPointF out;
    // With a tolerance of 0.1 the limit is 10. At X 10.5 the offsets from the two ends give 10.5 *
    // 0.5 = 5.25, which passes; at X 12 they give 12 * 2 = 24, which fails but would pass a limit
    // of 100.
    EXPECT_TRUE(GetSegmentsCrossPoint(Seg(0, 0, 10, 0), Seg(10.5, -5, 10.5, 5), out, 0.1));
    EXPECT_TRUE(PointNear(out, {10.5, 0}));
    EXPECT_FALSE(GetSegmentsCrossPoint(Seg(0, 0, 10, 0), Seg(12, -5, 12, 5), out, 0.1));
}
