/*
 * Closes the corners between two linear outlines by crossing their side lines. JoinLineAreaEnds
 * tries the four pairings of centre-line ends; EndOf describes an end, and Join picks the matching
 * sides, computes both crossings and has MoveCorner write them into the outer and side loops. The
 * mid loops are only read, so an earlier join does not shift the ends that later pairings measure.
 */
#include "BusiModel/Geometry/kvldJoinLineAreaEnds.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kNearlyParallel = 0.0873;
constexpr double kSameCorner = 1e-6;

using TBoLoop = unCaMultiPolygon::TBoLoop;

GPointF At(const TBoLoop& Loop, int Index) { return {Loop[Index].X, Loop[Index].Y}; }

// One end of an outline: its centre-line end, the direction leaving it along
// the centre line, and its two sides' ends there.
struct TEnd {
    TCaMultiPolygon* Polygon;
    // 0 for the first end and 1 for the last, not a position in a loop; SideIndex turns it into
    // one.
    int Index;
    GPointF Point;
    GPointF Leaving;
};

bool EndOf(TCaMultiPolygon& Polygon, bool First, TEnd& End)
{
    TBoLoop& mid = Polygon.GetMidLoop();
    if (mid.Count() < 2 || Polygon.GetSideLoop1().Count() < 2 || Polygon.GetSideLoop2().Count() < 2)
        return false;
    const int index = First ? 0 : mid.Count() - 1;
    const GPointF point = At(mid, index);
    const GPointF other = At(mid, First ? 1 : mid.Count() - 2);
    End = {&Polygon, First ? 0 : 1, point, {other.X - point.X, other.Y - point.Y}};
    return true;
}

TBoLoop& Side(const TEnd& End, int Which) { return Which == 0 ? End.Polygon->GetSideLoop1() : End.Polygon->GetSideLoop2(); }

int SideIndex(const TEnd& End, const TBoLoop& Side) { return End.Index == 0 ? 0 : Side.Count() - 1; }

// The side of End whose offset from the centre line points along Towards.
int FacingSide(const TEnd& End, const GPointF& Towards)
{
    // Only the first side is tested; a dot product of 0 or less selects the second.
    const TBoLoop& side = Side(End, 0);
    const GPointF p = At(side, SideIndex(End, side));
    const double dot = (p.X - End.Point.X) * Towards.X + (p.Y - End.Point.Y) * Towards.Y;
    return dot > 0 ? 0 : 1;
}

GLineSeg SideLine(const TEnd& End, int Which)
{
    // Runs from first to last point, so points between them do not affect the crossing.
    const TBoLoop& side = Side(End, Which);
    return {At(side, 0), At(side, side.Count() - 1)};
}

// The corner at this end of this side, in the outer loop and in the side loop.
void MoveCorner(const TEnd& End, int Which, const GPointF& To)
{
    TBoLoop& side = Side(End, Which);
    const int index = SideIndex(End, side);
    // The outer corner is found by the side's old end. Without a match within kSameCorner, only
    // the side loop moves.
    const GPointF from = At(side, index);
    TBoLoop& outer = End.Polygon->GetOuterLoop();
    for (int k = 0; k < outer.Count(); ++k)
        if (std::abs(outer[k].X - from.X) <= kSameCorner && std::abs(outer[k].Y - from.Y) <= kSameCorner) {
            outer[k].X = To.X;
            outer[k].Y = To.Y;
            break;
        }
    side[index].X = To.X;
    side[index].Y = To.Y;
}

bool Join(const TEnd& A, const TEnd& B)
{
    // The remainder by pi treats opposite directions as parallel too: 178° apart folds to 2°, or
    // 0.035, and is refused.
    const double turn = std::abs(std::remainder(std::atan2(A.Leaving.Y, A.Leaving.X) - std::atan2(B.Leaving.Y, B.Leaving.X),
                                                std::numbers::pi));
    if (turn <= kNearlyParallel)
        return false;
    const int facingA = FacingSide(A, B.Leaving);
    const int facingB = FacingSide(B, A.Leaving);
    const auto cross = [](const GLineSeg& S, const GLineSeg& T, GPointF& Out) {
        return GetLinesIntersection(GetLineEquation(S.P0, S.P1), GetLineEquation(T.P0, T.P1), Out);
    };
    GPointF inner, outer;
    // Both crossings must exist before a corner moves, so a failure leaves both outlines
    // unchanged. For centre lines (0,0)-(10,0) and (10,0)-(10,10), each 2 wide, inner is (9,1) and
    // outer (11,-1).
    if (!cross(SideLine(A, facingA), SideLine(B, facingB), inner) ||
        !cross(SideLine(A, 1 - facingA), SideLine(B, 1 - facingB), outer))
        return false;
    MoveCorner(A, facingA, inner);
    MoveCorner(B, facingB, inner);
    MoveCorner(A, 1 - facingA, outer);
    MoveCorner(B, 1 - facingB, outer);
    return true;
}

} // namespace

bool kvld::JoinLineAreaEnds(TCaMultiPolygon& A, TCaMultiPolygon& B, bool& Joined, double Distance)
{
    Joined = false;
    for (const bool firstA : {true, false})
        for (const bool firstB : {true, false}) {
            TEnd a, b;
            if (EndOf(A, firstA, a) && EndOf(B, firstB, b) && GetPointDistance(a.Point, b.Point) <= Distance && Join(a, b))
                Joined = true;
        }
    return Joined;
}
