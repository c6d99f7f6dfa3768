#include "BusiModel/Steel/kvldPillarSectionPlan.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr int kCorners = 4;

double Hundredths(double Value) { return std::round(Value * 100) / 100; }

} // namespace

bool BarKeepsOffEdges(const std::vector<GPointF>& Outline, const GPointF& Position, double Diameter,
                      std::string_view Kind)
{
    if (Outline.size() < static_cast<std::size_t>(kCorners))
        return false;
    int off = 0;
    for (int i = 0; i < kCorners; ++i) {
        const GLineSeg edge{Outline[static_cast<std::size_t>(i)], Outline[static_cast<std::size_t>((i + 1) % kCorners)]};
        GPointF nearest;
        if (std::fabs(GetPointSegmentDistance(Position, edge, nearest) - Diameter / 2) > 1e-6)
            ++off;
    }
    if (Kind == "B边一侧中部筋" || Kind == "H边一侧中部筋")
        return off == kCorners;
    return Kind == "角筋" && off >= kCorners - 1;
}

GLineSeg HundredthsSegment(const GPointF& A, const GPointF& B)
{
    return {{Hundredths(A.X), Hundredths(A.Y)}, {Hundredths(B.X), Hundredths(B.Y)}};
}

bool AnySegmentMeets(const GLineSeg& Edge, const std::vector<GLineSeg>& Beams)
{
    return std::any_of(Beams.begin(), Beams.end(),
                       [&](const GLineSeg& Beam) { return IsSegmentsIntersect(Edge, Beam, 0.01); });
}

} // namespace kvld
