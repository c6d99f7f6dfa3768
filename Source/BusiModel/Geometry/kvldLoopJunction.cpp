/*
 * Decides whether two open polylines touch by measuring the points of one against the edges of the
 * other.
 */
#include "BusiModel/Geometry/kvldLoopJunction.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>

namespace kvld {

namespace {

bool AnyPointOnEdges(const TArrayGPointF& Points, const TArrayGPointF& Line, double Tolerance)
{
    for (std::size_t i = 0; i + 1 < Line.size(); ++i) {
        const GLineSeg edge{Line[i], Line[i + 1]};
        if (std::any_of(Points.begin(), Points.end(), [&](const GPointF& P) {
                GPointF foot;
                return GetPointSegmentDistance(P, edge, foot) <= Tolerance;
            }))
            return true;
    }
    return false;
}

} // namespace

bool PolylinesJoin(const TArrayGPointF& A, const TArrayGPointF& B, double Tolerance)
{
    // Both directions are needed: in a T-junction, the end of one line may lie on an edge whose
    // own points are far away.
    return AnyPointOnEdges(A, B, Tolerance) || AnyPointOnEdges(B, A, Tolerance);
}

} // namespace kvld
