/*
 * Checks the free geometry functions on points, segments and lines: tolerances, rounding,
 * distances, line equations, angles and offsets. Most tests walk a table of inputs and expected
 * results, with zero-length segments among the rows. A tolerance argument of 0 selects a
 * function's default. Exact comparison is used where a result must be snapped or passed through
 * unchanged, and PointNear or EXPECT_DOUBLE_EQ where rounding may show. Segment and line angles
 * are in degrees with Y pointing down, while the signed vector angles are in radians and turn
 * positive from +X to +Y.
 */
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/kvldFootOnSlopedLine.h"

#include "BusiModel/Geometry/GeometerTestSupport.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(GeometerTolerance, ZeroSelectsTheDefaultsAndBoundsAreStrict)
{
    EXPECT_EQ(ZeroIfTiny(5e-7, 0), 0);
    EXPECT_EQ(ZeroIfTiny(-5e-7, 0), 0);
    // A value equal to the tolerance is kept, so the default here is 1e-6 with a strict "less
    // than".
    EXPECT_EQ(ZeroIfTiny(1e-6, 0), 1e-6);
    EXPECT_EQ(ZeroIfTiny(0.05, 0.1), 0);

    // The two axes are compared separately: the straight distance is about 1.27e-6, which a test
    // on distance would refuse at 1e-6.
    EXPECT_TRUE(IsSamePoint({0, 0}, {9e-7, -9e-7}));
    EXPECT_FALSE(IsSamePoint({0, 0}, {1e-6, 0}));
    EXPECT_TRUE(IsSamePoint({0, 0}, {0.09, 0.09}, 0.1));

    // The automatic rule: 1e-5 for ordinary magnitudes, relative for large ones.
    EXPECT_TRUE(IsSameValueAuto(1, 1.000009));
    EXPECT_FALSE(IsSameValueAuto(1, 1.00002));
    // A difference of 0.0009 is 90 times the fixed 1e-5 bound, so it passes only because the bound
    // grows with the values.
    EXPECT_TRUE(IsSameValueAuto(1e8, 1e8 + 0.0009));
    EXPECT_EQ(CompareValueAuto(1, 1.00002), -1);
    EXPECT_EQ(CompareValueAuto(1.00002, 1), 1);
    EXPECT_EQ(CompareValueAuto(1, 1.000009), 0);
    // An explicit tolerance replaces the automatic rule: 0.05 lies within 0.1.
    EXPECT_EQ(CompareValueAuto(1, 1.05, 0.1), 0);
}

TEST(GeometerTolerance, CrossProductDropsTinyDifferencesAndResults)
{
    // The third point is the common origin of both vectors. Swapping the first two points flips
    // the sign, as the next check shows.
    EXPECT_EQ(GetCrossProduct({1, 0}, {0, 1}, {0, 0}), 1);
    EXPECT_EQ(GetCrossProduct({0, 1}, {1, 0}, {0, 0}), -1);
    EXPECT_EQ(GetCrossProduct({11, 10}, {10, 11}, {10, 10}), 1);
    EXPECT_EQ(GetCrossProduct({1, 0}, {0, 1e-7}, {0, 0}), 0);   // a difference below 1e-6
    EXPECT_EQ(GetCrossProduct({1e-3, 0}, {0, 1e-4}, {0, 0}), 0); // a result below 1e-6
    // The product is 1e-7, which the default bound drops and a bound of 1e-9 keeps.
    EXPECT_NE(GetCrossProduct({1e-3, 0}, {0, 1e-4}, {0, 0}, 1e-9), 0);
    EXPECT_EQ(GetDotProduct({3, 1}, {1, 5}, {1, 1}), 0);
    // From the origin (1, 1) the vectors are (2, 0) and (4, 0), hence 8; in the check above they
    // are (2, 0) and (0, 4), hence 0.
    EXPECT_EQ(GetDotProduct({3, 1}, {5, 1}, {1, 1}), 8);
}

TEST(RoundToInt, NearHalvesAwayFromZeroAndClamps)
{
    // Rounding away from zero starts a little before the half: 2.495 gives 3 while 2.48 gives 2.
    // The clamp is symmetric, so even -2147483648, which an int32 could hold, becomes -2147483647.
    const struct {
        double FX;
        std::int32_t FExpected;
    } cases[] = {
        {2.495, 3},
        {2.48, 2},
        {-2.495, -3},
        {-2.48, -2},
        {2.5, 3},
        {-2.5, -3},
        {0.7, 1},
        {-0.3, 0},
        {0, 0},
        {7, 7},
        {2147483646.2, 2147483646},
        {2147483646.7, 2147483647},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {-2147483646.7, -2147483647},
        {-2147483647.0, -2147483647},
        {-2147483648.0, -2147483647},
        {-3e9, -2147483647},
        {1e300, 2147483647},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToInt(c.FX), c.FExpected) << c.FX;
    // NaN needs its own rule: it compares false with both limits, so a clamp made of comparisons
    // lets it through, and converting it to an integer is undefined in C++.
    EXPECT_EQ(RoundToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(StepCyclicIndex, WrapsAndRejectsOutOfRange)
{
    // FHigh is the last valid index, not the count, so 4 means five entries. Stepping 7 from 3
    // gives 10, which wraps to 0; stepping -2 from 1 gives -1, which wraps to 4. An empty range
    // (FHigh -1) or a start index outside the range gives -1.
    const struct {
        int FHigh, FIndex, FStep, FExpected;
    } cases[] = {
        {4, 4, 1, 0}, {4, 0, -1, 4}, {4, 2, 0, 2}, {4, 3, 7, 0}, {4, 1, -2, 4},
        {4, 0, -7, -1}, // more than one turn back
        {4, 5, 0, -1},  {4, -1, 0, -1}, {-1, 0, 1, -1}, {0, 0, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepCyclicIndex(c.FHigh, c.FIndex, c.FStep), c.FExpected) << c.FHigh << ' ' << c.FIndex << ' ' << c.FStep;
}

TEST(GeometerPoints, OffsetAndRotate)
{
    EXPECT_EQ(OffsetPointRelative({1, 2}, {5, 5}, true), (GPointF{6, 7}));
    // With false the offset is subtracted from the second point: 5 - 1 = 4 and 5 - 2 = 3.
    EXPECT_EQ(OffsetPointRelative({1, 2}, {5, 5}, false), (GPointF{4, 3}));
    // The first argument is the centre. A positive angle turns +X towards +Y, the same sense as
    // GetVectorAngleAt.
    EXPECT_TRUE(PointNear(RotatePoint({1, 1}, {2, 1}, kPi / 2), {1, 2}));
    EXPECT_TRUE(PointNear(RotatePoint({1, 1}, {2, 1}, kPi), {0, 1}));
    EXPECT_EQ(GetPointDistance({1, 1}, {4, 5}), 5);
    EXPECT_EQ(GetDistanceXY(1, 1, 4, 5), 5);
}

TEST(IsPointOnSegment, LineRangeAndEndTolerances)
{
    // A point passes either by lying on the line and within the range, or by being close to an
    // end. The row (10.05, 0.05) passes only by the second way, with an end tolerance of 0.1. For
    // x = 21 the offsets are 21 and 11, and their product 231 exceeds the limit of 100.
    const struct {
        GLineSeg FSeg;
        GPointF FPt;
        double FTol, FEndTol;
        bool FExpected;
    } cases[] = {
        {Seg(0, 0, 10, 0), {5, 0}, 0, 0, true},
        {Seg(0, 0, 10, 0), {0, 0}, 0, 0, true},
        {Seg(0, 0, 10, 0), {10.0000001, 0}, 0, 0, true}, // end-point tolerance
        {Seg(0, 0, 10, 0), {10.01, 0}, 0, 0, false},     // on the line, beyond the end
        {Seg(0, 0, 10, 0), {-0.5, 0}, 0, 0, false},
        {Seg(0, 0, 10, 0), {5, 1e-7}, 0, 0, true},
        {Seg(0, 0, 10, 0), {5, 0.001}, 0, 0, false},
        {Seg(0, 0, 10, 0), {10.05, 0.05}, 0, 0.1, true},
        // The range test forgives offset products below (100 Tol)^2: 2 x 12 < 100.
        {Seg(0, 0, 10, 0), {12, 0}, 0.1, 0, true},
        {Seg(0, 0, 10, 0), {21, 0}, 0.1, 0, false},
        {Seg(0, 0, 3, 4), {1.5, 2}, 0, 0, true},
        {Seg(0, 0, 3, 4), {6, 8}, 0, 0, false},
        {Seg(0, 0, 3, 4), {1.5, 2.1}, 0, 0, false},
        {Seg(1, 1, 1, 1), {1, 1}, 0, 0, true},
        {Seg(1, 1, 1, 1), {2, 2}, 0, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointOnSegment(c.FSeg, c.FPt, c.FTol, c.FEndTol), c.FExpected) << c.FSeg << ' ' << c.FPt;
        // The variant taking two points must agree with the one taking a segment in every row.
        EXPECT_EQ(IsPointOnSegmentPts(c.FSeg.P0, c.FSeg.P1, c.FPt, c.FTol, c.FEndTol), c.FExpected);
    }
    // IsPointOnSegment accepts this same point through its end tolerance; the inside test does not
    // extend past the end.
    EXPECT_FALSE(IsPointInsideSegment(Seg(0, 0, 10, 0), {10.0000001, 0}));
    EXPECT_TRUE(IsPointInsideSegment(Seg(0, 0, 10, 0), {9.99, 0}));
}

TEST(IsPointOnLine, InfiniteLine)
{
    EXPECT_TRUE(IsPointOnLine(Seg(0, 0, 3, 4), {6, 8}));
    EXPECT_TRUE(IsPointOnLine(Seg(0, 0, 3, 4), {-3, -4}));
    EXPECT_FALSE(IsPointOnLine(Seg(0, 0, 3, 4), {6, 8.1}));
    // A line of zero length has no direction, so only its own point counts as on it.
    EXPECT_TRUE(IsPointOnLine(Seg(1, 1, 1, 1), {1, 1}));
    EXPECT_FALSE(IsPointOnLine(Seg(1, 1, 1, 1), {2, 2}));
}

TEST(GeometerDistances, ProjectionsAndNearestPoints)
{
    const GLineSeg s = Seg(0, 0, 10, 0);
    // The ratio is 0 at the first end and 1 at the second and is not clamped: x = 20 on a length
    // of 10 gives 2. Callers that need a point on the segment must limit it themselves.
    EXPECT_EQ(GetProjectionRatio({5, 5}, s), 0.5);
    EXPECT_EQ(GetProjectionRatio({-5, 3}, s), -0.5);
    EXPECT_EQ(GetProjectionRatio({20, 3}, s), 2);
    // A zero-length segment gives a huge finite number. Times the zero difference of the ends it
    // is still 0, where infinity would turn into NaN.
    EXPECT_EQ(GetProjectionRatio({5, 5}, Seg(1, 1, 1, 1)), 1.7e308);
    EXPECT_EQ(GetPerpendicularFoot({5, 5}, s), (GPointF{5, 0}));
    EXPECT_EQ(GetPerpendicularFoot({20, 5}, s), (GPointF{20, 0}));
    EXPECT_EQ(GetPerpendicularFoot({5, 5}, Seg(1, 1, 1, 1)), (GPointF{1, 1}));

    const struct {
        GLineSeg FSeg;
        GPointF FPt, FNearest;
        double FDist;
    } cases[] = {
        {s, {-3, 4}, {0, 0}, 5},
        {s, {13, 4}, {10, 0}, 5},
        {s, {5, 2}, {5, 0}, 2},
        {s, {5, -2}, {5, 0}, 2},
        {Seg(1, 1, 1, 1), {4, 5}, {1, 1}, 5},
    };
    for (const auto& c : cases) {
        // The starting value matches no expected point, so a row fails if the nearest point is not
        // written.
        GPointF out{-99, -99};
        EXPECT_DOUBLE_EQ(GetPointSegmentDistance(c.FPt, c.FSeg, out), c.FDist) << c.FPt;
        EXPECT_TRUE(PointNear(out, c.FNearest));
    }

    EXPECT_DOUBLE_EQ(GetPointLineDistance({5, 3}, s), 3);
    // The line is unbounded and the distance has no sign: x = 20 lies past the segment's end and y
    // = -3 below it, yet the result is 3.
    EXPECT_DOUBLE_EQ(GetPointLineDistance({20, -3}, s), 3);
    EXPECT_DOUBLE_EQ(GetPointLineDistance({4, 5}, Seg(1, 1, 1, 1)), 5);
}

TEST(GeometerDistances, PolylineKeepsFirstNearestSegment)
{
    // Three sides of a square, with the left side open. From (-1, 5) that missing side would be 1
    // away, so the answer must come from a corner: 1 and 5 give the square root of 26.
    const GPointF pl[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    GPointF out;
    EXPECT_DOUBLE_EQ(GetPointPolylineDistance(pl, 4, {12, 5}, out), 2);
    EXPECT_EQ(out, (GPointF{10, 5}));
    // Equidistant from all three segments: the first one wins.
    EXPECT_DOUBLE_EQ(GetPointPolylineDistance(pl, 4, {5, 5}, out), 5);
    EXPECT_EQ(out, (GPointF{5, 0}));
    // The closing edge is not part of an open polyline.
    EXPECT_DOUBLE_EQ(GetPointPolylineDistance(pl, 4, {-1, 5}, out), std::sqrt(26.0));

    out = {7, 7};
    // With fewer than two points there is no segment: the result is 0 and the output keeps its old
    // value. A distance of 0 alone therefore does not prove that the point lies on the polyline.
    EXPECT_EQ(GetPointPolylineDistance(pl, 1, {5, 5}, out), 0);
    EXPECT_EQ(out, (GPointF{7, 7}));
    EXPECT_EQ(GetPointPolylineDistance(pl, 0, {5, 5}, out), 0);
}

TEST(GeometerLines, EquationSlopeAndIntersection)
{
    EXPECT_EQ(GetLineEquation({0, 0}, {10, 0}), (GLineEquation{0, -10, 0}));
    EXPECT_EQ(GetLineEquation({0, 10}, {0, 0}), (GLineEquation{10, 0, 0})); // negated to A >= 0
    // The raw form from the two ends is -1, -2, 5; negating it makes A positive. Check with (1,
    // 2): 1 + 2 x 2 - 5 = 0.
    EXPECT_EQ(GetLineEquation({1, 2}, {3, 1}), (GLineEquation{1, 2, -5}));
    EXPECT_EQ(GetLineEquationXY(1, 2, 3, 1), (GLineEquation{1, 2, -5}));
    // Ends level within the relative default give A = 0.
    EXPECT_EQ(GetLineEquation({0, 1e6}, {10, 1e6 + 1e-7}).A, 0);

    // The slope is -A / B, so a vertical line, with B = 0, gets a large finite number instead of a
    // division by zero. With A and B both 0 there is no line, and the slope is 0.
    EXPECT_EQ(GetLineSlope(GetLineEquation({5, 0}, {5, 1})), 1e200);
    EXPECT_EQ(GetLineSlope(GetLineEquation({0, 3}, {1, 3})), 0);
    EXPECT_EQ(GetLineSlope(GetLineEquation({1, 2}, {3, 1})), -0.5);
    EXPECT_EQ(GetLineSlope(GLineEquation{0, 0, 1}), 0);

    GPointF out;
    ASSERT_TRUE(GetLinesIntersection(GetLineEquation({5, 0}, {5, 1}), GetLineEquation({0, 3}, {1, 3}), out));
    EXPECT_TRUE(PointNear(out, {5, 3}));
    ASSERT_TRUE(GetLinesIntersection(GetLineEquation({0, 0}, {1, 1}), GetLineEquation({0, 4}, {4, 0}), out));
    EXPECT_TRUE(PointNear(out, {2, 2}));
    // Parallel lines have no single common point, and the return value is the only sign of it, so
    // test it before using the output.
    EXPECT_FALSE(GetLinesIntersection(GetLineEquation({0, 0}, {1, 1}), GetLineEquation({0, 1}, {1, 2}), out));

    // Feet of perpendiculars onto lines through (60, -40); far from the
    // origin a vertical's slope still gives a finite foot.
    EXPECT_TRUE(PointNear(GetFootOnSlopedLine({60, -40}, 1e200, {-100, 150}), {60, 150}));
    // A foot formula that squares the slope must not be applied as it stands to a vertical: 1e200
    // squared exceeds the range of a double.
    EXPECT_TRUE(PointNear(GetFootOnSlopedLine({6e5, -4e5}, 1e200, {-1e5, 1.5e5}), {6e5, 1.5e5}));
    EXPECT_TRUE(PointNear(GetFootOnSlopedLine({60, -40}, 0, {150, 100}), {150, -40}));
    EXPECT_TRUE(PointNear(GetFootOnSlopedLine({0, 0}, 1, {4, 0}), {2, 2}));
}

TEST(GeometerAngles, SegmentAndLineAnglesInTheSheetOrientation)
{
    // The sine of the segment angle is -dy / L.
    const struct {
        GLineSeg FSeg;
        double FSegment, FLine;
    } cases[] = {
        {Seg(0, 0, 1, 0), 0, 0},     {Seg(0, 0, 0, 1), 270, 90},  {Seg(0, 0, -1, 0), 180, 180},
        {Seg(0, 0, 0, -1), 90, 90},  {Seg(0, 0, 1, 1), 315, 135}, {Seg(0, 0, 1, -1), 45, 45},
        {Seg(0, 0, -1, 1), 225, 45}, {Seg(2, 2, 2, 2), 0, 0},
    };
    // The line angle drops the direction by taking 180 off anything above 180: 270 becomes 90, 315
    // becomes 135 and 225 becomes 45.
    for (const auto& c : cases) {
        EXPECT_NEAR(GetSegmentAngle(c.FSeg), c.FSegment, 1e-12) << c.FSeg;
        EXPECT_NEAR(GetLineAngle(c.FSeg), c.FLine, 1e-12) << c.FSeg;
    }
    // 180 itself is kept, so a horizontal line has angle 0 or 180 depending on its direction. Code
    // that compares line angles must treat the two as the same.
    EXPECT_EQ(GetLineAngle(Seg(0, 0, -1, 0)), 180);
    // This result is in radians, unlike the degrees above. A zero vector has no direction and
    // gives 0.
    EXPECT_NEAR(GetVectorsAngle(1, 0, 0, -1), kPi / 2, 1e-15);
    EXPECT_EQ(GetVectorsAngle(0, 0, 1, 0), 0);
}

TEST(GeometerAngles, VectorAngleAtIsSignedAndSnapped)
{
    const GPointF o{0, 0};
    EXPECT_DOUBLE_EQ(GetVectorAngleAt(o, {1, 0}, {0, 1}), kPi / 2);
    // The first point is the apex, and the sign tells the side: a turn from +X to -Y is negative.
    // A half turn, which could take either sign, is reported as +pi.
    EXPECT_DOUBLE_EQ(GetVectorAngleAt(o, {1, 0}, {0, -1}), -kPi / 2);
    EXPECT_EQ(GetVectorAngleAt(o, {1, 0}, {-1, 0}), kPi);
    EXPECT_EQ(GetVectorAngleAt(o, {1, 0}, {-1, 1e-9}), kPi); // cosine within 1e-6 of -1
    EXPECT_EQ(GetVectorAngleAt(o, {1, 0}, {2, 0}), 0);
    // An arm of zero length gives 0, the same as arms in one direction, so the result cannot tell
    // these cases apart.
    EXPECT_EQ(GetVectorAngleAt(o, o, {2, 0}), 0);
    EXPECT_DOUBLE_EQ(GetVectorAngleAt({5, 5}, {6, 6}, {4, 6}), kPi / 2);

    // Only the directions count; the segments need not touch.
    EXPECT_DOUBLE_EQ(GetSegmentsAngle(Seg(0, 0, 1, 0), Seg(5, 5, 5, 6)), kPi / 2);
    EXPECT_DOUBLE_EQ(GetSegmentsAngle(Seg(0, 0, 1, 0), Seg(5, 5, 5, 4)), -kPi / 2);
    EXPECT_DOUBLE_EQ(GetSegmentsCosine(Seg(0, 0, 2, 0), Seg(1, 1, 4, 4)), std::sqrt(0.5));
}

TEST(GeometerAngles, ParallelAndPerpendicular)
{
    EXPECT_TRUE(IsSegmentsParallel(Seg(0, 0, 1, 0), Seg(5, 5, 3, 5))); // 0 and 180
    EXPECT_TRUE(IsSegmentsParallel(Seg(5, 5, 3, 5), Seg(0, 0, 1, 0)));
    EXPECT_TRUE(IsSegmentsParallel(Seg(0, 0, 1, 1), Seg(3, 0, 1, -2)));
    // The directions differ by about 0.014 degrees, too much for the default tolerance but within
    // the 0.1 given next.
    EXPECT_FALSE(IsSegmentsParallel(Seg(0, 0, 1, 1), Seg(0, 0, 2, 2.001)));
    EXPECT_TRUE(IsSegmentsParallel(Seg(0, 0, 1, 1), Seg(0, 0, 2, 2.001), 0.1));
    EXPECT_TRUE(IsSegmentsPerpendicular(Seg(0, 0, 1, 0), Seg(0, 0, 0, 1)));
    EXPECT_TRUE(IsSegmentsPerpendicular(Seg(0, 0, 1, 1), Seg(0, 0, 1, -1)));
    // The same pair in reverse order: their line angles are 45 and 135, so the difference must
    // count as a right angle with either sign.
    EXPECT_TRUE(IsSegmentsPerpendicular(Seg(0, 0, 1, -1), Seg(0, 0, 1, 1)));
    EXPECT_FALSE(IsSegmentsPerpendicular(Seg(0, 0, 1, 0), Seg(0, 0, 1, 1)));
}

TEST(GeometerAngles, SinCosSnapToExactValues)
{
    const struct {
        double FAngle, FSin, FCos;
    } cases[] = {
        {kPi, 0, -1}, {-kPi, 0, -1}, {0, 0, 1}, {2 * kPi, 0, 1}, {kPi / 2, 1, 0}, {3 * kPi / 2, -1, 0}, {-kPi / 2, -1, 0},
    };
    // The library's sine of the nearest double to pi is about 1.2e-16, not 0. The exact
    // comparisons here hold only if such residues are snapped.
    for (const auto& c : cases) {
        double s = 9;
        double co = 9;
        GetSinCos(c.FAngle, s, co);
        EXPECT_EQ(s, c.FSin) << c.FAngle;
        EXPECT_EQ(co, c.FCos) << c.FAngle;
    }
    double s = 0;
    double co = 0;
    // Away from the quarter turns the library values must pass through unchanged.
    GetSinCos(0.5, s, co);
    EXPECT_EQ(s, std::sin(0.5));
    EXPECT_EQ(co, std::cos(0.5));

    // The direction from the second point to the first.
    GetSegmentSinCos(0, 0, 10, 0, s, co);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(co, -1);
    GetSegmentSinCos(0, 0, 3, 4, s, co);
    // From (3, 4) back to (0, 0) the steps are -3 and -4 over a length of 5. The sine follows dy
    // directly here, without the sign change of the segment angle.
    EXPECT_DOUBLE_EQ(s, -0.8);
    EXPECT_DOUBLE_EQ(co, -0.6);
    GetSegmentSinCos(2, 2, 2, 2, s, co);
    // Coinciding points have no direction; sine 0 and cosine 1 are returned in place of a division
    // by zero.
    EXPECT_EQ(s, 0);
    EXPECT_EQ(co, 1);
}

TEST(GeometerOffsets, PointTowardsFollowsTheDirection)
{
    // The distance is measured from FP1 and is not limited by FP2; a negative one goes the
    // opposite way, so -5 towards (3, 4) ends at (-3, -4).
    const struct {
        GPointF FP1, FP2;
        double FDist;
        GPointF FExpected;
    } cases[] = {
        {{0, 0}, {3, 4}, 5, {3, 4}},    {{0, 0}, {3, -4}, 5, {3, -4}}, {{0, 0}, {-3, 4}, 5, {-3, 4}},
        {{0, 0}, {-3, -4}, 5, {-3, -4}}, {{0, 0}, {10, 0}, 4, {4, 0}},  {{0, 0}, {-10, 0}, 4, {-4, 0}},
        {{1, 1}, {1, 1}, 4, {-3, 1}}, // coinciding points: towards decreasing X
        {{0, 0}, {3, 4}, -5, {-3, -4}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(PointNear(GetPointTowards(c.FP1, c.FP2, c.FDist), c.FExpected, 1e-12)) << c.FP1 << c.FP2;
}

TEST(GeometerOffsets, ShrinkSegmentEndsMovesEachEndAlongTheLine)
{
    // Positive distances move the ends outwards and lengthen the segment, negative ones shorten
    // it: -1 on the segment of length 5 moves the first end to (0.6, 0.8). Coinciding points stay
    // where they are, unlike in GetPointTowards.
    const struct {
        GPointF FP1, FP2;
        double FD1, FD2;
        GPointF FOut1, FOut2;
    } cases[] = {
        {{0, 0}, {3, 4}, 5, 5, {-3, -4}, {6, 8}},
        {{3, 4}, {0, 0}, 5, 5, {6, 8}, {-3, -4}},
        {{0, 0}, {3, 4}, -1, -1, {0.6, 0.8}, {2.4, 3.2}},
        {{0, 0}, {10, 0}, 2, 3, {-2, 0}, {13, 0}},
        {{0, 10}, {0, 0}, 1, 2, {0, 11}, {0, -2}},
        {{1, 1}, {1, 1}, 1, 2, {1, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        GPointF o1;
        GPointF o2;
        ShrinkSegmentEnds(c.FP1, c.FP2, c.FD1, c.FD2, o1, o2);
        EXPECT_TRUE(PointNear(o1, c.FOut1, 1e-12)) << c.FP1 << c.FP2;
        EXPECT_TRUE(PointNear(o2, c.FOut2, 1e-12)) << c.FP1 << c.FP2;
    }
    // The outputs may be the inputs themselves.
    GPointF a{0, 0};
    GPointF b{10, 0};
    // With inputs and outputs shared, both points must be read before the first result is stored.
    ShrinkSegmentEnds(a, b, 1, 1, a, b);
    EXPECT_EQ(a, (GPointF{-1, 0}));
    EXPECT_EQ(b, (GPointF{11, 0}));
}

TEST(GeometerOffsets, SegmentRectangleIsCentredOnTheSegment)
{
    // Five old points go in and four corners must come out, so the array is replaced and not
    // appended to.
    TArrayGPointF r{{7, 7}, {8, 8}, {9, 9}, {1, 1}, {2, 2}};
    GetSegmentRectangle(0, 0, 10, 0, 2, r);
    // A width of 2 puts 1 on each side. The corners run from the +Y side of the start across to
    // its -Y side, then along to the far end and back across; the order is part of the result.
    const TArrayGPointF expected{{0, 1}, {0, -1}, {10, -1}, {10, 1}};
    EXPECT_EQ(r, expected);

    GetSegmentRectangle(0, 0, 0, 10, 4, r);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(PointNear(r[0], {-2, 0}));
    EXPECT_TRUE(PointNear(r[1], {2, 0}));
    EXPECT_TRUE(PointNear(r[2], {2, 10}));
    EXPECT_TRUE(PointNear(r[3], {-2, 10}));
}
