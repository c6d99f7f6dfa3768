#include "BusiModel/CadRecognition/kvldReachIndex.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>

namespace kvld {
namespace {

// A little more than asked, so that rounding in the caller's measure never
// takes an item the box test turned away.
constexpr double kSlack = 1;

bool IsFinite(const cad::TCadBox& B)
{
    return std::isfinite(B.Left) && std::isfinite(B.Right) && std::isfinite(B.Bottom) && std::isfinite(B.Top);
}

cad::TCadBox BoxOf(const GPointF& P0, const GPointF& P1)
{
    return {std::min(P0.X, P1.X), std::min(P0.Y, P1.Y), std::max(P0.X, P1.X), std::max(P0.Y, P1.Y)};
}

} // namespace

TReachIndex::TReachIndex(std::vector<cad::TCadBox> Boxes) : FCount(static_cast<int>(Boxes.size()))
{
    cad::TCadBox extents;
    for (int i = 0; i < static_cast<int>(Boxes.size()); ++i) {
        if (IsFinite(Boxes[i]))
            extents.Include(Boxes[i]);
        else {
            FUnbounded.push_back(i);
            Boxes[i] = {};
        }
    }
    FIndex.Build(Boxes, extents);
}

TReachIndex TReachIndex::OfSegments(const std::vector<GLineSeg>& Segments)
{
    std::vector<cad::TCadBox> boxes;
    boxes.reserve(Segments.size());
    for (const GLineSeg& s : Segments)
        boxes.push_back(BoxOf(s.P0, s.P1));
    return TReachIndex(std::move(boxes));
}

TReachIndex TReachIndex::OfPoints(const std::vector<GPointF>& Points)
{
    std::vector<cad::TCadBox> boxes;
    boxes.reserve(Points.size());
    for (const GPointF& p : Points)
        boxes.push_back(BoxOf(p, p));
    return TReachIndex(std::move(boxes));
}

std::vector<int> TReachIndex::Within(const cad::TCadBox& Box, double Reach) const
{
    const double r = Reach + kSlack;
    if (!IsFinite(Box) || !std::isfinite(r)) {
        std::vector<int> all(static_cast<std::size_t>(FCount));
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    std::vector<int> found = FIndex.Query({Box.Left - r, Box.Bottom - r, Box.Right + r, Box.Top + r});
    if (FUnbounded.empty())
        return found;
    std::vector<int> all;
    all.reserve(found.size() + FUnbounded.size());
    std::merge(found.begin(), found.end(), FUnbounded.begin(), FUnbounded.end(), std::back_inserter(all));
    return all;
}

std::vector<int> TReachIndex::Within(const GPointF& Point, double Reach) const
{
    return Within(BoxOf(Point, Point), Reach);
}

std::vector<int> TReachIndex::Within(const GLineSeg& Segment, double Reach) const
{
    return Within(BoxOf(Segment.P0, Segment.P1), Reach);
}

std::uint64_t CellKey(std::int64_t X, std::int64_t Y)
{
    return (static_cast<std::uint64_t>(X + (std::int64_t{1} << 31)) << 32) |
           static_cast<std::uint64_t>(Y + (std::int64_t{1} << 31));
}

std::uint64_t TCentreCells::KeyOf(const GPointF& Point) const
{
    const double x = std::floor(Point.X / FSide), y = std::floor(Point.Y / FSide);
    if (!(std::abs(x) < kCellRange) || !(std::abs(y) < kCellRange))  // also NaN
        return kUnbounded;
    return CellKey(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
}

std::vector<std::size_t>& TCentreCells::Cell(std::uint64_t Key) { return FCells[Key]; }

void TCentreCells::Place(std::size_t Item, const GPointF& Centre)
{
    if (Item >= FKeys.size())
        FKeys.resize(Item + 1);
    if (FKeys[Item])
        std::erase(Cell(*FKeys[Item]), Item);
    FKeys[Item] = KeyOf(Centre);
    Cell(*FKeys[Item]).push_back(Item);
}

std::vector<std::size_t> TCentreCells::Near(const GPointF& Point) const
{
    std::vector<std::size_t> found;
    const std::uint64_t key = KeyOf(Point);
    if (key == kUnbounded) {
        found.resize(FKeys.size());
        std::iota(found.begin(), found.end(), std::size_t{0});
        return found;
    }
    const auto take = [&](std::uint64_t Key) {
        if (const auto it = FCells.find(Key); it != FCells.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
    };
    take(kUnbounded);
    const auto x = static_cast<std::int64_t>(key >> 32) - (std::int64_t{1} << 31);
    const auto y = static_cast<std::int64_t>(key & 0xffffffffu) - (std::int64_t{1} << 31);
    for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            take(CellKey(x + dx, y + dy));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace kvld
