/*
 * Derives the parameters of polygonal sections from the vertices of an outline. The methods append
 * default values first and then overwrite them with measured ones, so an outline of the wrong
 * vertex count or without the expected symmetry leaves the defaults standing instead of raising an
 * error. The outline may begin at any vertex: the isosceles kinds try one starting index after
 * another, with At wrapping the indices, until the symmetry test holds. Outside pile caps those
 * kinds leave the parameter list untouched.
 */
#include "BusiModel/Commands/PillarConversion/unCaCADPolygonParams.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <cmath>
#include <optional>

namespace {

const GPointF& At(const TArrayGPointF& P, int I)
{
    const int n = static_cast<int>(P.size());
    // The double remainder also wraps negative indices: with five points, -1 gives 4 and 7 gives
    // 2. An empty outline would divide by zero, so callers check the count first.
    return P[static_cast<std::size_t>(((I % n) + n) % n)];
}

GLineSeg Side(const TArrayGPointF& P, int I, int J) { return {At(P, I), At(P, J)}; }

double Length(const GLineSeg& S) { return GetPointDistance(S.P0, S.P1); }

double LineDistance(const GPointF& Pt, const GLineSeg& Line, double Tol = 1e-4)
{
    return GetPointLineDistance(Pt, Line, Tol);
}

// The apex's perpendicular falls on the middle of the opposite side.
bool IsApexOver(const GPointF& Apex, const GLineSeg& Opposite)
{
    // Such an apex has two equal legs. In a regular figure every vertex passes, and the callers'
    // loops then settle on the first.
    const GPointF foot = GetPerpendicularFoot(Apex, Opposite);
    return std::fabs(foot.X - (Opposite.P0.X + Opposite.P1.X) / 2) <= 1e-4 &&
           std::fabs(foot.Y - (Opposite.P0.Y + Opposite.P1.Y) / 2) <= 1e-4;
}

void RegularValues(const TArrayGPointF& P, TCaSectionParamLines& Params)
{
    // Equal sides make the first edge enough; with fewer than two points "a" stays 100.
    AppendSectionParams(Params, {"a=100"});
    if (P.size() >= 2)
        SetSectionParam(Params, "a", GetPointDistance(P[0], P[1]));
}

// A pair of parallel opposite sides of a hexagon, the shorter first, with the
// chord that joins the vertices beside the first side.
struct THexagonSides {
    GLineSeg Short;
    GLineSeg Long;
    // Runs between the two parallel sides and is the base line from which both depths are
    // measured.
    GLineSeg Chord;
};

std::optional<THexagonSides> FindParallelSides(const TArrayGPointF& P, int Candidates, bool RightAngled)
{
    // Sides i and i + 3 face each other, so three candidates cover every pair. Six visit each pair
    // twice with the roles exchanged, which the right-angled case needs because only the side
    // before e2 is tested for the right angle.
    for (int i = 0; i < Candidates; ++i) {
        const GLineSeg e1 = Side(P, i, i + 1);
        const GLineSeg e2 = Side(P, i + 3, i + 4);
        if (!IsSegmentsParallel(e1, e2, 1))
            continue;
        if (RightAngled && (!IsSegmentsPerpendicular(e2, Side(P, i + 2, i + 3), 1) ||
                            std::fabs(Length(e1) - Length(e2)) <= 1e-4))
            continue;
        // Sides equal within 1e-4 keep their outline order. For i = 0 the pair is 0-1 and 3-4, and
        // the chord joins vertices 5 and 2.
        const bool swap = Length(e1) > Length(e2) + 1e-4;
        return THexagonSides{swap ? e2 : e1, swap ? e1 : e2, Side(P, i - 1, i + 2)};
    }
    return std::nullopt;
}

void SetDepths(const THexagonSides& S, TCaSectionParamLines& Params)
{
    // Both depths start from the chord, so d + e is the full distance between the parallel sides.
    SetSectionParam(Params, "d", LineDistance(S.Short.P0, S.Chord));
    SetSectionParam(Params, "e", LineDistance(S.Long.P0, S.Chord));
}

} // namespace

void TCaEPentagonParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                      const TArrayGPointF&) const
{
    RegularValues(Outline, Params);
}

void TCaEHexagonParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                     const TArrayGPointF&) const
{
    RegularValues(Outline, Params);
}

void TCaEightagonParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                      const TArrayGPointF&) const
{
    RegularValues(Outline, Params);
}

void TCaIsoscelesPentagonParam::ComputeParams(const TArrayGPointF& P, TCaSectionParamLines& Params, bool IsPileCap,
                                              const TArrayGPointF&) const
{
    // Nothing is appended in this case, not even the defaults.
    if (!IsPileCap)
        return;
    AppendSectionParams(Params, {"b=600", "c=800", "d=1000", "e=1200"});
    if (P.size() != 5)
        return;
    for (int i = 0; i < 5; ++i) {
        // With the apex at 0 the base is 2-3 and the chord joins the shoulders 1 and 4.
        const GLineSeg base = Side(P, i + 2, i + 3);
        if (!IsApexOver(At(P, i), base))
            continue;
        const GLineSeg chord = Side(P, i + 1, i - 1);
        // The first apex found is final: if its chord is not parallel to the base, the defaults
        // stay and no other vertex is tried.
        if (!IsSegmentsParallel(base, chord, 1))
            return;
        GPointF nearest;
        // For the apex (600,1400), shoulders (1200,800) and (0,800) and base (1100,0) to (100,0)
        // this gives b=600, c=800, d=1000 and e=1200.
        SetSectionParam(Params, "b", GetPointSegmentDistance(At(P, i), chord, nearest));
        SetSectionParam(Params, "c", LineDistance(At(P, i + 1), base));
        SetSectionParam(Params, "d", Length(base));
        SetSectionParam(Params, "e", Length(chord));
        return;
    }
}

void TCaIsoscelesHexagonParam::ComputeParams(const TArrayGPointF& P, TCaSectionParamLines& Params, bool IsPileCap,
                                             const TArrayGPointF&) const
{
    if (!IsPileCap)
        return;
    AppendSectionParams(Params, {"a=400", "b=800", "c=600", "d=460", "e=230"});
    if (P.size() != 6)
        return;
    // Equal parallel sides are accepted here, and no right angle is asked for.
    const std::optional<THexagonSides> sides = FindParallelSides(P, 3, false);
    if (!sides)
        return;
    SetSectionParam(Params, "a", Length(sides->Short));
    SetSectionParam(Params, "b", Length(sides->Chord));
    SetSectionParam(Params, "c", Length(sides->Long));
    SetDepths(*sides, Params);
}

void TCaIsoscelesRightangleHexagonParam::ComputeParams(const TArrayGPointF& P, TCaSectionParamLines& Params,
                                                       bool IsPileCap, const TArrayGPointF& Piles) const
{
    if (!IsPileCap)
        return;
    // The pile count selects the set of keys as well as the values: "b" exists only with three
    // piles.
    const bool threePiles = Piles.size() == 3;
    if (threePiles)
        AppendSectionParams(Params, {"a=300", "b=300", "c=600", "d=300", "e=525"});
    else
        AppendSectionParams(Params, {"a=400", "c=800", "d=460", "e=230"});
    if (P.size() != 6)
        return;
    const std::optional<THexagonSides> sides = FindParallelSides(P, 6, true);
    if (!sides)
        return;
    if (!threePiles) {
        SetSectionParam(Params, "a", Length(sides->Short));
        SetSectionParam(Params, "c", Length(sides->Long));
        SetDepths(*sides, Params);
        return;
    }
    TArrayGPointF nearest;
    PilesNearestToEdge(sides->Long, Piles, nearest, 1.0);
    // The pile spacing is measured between exactly two piles along the long side; any other number
    // keeps the defaults.
    if (nearest.size() != 2)
        return;
    // The chord starts at the vertex before the short side's pair.
    const double h = LineDistance(sides->Chord.P0, sides->Long) / 2;
    // Half sizes are stored, so that b + c equals g and d + e is half the long side. With a long
    // side of 1650, piles 1050 apart, the chord 600 from the long side and 900 from a short side
    // of 600, the results are a=300, b=300, c=900-300=600, d=825-525=300 and e=525.
    const double q = GetPointDistance(nearest[0], nearest[1]) / 2;
    const double g = LineDistance(sides->Short.P0, sides->Chord, 0);
    SetSectionParam(Params, "a", Length(sides->Short) / 2);
    SetSectionParam(Params, "b", h);
    SetSectionParam(Params, "c", g - h);
    SetSectionParam(Params, "d", Length(sides->Long) / 2 - q);
    SetSectionParam(Params, "e", q);
}

void TCaIsocelesTriangleParam::ComputeParams(const TArrayGPointF& P, TCaSectionParamLines& Params, bool IsPileCap,
                                             const TArrayGPointF&) const
{
    if (!IsPileCap)
        return;
    AppendSectionParams(Params, {"b=800", "c=800"});
    if (P.size() != 3)
        return;
    for (int i = 0; i < 3; ++i) {
        const GLineSeg opposite = Side(P, i + 1, i + 2);
        // No vertex passes when the triangle is not isosceles, and both defaults of 800 remain.
        if (!IsApexOver(P[static_cast<std::size_t>(i)], opposite))
            continue;
        SetSectionParam(Params, "b", Length(opposite));
        // The foot lies on the middle of the base, so this distance is the height.
        SetSectionParam(Params, "c", GetPointDistance(P[static_cast<std::size_t>(i)],
                                                      GetPerpendicularFoot(P[static_cast<std::size_t>(i)], opposite)));
        return;
    }
}
