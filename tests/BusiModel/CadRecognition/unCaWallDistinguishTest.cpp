/*
 * Exercises the geometry that wall recognition rests on: ordering points under a tolerance,
 * choosing which end of an entity or segment starts, measuring line angles, and turning raw
 * segments into distinct pieces. The point order runs through the whole file, since ends are
 * chosen by it and the cut pieces are checked against it. Cutting happens on two levels:
 * SplitSegmentsAtIntersections works on a full list, while AddPiece puts one piece into a result
 * list and resolves its overlaps there. The cases need no drawing or project, just coordinates.
 */
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace {

// The points are taken by value and moved in, so a case can pass a braced list. Fields other than
// Kind and Points keep their defaults.
kvld::cad::TCadEntity Entity(kvld::cad::TCadEntityKind Kind, std::vector<kvld::cad::TCadPoint> Points)
{
    kvld::cad::TCadEntity e;
    e.Kind = Kind;
    e.Points = std::move(Points);
    return e;
}

// Ignores both the order of the list and the direction of a piece, and compares ends with
// SameCadPoint. A test that cares about direction must check it separately, as the crossing test
// does at its end.
bool Holds(const std::vector<GLineSeg>& Pieces, GLineSeg Piece)
{
    return std::any_of(Pieces.begin(), Pieces.end(), [&](const GLineSeg& P) {
        return (kvld::SameCadPoint(P.P0, Piece.P0) && kvld::SameCadPoint(P.P1, Piece.P1)) ||
               (kvld::SameCadPoint(P.P0, Piece.P1) && kvld::SameCadPoint(P.P1, Piece.P0));
    });
}

TEST(WallDistinguish, PointsAreOrderedXFirstWithinATenth)
{
    struct TCase {
        GPointF P, Q;
        int XY, YX;
    };
    // In the second case X differs by 0.2, more than a tenth, so X first gives -1; Y first
    // compares 0 with -5 and gives 1. In the first case 0.05 counts as equal and Y decides both
    // times. A difference of exactly 0.1 still counts as equal.
    const std::vector<TCase> cases = {
        {{0, 0}, {0.05, 5}, -1, -1}, {{0, 0}, {0.2, -5}, -1, 1}, {{0, 0}, {0.1, 0.1}, 0, 0},
        {{1, 0}, {0, 0.05}, 1, 1},   {{0, 3}, {0, 1}, 1, 1},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ComparePointsXY(c.P, c.Q), c.XY) << c.Q.X << "," << c.Q.Y;
        EXPECT_EQ(ComparePointsYX(c.P, c.Q), c.YX) << c.Q.X << "," << c.Q.Y;
    }
    EXPECT_EQ(CompareWithTolerance(1, 1.05, 0.1), 0);
    EXPECT_EQ(CompareWithTolerance(1, 1.2, 0.1), -1);
}

TEST(WallDistinguish, EntitiesRunFromTheirSmallerEnd)
{
    using kvld::cad::TCadEntityKind;
    GPointF start, end;
    ASSERT_TRUE(EntityStartPoint(Entity(TCadEntityKind::Line, {{10, 0}, {0, 0}}), start));
    EXPECT_EQ(start, (GPointF{0, 0}));
    // The first and last vertices compete, not the extremes: (9, 9) has the largest X yet is no
    // end. Both ends have X 5, so Y decides, and the last vertex (5, 1) becomes the start.
    const auto polyline = Entity(TCadEntityKind::Polyline, {{5, 5}, {9, 9}, {5, 1}});
    ASSERT_TRUE(EntityStartPoint(polyline, start));
    ASSERT_TRUE(EntityEndPoint(polyline, end));
    EXPECT_EQ(start, (GPointF{5, 1}));
    EXPECT_EQ(end, (GPointF{5, 5}));
    // Equal ends within the tolerance: the first point starts.
    ASSERT_TRUE(EntityStartPoint(Entity(TCadEntityKind::Line, {{0, 0.05}, {0, 0}}), start));
    EXPECT_EQ(start, (GPointF{0, 0.05}));
    // A value no case produces, to show that a refused entity leaves the output point untouched.
    start = {7, 7};
    EXPECT_FALSE(EntityStartPoint(Entity(TCadEntityKind::Circle, {{1, 1}}), start));
    EXPECT_EQ(start, (GPointF{7, 7}));
    SegmentStartPoint({{3, 0}, {1, 0}}, start);
    SegmentEndPoint({{3, 0}, {1, 0}}, end);
    EXPECT_EQ(start, (GPointF{1, 0}));
    EXPECT_EQ(end, (GPointF{3, 0}));
}

TEST(WallDistinguish, WallLineAnglesFoldRisingLinesRounded)
{
    // A rising line gets a negative angle rounded to two decimals: 0.785 becomes -0.79. The
    // falling line in the next check keeps its exact quarter of pi.
    EXPECT_DOUBLE_EQ(WallLineAngle({0, 0}, {100, 100}), -0.79);
    EXPECT_DOUBLE_EQ(WallLineAngle({0, 0}, {100, -100}), std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(WallLineAngle({0, 0}, {0.05, 50}), -1.57);
    EXPECT_DOUBLE_EQ(WallLineAngle({0, 0}, {100, 0.08}), 0);
    EXPECT_DOUBLE_EQ(WallLineAngle({0, 0}, {0, 0}), 0);
    // The slopes 0.570 and 0.574 give about 0.518 and 0.521, which both round to 0.52. Falling
    // lines are not rounded, so the same two slopes stay different there.
    EXPECT_EQ(WallLineAngle({0, 0}, {100, 57.0}), WallLineAngle({0, 0}, {100, 57.4}));
    EXPECT_NE(WallLineAngle({0, 0}, {100, -57.0}), WallLineAngle({0, 0}, {100, -57.4}));
    // A null segment yields 0, the same result as a point lying on a segment, so callers cannot
    // tell the two apart by the distance.
    EXPECT_DOUBLE_EQ(DistanceToSegment(nullptr, {5, 5}), 0);
    const GLineSeg s{{0, 0}, {10, 0}};
    EXPECT_DOUBLE_EQ(DistanceToSegment(&s, {5, 5}), 5);
}

TEST(WallDistinguish, SegmentsAreCutAtCrossingsAndNearMisses)
{
    std::vector<GLineSeg> cross;
    ASSERT_TRUE(SplitSegmentsAtIntersections({{{0, 0}, {10, 0}}, {{5, -5}, {5, 5}}}, cross, 200));
    EXPECT_EQ(cross.size(), 4u);
    for (const GLineSeg& piece : {GLineSeg{{0, 0}, {5, 0}}, GLineSeg{{5, 0}, {10, 0}}, GLineSeg{{5, -5}, {5, 0}},
                                  GLineSeg{{5, 0}, {5, 5}}})
        EXPECT_TRUE(Holds(cross, piece));

    // The vertical ends 0.5 short of the horizontal: its end moves onto it.
    std::vector<GLineSeg> snapped;
    SplitSegmentsAtIntersections({{{0, 0}, {10, 0}}, {{5, 0.5}, {5, 10}}}, snapped, 200);
    EXPECT_EQ(snapped.size(), 3u);
    EXPECT_TRUE(Holds(snapped, {{0, 0}, {5, 0}}));
    EXPECT_TRUE(Holds(snapped, {{5, 0}, {10, 0}}));
    EXPECT_TRUE(Holds(snapped, {{5, 0}, {5, 10}}));

    std::vector<GLineSeg> twice;
    // The horizontal is given twice in opposite directions. Its copies merge, so the count stays
    // at the four pieces of a plain crossing.
    SplitSegmentsAtIntersections({{{0, 0}, {10, 0}}, {{10, 0}, {0, 0}}, {{5, -5}, {5, 5}}}, twice, 200);
    EXPECT_EQ(twice.size(), 4u);

    // Pieces are normalised: the smaller end first.
    for (const GLineSeg& piece : cross)
        EXPECT_LE(ComparePointsXY(piece.P0, piece.P1), 0);
}

TEST(WallDistinguish, MoreSegmentsThanTheMaximumGiveNothing)
{
    std::vector<GLineSeg> segments;
    for (int i = 0; i < 201; ++i)
        segments.push_back({{0, 10.0 * i}, {100, 10.0 * i}});
    std::vector<GLineSeg> pieces;
    EXPECT_TRUE(SplitSegmentsAtIntersections(segments, pieces, 200));
    EXPECT_TRUE(pieces.empty());
    segments.pop_back();
    SplitSegmentsAtIntersections(segments, pieces, 200);
    EXPECT_EQ(pieces.size(), 200u);
}

TEST(WallDistinguish, OverlappingPiecesSharingAnEndAreCutAtTheirDistinctEnds)
{
    std::vector<GLineSeg> result;
    kvld::AddPiece(result, {{10, 0}, {0, 0}});
    // The held piece runs from 0 to 10 and the new one from 0 to 4. Their distinct ends are 0, 4
    // and 10, which gives the pieces 0 to 4 and 4 to 10.
    kvld::AddPiece(result, {{0, 0}, {4, 0}});
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(Holds(result, {{0, 0}, {4, 0}}));
    EXPECT_TRUE(Holds(result, {{4, 0}, {10, 0}}));
    kvld::AddPiece(result, {{0, 0}, {10, 0}});  // covered already
    EXPECT_EQ(result.size(), 2u);

    // The reverse situation: the shorter piece is already held and the new one reaches beyond it.
    std::vector<GLineSeg> longer{{{6, 0}, {10, 0}}};
    kvld::AddPiece(longer, {{0, 0}, {10, 0}});
    ASSERT_EQ(longer.size(), 2u);
    EXPECT_TRUE(Holds(longer, {{0, 0}, {6, 0}}));
    EXPECT_TRUE(Holds(longer, {{6, 0}, {10, 0}}));

    // Touching end to end, or at a corner, is no overlap.
    std::vector<GLineSeg> apart{{{0, 0}, {4, 0}}};
    kvld::AddPiece(apart, {{4, 0}, {8, 0}});
    kvld::AddPiece(apart, {{4, 0}, {4, 8}});
    EXPECT_EQ(apart.size(), 3u);
}

TEST(WallDistinguish, TheNearestEndpointMustBeCloserThanAHundred)
{
    const GPointF ends[4] = {{0, 0}, {10, 0}, {5, 1}, {5, 1}};
    // Indices 2 and 3 are the same point, both 0.5 away, and the lower index wins. For (500, 0)
    // the nearest end is 490 away, hence -1.
    EXPECT_EQ(kvld::NearestEndpointIndex(ends, {5, 0.5}), 2);
    EXPECT_EQ(kvld::NearestEndpointIndex(ends, {1, 0}), 0);
    EXPECT_EQ(kvld::NearestEndpointIndex(ends, {500, 0}), -1);
}

} // namespace
