/*
 * Measures L, angled L, cross and Z profiles from outlines that may begin at any vertex. A method
 * picks an anchor vertex close to the centre of the bounding box and reads the edge lengths by
 * stepping round the outline from there. The two L kinds handle either direction of the outline,
 * while the cross and the Z step forward only, so which edge lands under which key depends on the
 * order of the points. Defaults are appended before the checks, so they are already in the list
 * when an unusable outline raises an exception.
 */
#include "BusiModel/Commands/PillarConversion/unCaCADProfileParams.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// The outline's vertices with indices taken round its ends.
class TRing {
public:
    explicit TRing(const TArrayGPointF& Points) : P(Points) {}
    int Size() const { return static_cast<int>(P.size()); }
    const GPointF& operator[](int I) const
    {
        const int n = Size();
        // With six points, -1 gives 5 and 6 gives 0. The ring must not be empty, which the methods
        // check before they build it.
        return P[static_cast<std::size_t>(((I % n) + n) % n)];
    }
    double Length(int I, int J) const { return GetPointDistance((*this)[I], (*this)[J]); }

private:
    // A reference, not a copy: the outline has to outlive the ring.
    const TArrayGPointF& P;
};

// The vertex nearest to Centre among those Accept takes; LastOnTies keeps the
// later of equally near ones. Fallback when none is taken.
int Anchor(const TArrayGPointF& P, const GPointF& Centre, bool LastOnTies,
           const std::function<bool(const GPointF&)>& Accept, int Fallback)
{
    int found = Fallback;
    double best = 0;
    bool any = false;
    for (std::size_t i = 0; i < P.size(); ++i) {
        if (!Accept(P[i]))
            continue;
        const double d = GetPointDistance(P[i], Centre);
        // Ties are found by exact equality, so equally near vertices whose distances differ by
        // rounding go to the smaller one whatever LastOnTies says.
        if (!any || d < best || (LastOnTies && d == best)) {
            found = static_cast<int>(i);
            best = d;
            any = true;
        }
    }
    return found;
}

bool AnyVertex(const GPointF&) { return true; }

// The edge from vertex J to its neighbour that is not V; 0 when V is no
// neighbour of J.
double OtherEdgeLength(const TRing& R, int J, const GPointF& V)
{
    // Exact comparison of points works because the callers pass V from the same ring.
    if (R[J - 1] == V)
        return R.Length(J, J + 1);
    if (R[J + 1] == V)
        return R.Length(J, J - 1);
    return 0;
}

void Require(bool Holds, const char* Message)
{
    if (!Holds)
        throw kvld::Exception(Message);
}

// Trims floating-point noise to six decimals before a value is turned into text.
double Round6(double Value) { return RoundToDigit(Value, -6); }

} // namespace

void TCaLagonShapeParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                       const TArrayGPointF&) const
{
    AppendSectionParams(Params, {"a=100", "b=100", "c=100", "d=100"});
    Require(Outline.size() >= 3, "L形参数数据异常，匹配失败！");
    const TRing r(Outline);
    const int k = Anchor(Outline, GetBoxCentre(Outline), false, AnyVertex, 0);
    // The level edge at the inner corner always becomes "b" and the other one "c", whichever way
    // the outline runs. For (0,0), (300,0), (300,100), (100,100), (100,300), (0,300) the anchor is
    // (100,100); its next edge is upright, so the previous one gives b=200, then c=200, and the
    // leg ends give a=100 and d=100.
    const bool nextLevel = GetLineSlope(GetLineEquation(r[k], r[k + 1])) == 0;
    const int nb = nextLevel ? k + 1 : k - 1;
    const int nc = nextLevel ? k - 1 : k + 1;
    SetSectionParam(Params, "b", r.Length(k, nb));
    SetSectionParam(Params, "c", r.Length(k, nc));
    SetSectionParam(Params, "a", OtherEdgeLength(r, nc, r[k]));
    SetSectionParam(Params, "d", OtherEdgeLength(r, nb, r[k]));
}

void TCaLEagonParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                   const TArrayGPointF&) const
{
    AppendSectionParams(Params, {"jd=120", "C1=100", "C2=100", "C3=100", "C4=100", "L1=300", "L2=300"});
    constexpr const char* error = "L-e形参数数据异常，匹配失败！";
    Require(Outline.size() >= 4, error);
    const TRing r(Outline);
    const int k = Anchor(Outline, GetBoxCentre(Outline), true, AnyVertex, 0);
    // The angle at the anchor between its two edges, in degrees.
    const double jd = Round6(GetSegmentsAngle({r[k], r[k - 1]}, {r[k], r[k + 1]}) * 180 / std::numbers::pi);
    const double w1 = r.Length(k + 1, k + 2);
    const double w2 = r.Length(k - 1, k - 2);
    const double t = std::tan(jd / 2 * std::numbers::pi / 180);
    // The tangent is a divisor below, so an angle of 0 has to be refused here.
    Require(std::isfinite(t) && t != 0, error);
    // Shortens the outer edge to the length along the middle of the leg: at 90 degrees the tangent
    // is 1, so an outer edge of 300 on a leg 100 wide gives 300 - 50 = 250.
    const double l1 = Round6(r.Length(k + 2, k + 3)) - (w1 / 2) / t;
    const double l2 = Round6(r.Length(k - 2, k - 3)) - (w2 / 2) / t;
    const bool counterClockwise = IsPolygonCounterClockwise(Outline.data(), r.Size());
    SetSectionParamText(Params, "jd", kvld::FloatToStr(jd));
    // A leg's width is split evenly over its two keys, half to each side.
    for (const char* name : {"C1", "C2"})
        SetSectionParamText(Params, name, kvld::FloatToStr(Round6(w2 / 2)));
    for (const char* name : {"C3", "C4"})
        SetSectionParamText(Params, name, kvld::FloatToStr(Round6(w1 / 2)));
    // l1 belongs to the leg reached by stepping forward from the anchor, so the direction of the
    // outline decides which of the two keys it fills.
    SetSectionParamText(Params, "L1", kvld::FloatToStr(counterClockwise ? l2 : l1));
    SetSectionParamText(Params, "L2", kvld::FloatToStr(counterClockwise ? l1 : l2));
}

void TCaCrossagonParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                      const TArrayGPointF&) const
{
    AppendSectionParams(Params, {"a=100", "b=100", "c=100", "d=100", "e=100", "f=100"});
    Require(!Outline.empty(), "十字形参数数据异常，匹配失败！");
    const TRing r(Outline);
    const GPointF c = GetBoxCentre(Outline);
    // Takes the inner corner at the lower left: in a 300 by 300 cross with arms 100 wide,
    // (100,100) is about 71 from the centre, the arm ends about 158. Without a vertex strictly
    // below and left of the centre, the walk starts at index 0.
    const int e = Anchor(Outline, c, true, [&](const GPointF& p) { return p.X < c.X && p.Y < c.Y; }, 0);
    SetSectionParam(Params, "a", r.Length(e - 1, e));
    SetSectionParam(Params, "b", r.Length(e + 1, e + 2));
    // The keys follow the walk round the outline, not the alphabet; the edge from e to e + 1 is
    // passed over.
    SetSectionParam(Params, "d", r.Length(e + 2, e + 3));
    SetSectionParam(Params, "c", r.Length(e + 3, e + 4));
    SetSectionParam(Params, "e", r.Length(e + 4, e + 5));
    SetSectionParam(Params, "f", r.Length(e + 5, e + 6));
}

void TCaZagonShapeParam::ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool,
                                       const TArrayGPointF&) const
{
    AppendSectionParams(Params, {"a=100", "b=100", "c=100", "d=100", "e=100", "f=100"});
    Require(!Outline.empty(), "Z字形参数数据异常，匹配失败！");
    const TRing r(Outline);
    const GPointF c = GetBoxCentre(Outline);
    // Only vertices strictly below the centre compete, and the later of two equally near ones
    // wins.
    const int g = Anchor(Outline, c, true, [&](const GPointF& p) { return p.Y < c.Y; }, 0);
    // Rounded before the subtractions below, so that the differences are whole too: edges of 99.6
    // and 299.7 give 300 - 100 = 200, not 200.1.
    const auto d = static_cast<double>(kvld::Round(r.Length(g, g + 1)));
    const auto cc = static_cast<double>(kvld::Round(r.Length(g + 1, g + 2)));
    SetSectionParam(Params, "d", d);
    SetSectionParam(Params, "c", cc);
    SetSectionParam(Params, "e", static_cast<double>(kvld::Round(r.Length(g + 2, g + 3))) - d);
    SetSectionParam(Params, "b", static_cast<double>(kvld::Round(r.Length(g + 3, g + 4))) - cc);
    // These two are no part of a difference and keep their measured fractions.
    SetSectionParam(Params, "f", r.Length(g + 4, g + 5));
    SetSectionParam(Params, "a", r.Length(g + 5, g + 6));
}

void TCaTagonParam::ComputeParams(const TArrayGPointF&, TCaSectionParamLines&, bool, const TArrayGPointF&) const
{
}
