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

} // namespace kvld
