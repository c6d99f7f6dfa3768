#include "BusiModel/Steel/kvldSectionDelta.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

// The four-cornered rules wrap index 3 to 0.
constexpr int kCorners = 4;

int Next(int Index) { return Index == kCorners - 1 ? 0 : Index + 1; }
int Previous(int Index) { return Index == 0 ? kCorners - 1 : Index - 1; }

double Hundredths(double Value) { return std::nearbyint(Value * 100) / 100; }

bool Usable(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other)
{
    return Own.size() >= static_cast<std::size_t>(kCorners) && Other.size() > 3;
}

} // namespace

int FindCornerIndex(const std::vector<GPointF>& Outline, const GPointF& Position, double D)
{
    for (std::size_t i = 0; i < Outline.size(); ++i)
        if (std::hypot(Outline[i].X - Position.X, Outline[i].Y - Position.Y) < D)
            return static_cast<int>(i);
    return -1;
}

int FindSideEdgeIndex(const std::vector<GPointF>& Outline, const GPointF& Position, double D)
{
    if (Outline.size() < static_cast<std::size_t>(kCorners))
        return -1;
    for (int i = 0; i < kCorners; ++i) {
        GPointF nearest;
        const GLineSeg edge{Outline[static_cast<std::size_t>(i)], Outline[static_cast<std::size_t>(Next(i))]};
        if (GetPointSegmentDistance(Position, edge, nearest) < D)
            return i;
    }
    return -1;
}

double CornerSectionDelta(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other,
                          const GPointF& Position, double D)
{
    if (!Usable(Own, Other))
        return 0;
    const int i = FindCornerIndex(Own, Position, D);
    if (i < 0 || i >= kCorners)
        return 0;
    const GPointF& corner = Own[static_cast<std::size_t>(i)];
    const auto at = [&Other](int Index) { return Other[static_cast<std::size_t>(Index)]; };
    const double toPrevious = GetPointLineDistance(corner, {at(i), at(Previous(i))}, 1e-6);
    const double toNext = GetPointLineDistance(corner, {at(i), at(Next(i))}, 1e-6);
    return Hundredths(std::max(toPrevious, toNext));
}

bool FartherCornerEdge(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other, const GPointF& Position,
                       double D, int& First, int& Second)
{
    if (!Usable(Own, Other))
        return false;
    const int i = FindCornerIndex(Own, Position, D);
    if (i < 0 || i >= kCorners)
        return false;
    const GPointF& corner = Own[static_cast<std::size_t>(i)];
    const auto at = [&Other](int Index) { return Other[static_cast<std::size_t>(Index)]; };
    const bool previousFarther = GetPointLineDistance(corner, {at(i), at(Previous(i))}, 1e-6) >
                                 GetPointLineDistance(corner, {at(i), at(Next(i))}, 1e-6);
    First = previousFarther ? Previous(i) : i;
    Second = previousFarther ? i : Next(i);
    return true;
}

double SideSectionDelta(const std::vector<GPointF>& Own, const std::vector<GPointF>& Other,
                        const GPointF& Position, double D)
{
    if (!Usable(Own, Other))
        return 0;
    const int i = FindSideEdgeIndex(Own, Position, D);
    if (i < 0)
        return 0;
    const GLineSeg edge{Other[static_cast<std::size_t>(i)], Other[static_cast<std::size_t>(Next(i))]};
    return Hundredths(GetPointLineDistance(Own[static_cast<std::size_t>(i)], edge, 1e-6));
}

} // namespace kvld
