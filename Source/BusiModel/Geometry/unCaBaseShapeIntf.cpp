/*
 * Classifies and orders plan coordinates with a tolerance, so that small drawing inaccuracies do
 * not decide a direction or a sort position. The sorting functions compare X first and turn to Y
 * only on a tie.
 */
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"

#include "BusiModel/Geometry/unCaGeometerRules.h"

#include <utility>

namespace {

constexpr double kPositionTol = 0.1;

} // namespace

int GetSegmentDirection(double X1, double Y1, double X2, double Y2)
{
    if (kvld::geo::SameWithin(X1, X2, kPositionTol))
        return Y1 > Y2 ? 3 : 2;
    return X1 < X2 ? 0 : 1;
}

int CompareAlongDirection(int Dir, double AX, double AY, double BX, double BY, double Tol)
{
    using kvld::geo::CompareWithin;
    switch (Dir) {
    case 0: return CompareWithin(AX, BX, Tol);
    // Swapped arguments reverse the order, so the smaller X counts as further along.
    case 1: return CompareWithin(BX, AX, Tol);
    case 2: return CompareWithin(AY, BY, Tol);
    case 3: return CompareWithin(BY, AY, Tol);
    default: return 0;
    }
}

int ComparePointsXAscYDesc(double AX, double AY, double BX, double BY)
{
    // For A (5.05, 10) and B (5, 20) X ties, and the larger Y puts B first: the answer is 1.
    const int byX = kvld::geo::CompareWithin(AX, BX, kPositionTol);
    return byX != 0 ? byX : kvld::geo::CompareWithin(BY, AY, kPositionTol);
}

int ComparePointsXAscYAsc(double AX, double AY, double BX, double BY)
{
    const int byX = kvld::geo::CompareWithin(AX, BX, kPositionTol);
    return byX != 0 ? byX : kvld::geo::CompareWithin(AY, BY, kPositionTol);
}

void SortSegmentEnds(GPointF& P1, GPointF& P2)
{
    if (ComparePointsXAscYDesc(P1.X, P1.Y, P2.X, P2.Y) > 0)
        std::swap(P1, P2);
}
