// Fill-up of linear joints: where two linear components meet at an angle, outer
// corners of their outlines move so that the side lines meet exactly, which makes
// areas and deductions of both come out right.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"

#include <cmath>
#include <numbers>

using unCaMultiPolygon::TBoLoop;
using unCaMultiPolygon::TPoint2D;

namespace {

// About 5 degrees: side lines closer to parallel than this are not joined.
constexpr double kNearParallel = 0.0873;
constexpr double kFarAway = 1e10;

GLineSeg Seg(const TPoint2D& A, const TPoint2D& B) { return {A.ToGPointF(), B.ToGPointF()}; }

bool IsAtMost(double Value, double Limit) { return Value < Limit || kvld::geo::SameWithin(Value, Limit, 0); }

// The lines are far enough from parallel and do not overlap.
bool MayJoin(const GLineSeg& A, const GLineSeg& B)
{
    const double angle = std::fabs(GetSegmentsAngle(A, B, 1e-6));
    if (angle < kNearParallel || std::numbers::pi - angle < kNearParallel)
        return false;
    return !IsSegmentsOverlap(A, B, 0.01, 0.01);
}

// Where the lines through A and B meet, when they do within reach.
bool MeetingPoint(const GLineSeg& A, const GLineSeg& B, GPointF& X)
{
    if (!GetLinesIntersection(GetLineEquation(A.P0, A.P1), GetLineEquation(B.P0, B.P1), X, 0))
        return false;
    return X.X < kFarAway && X.Y < kFarAway;
}

// For this centre-line segment S and the other's O: whether an end of S lies
// within Distance of O (AtStart tells which) and the line of S meets O.
bool FindMidJoint(const GPointF& S1, const GPointF& S2, const GPointF& O1, bool& AtStart, GPointF& X,
                  double Distance, const GPointF& O2)
{
    const GLineSeg s{S1, S2};
    const GLineSeg o{O1, O2};
    // Perpendicular joints are not filled up.
    if (kvld::geo::SameWithin(std::fabs(GetSegmentsAngle(s, o, 1e-6)), std::numbers::pi / 2, 1e-6))
        return false;
    if (!GetSegmentLineIntersection(o, s, X, 1e-6, 1e-6) || !IsPointOnSegment(o, X, 1e-6, 1e-6))
        return false;
    GPointF nearest;
    if (IsAtMost(GetPointSegmentDistance(S1, o, nearest), Distance)) {
        AtStart = true;
        return true;
    }
    if (IsAtMost(GetPointSegmentDistance(S2, o, nearest), Distance)) {
        AtStart = false;
        return true;
    }
    return false;
}

// The first two points of a side line, or its last two (end first).
struct TSideEnd {
    TPoint2D* FEnd = nullptr;
    TPoint2D* FNext = nullptr;
};

TSideEnd SideEnd(TBoLoop& Side, bool AtStart)
{
    const int n = Side.Count();
    if (n < 2)
        return {};
    return AtStart ? TSideEnd{Side.GetPoint(0), Side.GetPoint(1)} : TSideEnd{Side.GetPoint(n - 1), Side.GetPoint(n - 2)};
}

} // namespace

bool TCaMultiPolygon::ExtendSide(TPoint2D& P1, const TPoint2D& P2, const TPoint2D& P3, const TPoint2D& P4)
{
    const GLineSeg side = Seg(P1, P2);
    const GLineSeg other = Seg(P3, P4);
    if (!MayJoin(side, other))
        return false;
    GPointF x;
    if (MeetingPoint(side, other, x) && IsPointOnSegment(other, x, 0.0001, 0.0001)) {
        bool moved = false;
        FOuter.MovePointTo(P1, x, moved);
        P1.IsFillUp = true;
    }
    return P1.IsFillUp;
}

bool TCaMultiPolygon::ExtendBoth(TCaMultiPolygon* Other, const TPoint2D& P, bool& Continue, bool& Moved,
                                 const TPoint2D& Q2, const TPoint2D& Q1, const TPoint2D& Pn)
{
    Continue = true;
    const GLineSeg side = Seg(P, Pn);
    const GLineSeg other = Seg(Q1, Q2);
    if (!MayJoin(side, other))
        return false;
    GPointF x;
    if (!MeetingPoint(side, other, x))
        return false;
    bool found = Other->GetOuterLoop().MovePointTo(Q1, x, Moved);
    // The corner may lie in another piece of the other component.
    if (TCaMultiPolygonList* pieces = Other->GetOwnerList(); !found && pieces)
        for (int i = 1; i < pieces->GetCount() && !found; ++i)
            found = pieces->GetPolygon(i)->GetOuterLoop().MovePointTo(Q1, x, Moved);
    if (!found) {
        Continue = false;
        return false;
    }
    bool ownMoved = false;
    FOuter.MovePointTo(P, x, ownMoved);
    return true;
}

bool TCaMultiPolygon::FillUpTJoint(TCaMultiPolygon* Other, double Distance)
{
    if (!Other || FMid.Count() < 2 || Other->FMid.Count() < 2)
        return false;
    bool atStart = false;
    GPointF x;
    if (!FindMidJoint(FMid[0].ToGPointF(), FMid[FMid.Count() - 1].ToGPointF(), Other->FMid[0].ToGPointF(), atStart,
                      x, Distance, Other->FMid[Other->FMid.Count() - 1].ToGPointF()))
        return false;
    TPoint2D& end = atStart ? FMid[0] : FMid[FMid.Count() - 1];
    if (end.IsFillUp)
        return false;

    // Of the other's side lines, the one nearer to the joining end.
    const TSideEnd first1 = SideEnd(Other->FSide1, true);
    const TSideEnd first2 = SideEnd(Other->FSide2, true);
    if (!first1.FEnd || !first2.FEnd)
        return false;
    const GPointF e = end.ToGPointF();
    const bool useSide1 = GetPointLineDistance(e, Seg(*first1.FEnd, *first1.FNext), 1e-6) <
                          GetPointLineDistance(e, Seg(*first2.FEnd, *first2.FNext), 1e-6);
    const TSideEnd& target = useSide1 ? first1 : first2;

    const TSideEnd own1 = SideEnd(FSide1, atStart);
    const TSideEnd own2 = SideEnd(FSide2, atStart);
    if (!own1.FEnd || !own2.FEnd)
        return false;
    const bool done1 = ExtendSide(*own1.FEnd, *own1.FNext, *target.FEnd, *target.FNext);
    const bool done2 = ExtendSide(*own2.FEnd, *own2.FNext, *target.FEnd, *target.FNext);
    if (!done1 || !done2)
        return false;
    end.IsFillUp = true;
    return true;
}

bool TCaMultiPolygon::FillUpLJoint(TCaMultiPolygon* Other, bool& Moved, double Distance)
{
    Moved = false;
    if (!Other || FMid.Count() < 2 || Other->FMid.Count() < 2)
        return false;
    bool result = false;

    // One pair of centre-line ends; Crossed pairs side 1 with the other's side 2.
    const auto tryPair = [&](bool OwnStart, bool OtherStart, bool Crossed) {
        TPoint2D& own = OwnStart ? FMid[0] : FMid[FMid.Count() - 1];
        TPoint2D& other = OtherStart ? Other->FMid[0] : Other->FMid[Other->FMid.Count() - 1];
        if (own.IsFillUp || other.IsFillUp || &own == &other)
            return;
        if (!IsAtMost(GetDistanceXY(own.X, own.Y, other.X, other.Y), Distance))
            return;
        const TSideEnd own1 = SideEnd(FSide1, OwnStart);
        const TSideEnd own2 = SideEnd(FSide2, OwnStart);
        const TSideEnd other1 = SideEnd(Crossed ? Other->FSide2 : Other->FSide1, OtherStart);
        const TSideEnd other2 = SideEnd(Crossed ? Other->FSide1 : Other->FSide2, OtherStart);
        if (!own1.FEnd || !own2.FEnd || !other1.FEnd || !other2.FEnd)
            return;
        bool cont = true;
        bool moved = false;
        const bool done1 = ExtendBoth(Other, *own1.FEnd, cont, moved, *other1.FNext, *other1.FEnd, *own1.FNext);
        Moved = Moved || moved;
        if (!cont)
            return;
        const bool done2 = ExtendBoth(Other, *own2.FEnd, cont, moved, *other2.FNext, *other2.FEnd, *own2.FNext);
        Moved = Moved || moved;
        if (done1 && done2) {
            own.IsFillUp = true;
            other.IsFillUp = true;
            result = true;
        }
    };
    tryPair(true, true, true);
    tryPair(true, false, false);
    tryPair(false, true, false);
    tryPair(false, false, true);
    return result;
}
