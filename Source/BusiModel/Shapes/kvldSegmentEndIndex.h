#pragma once
// The end points of straight segments as the lines classifier compares them:
// ends within 0.01 touch, and a grid of end points finds the segments with an
// end near a point among a few.
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvld::segment_ends {

constexpr double kEndTol = 0.01;

inline bool SamePoint(const GPointF& A, const GPointF& B) { return IsSamePoint(A, B, kEndTol); }

inline bool Touches(const TGCompLineSeg& Segment, const GPointF& P)
{
    return SamePoint(Segment.Start(), P) || SamePoint(Segment.End(), P);
}

// The signed turn at From's end from its direction to the direction of To,
// which starts there.
inline double TurnAngle(const TGCompLineSeg& From, const TGCompLineSeg& To)
{
    const GPointF at = From.End();
    const GPointF ahead{at.X + (From.EndX - From.StartX), at.Y + (From.EndY - From.StartY)};
    return GetVectorAngleAt(at, ahead, To.End());
}

// The end points of a list's segments in the cells of a grid coarser than the
// end tolerance, so that the segments with an end near a point are found
// among a few. Points whose cell cannot be told (not finite, or too far out)
// are asked always.
class TEndIndex {
public:
    TEndIndex() = default;
    explicit TEndIndex(const TGCompLineSegList& Segments)
    {
        for (std::size_t i = 0; i < Segments.size(); ++i)
            Add(i, Segments[i]);
    }
    // Enters the ends of Segment under the number I.
    void Add(std::size_t I, const TGCompLineSeg& Segment)
    {
        for (const GPointF& p : {Segment.Start(), Segment.End()}) {
            if (std::int64_t x = 0, y = 0; CellOf(p, x, y))
                FCells[Key(x, y)].push_back(I);
            else
                FAnywhere.push_back(I);
        }
    }
    void Clear()
    {
        FCells.clear();
        FAnywhere.clear();
    }
    // Calls Visit with every segment that may have an end within the
    // tolerance of P (some more than once, some farther off).
    template <class TVisit> void ForEachNear(const GPointF& P, TVisit Visit) const
    {
        for (std::size_t i : FAnywhere)
            Visit(i);
        // The cells a point within the tolerance may lie in (the margin
        // doubled against rounding): mostly one.
        constexpr double kMargin = 2 * kEndTol;
        std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellOf({P.X - kMargin, P.Y - kMargin}, x0, y0) || !CellOf({P.X + kMargin, P.Y + kMargin}, x1, y1)) {
            for (const auto& cell : FCells)
                for (std::size_t i : cell.second)
                    Visit(i);
            return;
        }
        for (std::int64_t x = x0; x <= x1; ++x)
            for (std::int64_t y = y0; y <= y1; ++y)
                if (const auto cell = FCells.find(Key(x, y)); cell != FCells.end())
                    for (std::size_t i : cell->second)
                        Visit(i);
    }

private:
    static constexpr double kCell = 64 * kEndTol;
    static bool CellOf(const GPointF& P, std::int64_t& X, std::int64_t& Y)
    {
        constexpr double kFar = 1e15;
        if (!(std::fabs(P.X) < kFar && std::fabs(P.Y) < kFar))
            return false;
        X = static_cast<std::int64_t>(std::floor(P.X / kCell));
        Y = static_cast<std::int64_t>(std::floor(P.Y / kCell));
        return true;
    }
    static std::uint64_t Key(std::int64_t X, std::int64_t Y)
    {
        return static_cast<std::uint64_t>(X) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(Y);
    }

    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FCells;
    std::vector<std::size_t> FAnywhere;
};

} // namespace kvld::segment_ends
