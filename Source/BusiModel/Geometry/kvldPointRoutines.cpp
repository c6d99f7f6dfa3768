/*
 * Provides tolerance-based plan geometry on model points: an ordering, the midlines between
 * parallel polygon edges, and the tangent of a circle given by three points. FindParallelMidlines
 * relies on ComparePointsXY twice, to orient edges before pairing their ends and to sort the
 * points it finds. TangentOfArcAt works independently and rejects degenerate input before it
 * divides.
 */
#include "BusiModel/Geometry/kvldPointRoutines.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "Platform/Core/kvldStableSort.h"

#include <cmath>

using kvld::geo::CompareWithin;
using kvld::geo::SameWithin;

namespace {

// Serves for coordinates and distances, and in AreParallel for angles in degrees.
constexpr double kPlanTol = 0.01;

GPointF At(const TCaPoint& P) { return {P.GetX(), P.GetY()}; }

GPointF Middle(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

// Edge Index of the closed polygon, from its lesser to its greater end.
GLineSeg OrientedEdge(const TCaPointList& Points, int Index)
{
    const TCaPoint& a = *Points.GetPoint(Index);
    const TCaPoint& b = *Points.GetPoint((Index + 1) % Points.GetCount());
    // A common orientation makes P0 match P0 when midpoints are taken; otherwise edges running
    // opposite ways would be paired crosswise.
    return ComparePointsXY(a, b) <= 0 ? GLineSeg{At(a), At(b)} : GLineSeg{At(b), At(a)};
}

bool AreParallel(const GLineSeg& S1, const GLineSeg& S2)
{
    const double d = std::fabs(GetLineAngle(S1) - GetLineAngle(S2));
    return SameWithin(d, 0, kPlanTol) || SameWithin(d, 180, kPlanTol);
}

std::unique_ptr<TCaPoint> NewPoint(const GPointF& At)
{
    auto point = kvld::MakeObject<TCaPoint>();
    point->SetX(At.X);
    point->SetY(At.Y);
    return point;
}

} // namespace

int ComparePointsXY(const TCaPoint& P, const TCaPoint& Q)
{
    // An X difference within the tolerance counts as a tie: (100.005, 5) comes before (100, 9)
    // because Y decides.
    if (const int byX = CompareWithin(P.GetX(), Q.GetX(), kPlanTol); byX != 0)
        return byX;
    return CompareWithin(P.GetY(), Q.GetY(), kPlanTol);
}

bool FindParallelMidlines(const TCaPointList* Points, std::vector<std::unique_ptr<TCaPoint>>* Result, double Width)
{
    if (!Points || !Result || SameWithin(Width, 0, kPlanTol) || Points->GetCount() % 2 != 0)
        return false;
    const int n = Points->GetCount();
    for (int i = 0; i < n; ++i) {
        const GLineSeg edge = OrientedEdge(*Points, i);
        for (int j = i + 1; j < n; ++j) {
            const GLineSeg other = OrientedEdge(*Points, j);
            if (!AreParallel(edge, other) || !SameWithin(GetPointLineDistance(other.P0, edge), Width, kPlanTol))
                continue;
            // For a 1000 x 200 rectangle at the origin and a Width of 200, the long edges give (0,
            // 100) and (1000, 100).
            Result->push_back(NewPoint(Middle(edge.P0, other.P0)));
            Result->push_back(NewPoint(Middle(edge.P1, other.P1)));
            break;
        }
    }
    // Two or three points keep the order in which they were found, repeats included.
    if (Result->size() > 3) {
        kvld::StableSortCompare(Result->begin(), Result->end(),
                                [](const auto& A, const auto& B) { return ComparePointsXY(*A, *B); });
        // From the end, so that each point is held against its neighbour as sorted.
        for (std::size_t k = Result->size() - 1; k > 0; --k) {
            const TCaPoint& p = *(*Result)[k];
            const TCaPoint& before = *(*Result)[k - 1];
            if (SameWithin(p.GetX(), before.GetX(), kPlanTol) && SameWithin(p.GetY(), before.GetY(), kPlanTol))
                Result->erase(Result->begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // Points already in Result on entry count as well.
    return Result->size() > 1;
}

bool TangentOfArcAt(const TCaPoint& P1, const TCaPoint& P2, const TCaPoint& P3, double Tol, GLineEquation& Line,
                    const TCaPoint& P4)
{
    Tol = kvld::geo::TolOrDefault(Tol);
    const GPointF a = At(P1), b = At(P2), c = At(P3), t = At(P4);
    // Must come before the cosine, whose divisor would be 0 if P1 coincided with another point.
    if (IsSamePoint(a, b, Tol) || IsSamePoint(a, c, Tol) || IsSamePoint(b, c, Tol))
        return false;
    const double cosine = GetDotProduct(b, c, a) / (GetPointDistance(a, b) * GetPointDistance(a, c));
    // Refuses points whose directions from P1 are within about 0.8° of one line.
    if (SameWithin(std::fabs(cosine), 1, 1e-4))
        return false;
    GPointF centre;
    if (!GetCircumcenter(a.X, a.Y, b.X, b.Y, c.X, c.Y, centre.X, centre.Y))
        return false;
    if (std::fabs(GetPointDistance(centre, t) - GetPointDistance(centre, a)) > Tol)
        return false;
    // A horizontal radius gives a vertical tangent, which has no slope.
    if (SameWithin(centre.Y, t.Y, Tol))
        Line = {1, 0, -t.X};
    else if (SameWithin(centre.X, t.X, Tol))
        Line = {0, 1, -t.Y};
    else {
        // The tangent's slope is the negative reciprocal of the radius's. Centre (0, 0) and P4 (3,
        // 4) give k = -0.75 and the line {-0.75, -1, 6.25}.
        const double k = -(t.X - centre.X) / (t.Y - centre.Y);
        Line = {k, -1, t.Y - k * t.X};
    }
    return true;
}
