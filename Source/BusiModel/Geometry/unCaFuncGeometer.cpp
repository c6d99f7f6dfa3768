// Basic measures, single points against segments and lines, line equations and
// directions.
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

#include <cmath>
#include <numbers>

using namespace kvld::geo;

// ---- Basic measures and comparisons ----------------------------------------

double GetPointDistance(const GPointF& P1, const GPointF& P2)
{
    return Distance(P1, P2);
}

double GetDistanceXY(double X1, double Y1, double X2, double Y2)
{
    return Distance({X1, Y1}, {X2, Y2});
}

bool IsSamePoint(const GPointF& P1, const GPointF& P2, double Tol)
{
    return SamePoint(P1, P2, Tol);
}

double GetCrossProduct(const GPointF& P1, const GPointF& P2, const GPointF& P0, double Tol)
{
    return Cross(P1, P2, P0, Tol);
}

double GetDotProduct(const GPointF& P1, const GPointF& P2, const GPointF& P0)
{
    return (P1.X - P0.X) * (P2.X - P0.X) + (P1.Y - P0.Y) * (P2.Y - P0.Y);
}

double ZeroIfTiny(double V, double Tol)
{
    return Tiny(V, Tol);
}

bool IsSameValueAuto(double A, double B, double Tol)
{
    return SameAuto(A, B, Tol);
}

int CompareValueAuto(double A, double B, double Tol)
{
    return CompareAuto(A, B, Tol);
}

// Truncates first and then judges the signed fraction with 0.01 of slack, so a value just short of
// a half still rounds outward: 2.495 leaves 0.495 and gives 3, -2.495 gives -3, while 2.48 stays
// 2.
std::int32_t RoundToInt(double X)
{
    constexpr std::int32_t kLimit = 2147483647;
    // Not a number has no integer; answering 0 keeps the conversion defined.
    if (std::isnan(X))
        return 0;
    const double t = std::trunc(X);
    // Both limits are tested before the cast, since converting a double outside the integer range
    // is undefined. They also leave room for the step of one further down.
    if (t >= kLimit)
        return kLimit;
    if (t <= -kLimit)
        return -kLimit;
    const auto whole = static_cast<std::int32_t>(t);
    const double f = X - t;
    if (CompareWithin(f, 0.5, 0.01) >= 0)
        return whole + 1;
    if (CompareWithin(f, -0.5, 0.01) <= 0)
        return whole - 1;
    return whole;
}

int StepCyclicIndex(int High, int Index, int Step)
{
    // No index lies in 0..High then; this also keeps the modulus non-zero.
    if (High < 0)
        return -1;
    int result = Index;
    // High + 1 is the number of positions. With High 3, index 3 moved by 1 gives 4 % 4 = 0, and
    // index 0 moved by -1 gives 3 % 4 = 3; High + 1 is added because % keeps the sign of its left
    // operand. A Step of 0 takes neither branch, so Index is only range-checked.
    if (Step > 0)
        result = (Index + Step) % (High + 1);
    else if (Step < 0)
        result = (High + 1 + Step + Index) % (High + 1);
    return (result < 0 || result > High) ? -1 : result;
}

GPointF OffsetPointRelative(const GPointF& Base, const GPointF& P, bool Add)
{
    return Add ? GPointF{P.X + Base.X, P.Y + Base.Y} : GPointF{P.X - Base.X, P.Y - Base.Y};
}

// ---- Points, lines and segments --------------------------------------------

bool IsPointOnSegment(const GLineSeg& Seg, const GPointF& Pt, double Tol, double EndTol)
{
    return PointOnSegment(Seg, Pt, Tol, EndTol);
}

bool IsPointOnSegmentPts(const GPointF& P0, const GPointF& P1, const GPointF& Pt, double Tol, double EndTol)
{
    return PointOnSegment(GLineSeg{P0, P1}, Pt, Tol, EndTol);
}

bool IsPointInsideSegment(const GLineSeg& Seg, const GPointF& Pt, double Tol, double EndTol)
{
    return PointOnSegment(Seg, Pt, Tol, EndTol) && !SamePoint(Pt, Seg.P0, EndTol) &&
           !SamePoint(Pt, Seg.P1, EndTol);
}

bool IsPointOnLine(const GLineSeg& Seg, const GPointF& Pt, double Tol)
{
    if (SamePoint(Pt, Seg.P0, Tol) || SamePoint(Pt, Seg.P1, Tol))
        return true;
    const double len = Tiny(Distance(Seg.P0, Seg.P1), Tol);
    const double d = Tiny(Distance(Pt, Seg.P0), Tol);
    if (len == 0 || d == 0)
        return false;
    // The cross product over both lengths is the sine of the angle at P0, so Tol limits an angle
    // and not an offset: with Tol 1e-6, a point 1000 away from P0 may lie nearly 0.001 beside the
    // line and still count.
    return Tiny(Cross(Seg.P1, Pt, Seg.P0, Tol) / (len * d), Tol) == 0;
}

double GetProjectionRatio(const GPointF& Pt, const GLineSeg& Seg)
{
    const double dx = Seg.P1.X - Seg.P0.X;
    const double dy = Seg.P1.Y - Seg.P0.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return kvld::kGeoNoRatio;
    // For the segment (0, 0)-(10, 0) and the point (5, 3) this is 50 / 100 = 0.5. Beyond the ends
    // the ratio falls below 0 or rises above 1, which GetPointSegmentDistance uses to clamp.
    return GetDotProduct(Pt, Seg.P1, Seg.P0) / len2;
}

GPointF GetPerpendicularFoot(const GPointF& Pt, const GLineSeg& Seg)
{
    const double t = GetProjectionRatio(Pt, Seg);
    if (t == kvld::kGeoNoRatio)
        return Seg.P0;
    return {Seg.P0.X + t * (Seg.P1.X - Seg.P0.X), Seg.P0.Y + t * (Seg.P1.Y - Seg.P0.Y)};
}

double GetPointSegmentDistance(const GPointF& Pt, const GLineSeg& Seg, GPointF& Out)
{
    // A zero-length segment needs no test of its own here: its marker ratio is greater than 1, so
    // the second branch takes P1. This depends on kGeoNoRatio staying large and positive.
    const double t = GetProjectionRatio(Pt, Seg);
    if (t < 0)
        Out = Seg.P0;
    else if (t > 1)
        Out = Seg.P1;
    else
        Out = {Seg.P0.X + t * (Seg.P1.X - Seg.P0.X), Seg.P0.Y + t * (Seg.P1.Y - Seg.P0.Y)};
    return Distance(Pt, Out);
}

double GetPointLineDistance(const GPointF& Pt, const GLineSeg& Seg, double Tol)
{
    const double len = Distance(Seg.P0, Seg.P1);
    if (SameWithin(len, 0, Tol))
        return Distance(Pt, Seg.P0);
    // The cross product is the area of the parallelogram over the segment; divided by the base it
    // leaves the height.
    return std::fabs(Cross(Pt, Seg.P1, Seg.P0, 0)) / len;
}

double GetPointPolylineDistance(const GPointF* Points, int N, const GPointF& Pt, GPointF& Out)
{
    if (N <= 1)
        return 0;
    double best = kvld::kGeoHuge;
    for (int i = 0; i + 1 < N; ++i) {
        GPointF nearest;
        const double d = GetPointSegmentDistance(Pt, GLineSeg{Points[i], Points[i + 1]}, nearest);
        if (d < best) {
            best = d;
            Out = nearest;
        }
    }
    return best;
}

// A positive Angle turns from the X axis towards the Y axis: (1, 0) about (0, 0) by pi / 2 gives
// (0, 1).
GPointF RotatePoint(const GPointF& C, const GPointF& P, double Angle)
{
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    const double dx = P.X - C.X;
    const double dy = P.Y - C.Y;
    return {C.X + c * dx - s * dy, C.Y + c * dy + s * dx};
}

namespace {
double LineAngleRad(const GPointF& P1, const GPointF& P2)
{
    return GetLineAngle(GLineSeg{P1, P2}) * std::numbers::pi / 180;
}
} // namespace

// The line angle lies in [0, 180] degrees, so the signs of the offsets follow from
// how the ends compare, not from the angle.
GPointF GetPointTowards(const GPointF& P1, const GPointF& P2, double Dist, double Tol)
{
    const double w = LineAngleRad(P1, P2);
    // The sine is never negative here, so the Y comparison supplies the direction. From (0, 0) to
    // (3, 4) the line angle is about 126.87 degrees, with cosine -0.6 and sine 0.8; Dist 5 then
    // gives (0 + 3, 0 + 4). Ends level within Tol move along X alone.
    switch (CompareWithin(P1.Y, P2.Y, Tol)) {
    case -1:
        return {P1.X - std::cos(w) * Dist, P1.Y + std::sin(w) * Dist};
    case 1:
        return {P1.X + std::cos(w) * Dist, P1.Y - std::sin(w) * Dist};
    default:
        return {CompareWithin(P1.X, P2.X, Tol) < 0 ? P1.X + Dist : P1.X - Dist, P1.Y};
    }
}

namespace {
// One axis of ShrinkSegmentEnds: Step is the share of a unit distance on this axis.
void MoveEndsApart(double V1, double V2, double Step, double D1, double D2, double Tol, double& Out1, double& Out2)
{
    Out1 = V1;
    Out2 = V2;
    // Step must not be negative, because the direction comes only from which end is larger.
    switch (CompareWithin(V1, V2, Tol)) {
    case 1:
        Out1 = V1 + Step * D1;
        Out2 = V2 - Step * D2;
        break;
    case -1:
        Out1 = V1 - Step * D1;
        Out2 = V2 + Step * D2;
        break;
    default:
        break;
    }
}
} // namespace

void ShrinkSegmentEnds(const GPointF& P1, const GPointF& P2, double D1, double D2, GPointF& Out1, GPointF& Out2,
                       double Tol)
{
    const double w = LineAngleRad(P1, P2);
    // The results are gathered in locals, so a caller may pass the same variables as input and
    // output: both axes read P1 and P2 before anything is written.
    GPointF a;
    GPointF b;
    MoveEndsApart(P1.Y, P2.Y, std::sin(w), D1, D2, Tol, a.Y, b.Y);
    // The cosine is negative for line angles above 90 degrees, hence the absolute value; the sine
    // needs none. With (0, 0), (3, 4) and D1 = 5, the first end moves to (-3, -4).
    MoveEndsApart(P1.X, P2.X, std::fabs(std::cos(w)), D1, D2, Tol, a.X, b.X);
    Out1 = a;
    Out2 = b;
}

void GetSegmentRectangle(double X1, double Y1, double X2, double Y2, double Width, TArrayGPointF& Out)
{
    double sine = 0;
    double cosine = 0;
    GetSegmentSinCos(X1, Y1, X2, Y2, sine, cosine);
    const double h = Width / 2;
    // The corners run round the rectangle, two at the first end and then two at the second. For
    // (0, 0)-(10, 0) and Width 4 they are (0, 2), (0, -2), (10, -2), (10, 2). A zero-length
    // segment gives a flat figure of height Width, as its direction is taken along X.
    Out.assign({{X1 + h * sine, Y1 - h * cosine}, {X1 - h * sine, Y1 + h * cosine},
                {X2 - h * sine, Y2 + h * cosine}, {X2 + h * sine, Y2 - h * cosine}});
}

// ---- Lines -----------------------------------------------------------------

GLineEquation GetLineEquation(const GPointF& P1, const GPointF& P2)
{
    GLineEquation line;
    // A nearly level line gets an exact 0, so GetLineSlope answers 0 for it. The sign of B then
    // still depends on the order of the points, as only a negative A flips the equation.
    line.A = SameWithin(P1.Y, P2.Y, 0) ? 0.0 : P2.Y - P1.Y;
    line.B = P1.X - P2.X;
    line.C = P1.Y * P2.X - P1.X * P2.Y;
    if (line.A < 0)
        line = {-line.A, -line.B, -line.C};
    return line;
}

GLineEquation GetLineEquationXY(double X1, double Y1, double X2, double Y2)
{
    return GetLineEquation(GPointF{X1, Y1}, GPointF{X2, Y2});
}

double GetLineSlope(const GLineEquation& L)
{
    // Tested before B, so the equation of two coinciding points, with A and B both 0, answers 0
    // and not the vertical marker.
    if (std::fabs(L.A) < 1e-20)
        return 0;
    if (std::fabs(L.B) < 1e-20)
        return kvld::kGeoHuge;
    return -L.A / L.B;
}

bool GetLinesIntersection(const GLineEquation& L1, const GLineEquation& L2, GPointF& Out, double Tol)
{
    const double a1 = Tiny(L1.A, Tol);
    const double b1 = Tiny(L1.B, Tol);
    const double a2 = Tiny(L2.A, Tol);
    const double b2 = Tiny(L2.B, Tol);
    const double det = a1 * b2 - a2 * b1;
    if (std::fabs(det) < TolOrDefault(Tol))
        return false;
    // Cramer's rule on A * X + B * Y + C = 0. The lines X = 2 (1, 0, -2) and Y = 3 (0, 1, -3) have
    // determinant 1 and give (2, 3).
    Out = {(b1 * L2.C - b2 * L1.C) / det, (a2 * L1.C - a1 * L2.C) / det};
    return true;
}

// ---- Angles and directions -------------------------------------------------

double GetVectorAngleAt(const GPointF& O, const GPointF& A, const GPointF& B, double Tol)
{
    const double a = Distance(A, O);
    const double b = Distance(B, O);
    const double c = Distance(A, B);
    if (a == 0 || b == 0 || c == 0)
        return 0;
    const double r = (a * a + b * b - c * c) / (2 * a * b);
    Tol = TolOrDefault(Tol);
    // Rounding can push the cosine past 1, where acos has no answer. The tolerance applies to the
    // cosine: at 1e-6, angles below about 0.0014 radians already become 0.
    if (r > 1 || SameWithin(r, 1, Tol))
        return 0;
    if (r < -1 || SameWithin(r, -1, Tol))
        return std::numbers::pi;
    const double theta = std::acos(r);
    const double cross = (A.X - O.X) * (B.Y - O.Y) - (B.X - O.X) * (A.Y - O.Y);
    // The cosine rule gives only the size of the angle; the cross product gives its side. A cross
    // product near 0 counts as positive.
    return (cross > 0 || SameWithinFine(cross, 0, 0)) ? theta : -theta;
}

double GetVectorsAngle(double Ax, double Ay, double Bx, double By)
{
    const double la = std::sqrt(Ax * Ax + Ay * Ay);
    const double lb = std::sqrt(Bx * Bx + By * By);
    if (la == 0 || lb == 0)
        return 0;
    const double s = (Bx * Ay - Ax * By) / (la * lb);
    const double c = (Ax * Bx + Ay * By) / (la * lb);
    double theta;
    if (s >= 1)
        theta = std::numbers::pi / 2;
    else if (s <= -1)
        theta = -std::numbers::pi / 2;
    else
        theta = std::asin(s);
    // asin covers only -pi / 2 to pi / 2, so the cosine picks the half-plane. For A (1, 0) and B
    // (-1, -1) the sine gives pi / 4, the cosine is negative, and the result is 3 pi / 4.
    if (c < 0)
        theta = std::numbers::pi - theta;
    else if (theta < 0)
        theta += 2 * std::numbers::pi;
    return theta;
}

double GetSegmentAngle(const GLineSeg& Seg)
{
    // With the X axis as the first vector, the angle grows towards decreasing Y: (0, 0)-(0, 5)
    // answers 270.
    return GetVectorsAngle(1, 0, Seg.P1.X - Seg.P0.X, Seg.P1.Y - Seg.P0.Y) * 180 / std::numbers::pi;
}

double GetLineAngle(const GLineSeg& Seg)
{
    const double a = GetSegmentAngle(Seg);
    // Exactly 180 is kept, so a horizontal line answers 0 or 180 depending on its direction;
    // comparisons must treat the two as equal.
    return a > 180 ? a - 180 : a;
}

namespace {
void SnapSinCos(double& Sin, double& Cos)
{
    // Both values change together so that the pair stays a unit vector; the sign of the larger one
    // is kept. It needs a sine and cosine of the same angle.
    if (SameWithin(Sin, 0, 1e-8)) {
        Sin = 0;
        Cos = Cos > 0 ? 1 : -1;
    } else if (SameWithin(Cos, 0, 1e-8)) {
        Cos = 0;
        Sin = Sin > 0 ? 1 : -1;
    }
}
} // namespace

void GetSinCos(double Angle, double& Sin, double& Cos)
{
    double s = std::sin(Angle);
    double c = std::cos(Angle);
    SnapSinCos(s, c);
    Sin = s;
    Cos = c;
}

void GetSegmentSinCos(double X1, double Y1, double X2, double Y2, double& Sin, double& Cos)
{
    const double len = GetDistanceXY(X1, Y1, X2, Y2);
    if (len == 0) {
        Sin = 0;
        Cos = 1;
        return;
    }
    double s = (Y1 - Y2) / len;
    double c = (X1 - X2) / len;
    SnapSinCos(s, c);
    Sin = s;
    Cos = c;
}
