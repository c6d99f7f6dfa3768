#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kvld::girder {

cad::TCadBox BoxAround(const std::vector<GPointF>& Points)
{
    cad::TCadBox box;
    for (const GPointF& p : Points) {
        // The index answers a box that is no finite number always.
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return {NAN, NAN, NAN, NAN};
        box.Include(cad::TCadPoint{p.X, p.Y});
    }
    return box;
}

TSpanReach::TSpanReach(const TSpanObjectGroupList& Groups)
{
    std::vector<cad::TCadBox> boxes;
    for (std::size_t g = 0; g < Groups.Count(); ++g)
        for (const auto& span : Groups[g].Items) {
            FEntries.push_back({g, span.get()});
            std::vector<GPointF> ends;
            for (const TCaGirderSpanLine* edge : {span->LineA, span->LineB})
                if (edge)
                    for (const GLineSeg& s : {edge->GetSegment().Model(), edge->GetSegment().Converted()})
                        ends.insert(ends.end(), {s.P0, s.P1});
            boxes.push_back(BoxAround(ends));
        }
    FIndex = TReachIndex::OfBoxes(std::move(boxes));
}

namespace {

constexpr double kCellRange = 1e9;

std::uint64_t PackCell(std::int64_t X, std::int64_t Y)
{
    return (static_cast<std::uint64_t>(X + (std::int64_t{1} << 31)) << 32) |
           static_cast<std::uint64_t>(Y + (std::int64_t{1} << 31));
}

} // namespace

std::uint64_t TCentreCells::KeyOf(const GPointF& Point) const
{
    const double x = std::floor(Point.X / FSide), y = std::floor(Point.Y / FSide);
    if (!(std::abs(x) < kCellRange) || !(std::abs(y) < kCellRange))  // also NaN
        return kUnbounded;
    return PackCell(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y));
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
            take(PackCell(x + dx, y + dy));
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace kvld::girder
