/*
 * Measures a rectangular outline into name=value lines, choosing the formulas by whether it is a
 * pile cap and by the number of piles. Each branch appends default lines first and overwrites them
 * afterwards, because SetSectionParam changes a name already in the list and adds none. Sides come
 * from CrossedLengthFor, pile distances from the piles nearest to two neighbouring edges. With two
 * or more piles, a layout that does not fit keeps the defaults, whereas sides that cannot be
 * measured raise kRectangleError.
 */
#include "BusiModel/Commands/PillarConversion/unCaCADRectangleParams.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldErrors.h"

namespace {

constexpr const char* kRectangleError = "矩形参数数据异常，匹配失败！";

double Length(const GPointF& A, const GPointF& B) { return GetPointDistance(A, B); }

// The crossed lengths of the first and of the closing edge; Vertical tells
// whether the first edge stands upright to the centre's perpendicular.
struct TSides {
    double First = 0;
    double Closing = 0;
    bool Vertical = false;
};

// For the outline (0,0), (400,0), (400,600), (0,600) the perpendicular to the first edge is
// upright and meets that edge, so First is 400; the one to the closing edge is level and meets the
// 600 edge first, so Closing is 600.
TSides MeasureSides(const TCaBaseCADSectionParam& Kind, const TArrayGPointF& Outline)
{
    if (Outline.size() < 2)
        throw kvld::Exception(kRectangleError);
    TSides sides;
    sides.First = CrossedLengthFor(Kind, Outline, {Outline[0], Outline[1]}, &sides.Vertical, kRectangleError);
    sides.Closing = CrossedLengthFor(Kind, Outline, {Outline.back(), Outline[0]}, nullptr, kRectangleError);
    return sides;
}

// Across the vertical first edge goes Along; the other name takes the other side.
void SetSides(const TCaBaseCADSectionParam& Kind, const TArrayGPointF& Outline, TCaSectionParamLines& Params,
              const char* Across, const char* Along)
{
    // Started one point later, the same 400 by 600 outline swaps both the measures and the names,
    // so the lines come out equal.
    const TSides sides = MeasureSides(Kind, Outline);
    SetSectionParam(Params, sides.Vertical ? Along : Across, sides.First);
    SetSectionParam(Params, sides.Vertical ? Across : Along, sides.Closing);
}

void TwoPileValues(const TArrayGPointF& P, TCaSectionParamLines& Params, const TArrayGPointF& Piles)
{
    AppendSectionParams(Params, {"b=350", "d=300", "e=550"});
    if (P.size() != 4 || Piles.size() != 2)
        return;
    const double s = Length(Piles[0], Piles[1]);
    // Piles that do not run parallel to the first edge make the second edge the long one, without
    // a further test.
    const bool along = IsSegmentsParallel({P[0], P[1]}, {Piles[0], Piles[1]}, 1);
    const GLineSeg longEdge = along ? GLineSeg{P[0], P[1]} : GLineSeg{P[1], P[2]};
    const GLineSeg crossEdge = along ? GLineSeg{P[1], P[2]} : GLineSeg{P[2], P[3]};
    // Edges of 1700 and 700 with piles 1100 apart give b=350, e=550 and d=(1700-1100)/2=300.
    SetSectionParam(Params, "b", Length(crossEdge.P0, crossEdge.P1) / 2);
    SetSectionParam(Params, "e", s / 2);
    SetSectionParam(Params, "d", (Length(longEdge.P0, longEdge.P1) - s) / 2);
}

TArrayGPointF Nearest(const GPointF& A, const GPointF& B, const TArrayGPointF& Piles)
{
    TArrayGPointF found;
    PilesNearestToEdge({A, B}, Piles, found, 1.0);
    return found;
}

void FourPileValues(const TArrayGPointF& P, TCaSectionParamLines& Params, const TArrayGPointF& Piles)
{
    AppendSectionParams(Params, {"b=300", "c=550", "d=300", "e=550"});
    if (P.size() != 4)
        return;
    const TArrayGPointF a = Nearest(P[0], P[1], Piles);
    const TArrayGPointF b = Nearest(P[1], P[2], Piles);
    // Both edges need exactly two nearest piles. A fifth pile further inside is not among them.
    if (a.size() != 2 || b.size() != 2)
        return;
    SetSectionParam(Params, "b", (Length(P[1], P[2]) - Length(b[0], b[1])) / 2);
    SetSectionParam(Params, "c", Length(b[0], b[1]) / 2);
    SetSectionParam(Params, "d", (Length(P[0], P[1]) - Length(a[0], a[1])) / 2);
    SetSectionParam(Params, "e", Length(a[0], a[1]) / 2);
}

void SixPileValues(const TArrayGPointF& P, TCaSectionParamLines& Params, const TArrayGPointF& Piles)
{
    AppendSectionParams(Params, {"b=300", "c=550", "d=300", "e=1050"});
    if (P.size() != 4)
        return;
    const TArrayGPointF first = Nearest(P[0], P[1], Piles);
    const TArrayGPointF second = Nearest(P[1], P[2], Piles);
    double twoEdge = 0, threeEdge = 0;
    TArrayGPointF two, three;
    // Either the first or the second edge may be the one with three piles, so the outline can
    // start at either side.
    if (first.size() == 2 && second.size() == 3) {
        twoEdge = Length(P[0], P[1]);
        threeEdge = Length(P[1], P[2]);
        two = first;
        three = second;
    } else if (first.size() == 3 && second.size() == 2) {
        threeEdge = Length(P[0], P[1]);
        twoEdge = Length(P[1], P[2]);
        three = first;
        two = second;
    } else {
        return;
    }
    SetSectionParam(Params, "b", (twoEdge - Length(two[0], two[1])) / 2);
    SetSectionParam(Params, "c", Length(two[0], two[1]) / 2);
    // The three piles are sorted by X then Y, so 0 and 2 are the outer ones: 2100 between them on
    // an edge of 2700 gives d=300 and e=1050.
    SetSectionParam(Params, "d", (threeEdge - Length(three[0], three[2])) / 2);
    SetSectionParam(Params, "e", Length(three[0], three[2]) / 2);
}

} // namespace

// A cap on three piles, or on more than six, matches no branch and gets no lines.
void TCaRectangleParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                                      const TArrayGPointF& Piles) const
{
    if (!IsPileCap) {
        AppendSectionParams(Params, {"b=100", "h=100"});
        SetSides(*this, Outline, Params, "b", "h");
    } else if (Piles.size() < 2) {
        AppendSectionParams(Params, {"a=1500", "b=1500"});
        SetSides(*this, Outline, Params, "a", "b");
    } else if (Piles.size() == 2) {
        TwoPileValues(Outline, Params, Piles);
    } else if (Piles.size() == 4 || Piles.size() == 5) {
        FourPileValues(Outline, Params, Piles);
    } else if (Piles.size() == 6) {
        SixPileValues(Outline, Params, Piles);
    }
}

void TCaCuboidParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                   const TArrayGPointF&) const
{
    AppendSectionParams(Params, {"a=400", "b=400"});
    SetSides(*this, Outline, Params, "a", "b");
}
