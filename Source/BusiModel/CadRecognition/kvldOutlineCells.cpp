#include "BusiModel/CadRecognition/kvldOutlineCells.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

namespace {

// The tolerances of the inner/outer test: both the edge's and its ends'.
constexpr double kTol = 1;
// A point farther than 100 from an edge's box on either axis is not on it
// (the range test's threshold is (100 x 1)^2), and the ray test looks no
// farther than the tolerance: beyond this reach an edge decides nothing.
constexpr double kReach = 128;
constexpr double kFar = 1e15;

bool Usable(const GPointF& P) { return std::fabs(P.X) < kFar && std::fabs(P.Y) < kFar; }

std::int64_t CellNumber(double V, double Side) { return static_cast<std::int64_t>(std::floor(V / Side)); }

std::uint64_t Key(std::int64_t X, std::int64_t Y)
{
    return static_cast<std::uint64_t>(X) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(Y);
}

} // namespace

kvld::TOutlineCells::TOutlineCells(TArrayGPointF Outline) : FOutline(std::move(Outline))
{
    const std::size_t n = FOutline.size();
    FWhole = n == 0 || !std::all_of(FOutline.begin(), FOutline.end(), Usable);
    if (FWhole)
        return;
    double maxX = FOutline.front().X;
    FMinX = maxX;
    FMinY = FMaxY = FOutline.front().Y;
    for (const GPointF& p : FOutline) {
        FMinX = std::min(FMinX, p.X);
        maxX = std::max(maxX, p.X);
        FMinY = std::min(FMinY, p.Y);
        FMaxY = std::max(FMaxY, p.Y);
    }
    // Cells about four edges long, so that a row crosses a few sloping edges.
    FCell = std::max(2 * kReach, ((maxX - FMinX) + (FMaxY - FMinY)) / static_cast<double>(std::max<std::size_t>(1, n / 4)));
    // An outline of edges that each cross many rows (a zigzag) is asked whole.
    const std::size_t limit = 16 * n + 64;
    std::size_t entered = 0;
    for (std::size_t i = 0; i < n && !FWhole; ++i) {
        const GPointF& a = FOutline[i];
        const GPointF& b = FOutline[i + 1 < n ? i + 1 : 0];
        const std::int64_t y0 = CellNumber(std::min(a.Y, b.Y) - kReach, FCell);
        const std::int64_t y1 = CellNumber(std::max(a.Y, b.Y) + kReach, FCell);
        // Level as the ray test takes it: such an edge counts only for a
        // point within the tolerance of it.
        const bool level = IsSameValueAuto(std::min(a.Y, b.Y), std::max(a.Y, b.Y), kTol);
        const std::int64_t x0 = level ? CellNumber(std::min(a.X, b.X) - kReach, FCell) : 0;
        const std::int64_t x1 = level ? CellNumber(std::max(a.X, b.X) + kReach, FCell) : 0;
        entered += static_cast<std::size_t>((y1 - y0 + 1) * (x1 - x0 + 1));
        if (entered > limit) {
            FWhole = true;
            break;
        }
        for (std::int64_t y = y0; y <= y1; ++y) {
            if (!level) {
                FRows[y].push_back(static_cast<int>(i));
                continue;
            }
            for (std::int64_t x = x0; x <= x1; ++x)
                FLevel[Key(x, y)].push_back(static_cast<int>(i));
        }
    }
    if (FWhole) {
        FRows.clear();
        FLevel.clear();
    }
}

bool kvld::TOutlineCells::InsideAskingEveryEdge(const GPointF& Point) const
{
    return PointInPolygon(FOutline.data(), static_cast<int>(FOutline.size()), Point, kTol, kTol) == 0;
}

bool kvld::TOutlineCells::Inside(const GPointF& Point) const
{
    if (FWhole || !Usable(Point))
        return InsideAskingEveryEdge(Point);
    // Beyond the reach below, above or left of the outline every edge
    // answers "not on it, not crossed".
    if (Point.Y < FMinY - kReach || Point.Y > FMaxY + kReach || Point.X < FMinX - kReach)
        return false;
    const std::size_t n = FOutline.size();
    int crossings = 0;
    // On an edge or on the ray's tolerance of one: on the boundary.
    const auto boundary = [&](int I) {
        const GPointF& a = FOutline[static_cast<std::size_t>(I)];
        const GPointF& b = FOutline[static_cast<std::size_t>(I) + 1 < n ? static_cast<std::size_t>(I) + 1 : 0];
        if (IsPointOnSegment(GLineSeg{a, b}, Point, kTol, kTol))
            return true;
        const int c = CountRayCrossing(Point, a, b, kTol);
        crossings += c;
        return c == -1;
    };
    const std::int64_t row = CellNumber(Point.Y, FCell);
    if (const auto sloping = FRows.find(row); sloping != FRows.end())
        if (std::any_of(sloping->second.begin(), sloping->second.end(), boundary))
            return false;
    if (const auto level = FLevel.find(Key(CellNumber(Point.X, FCell), row)); level != FLevel.end())
        if (std::any_of(level->second.begin(), level->second.end(), boundary))
            return false;
    return crossings % 2 == 1;
}
