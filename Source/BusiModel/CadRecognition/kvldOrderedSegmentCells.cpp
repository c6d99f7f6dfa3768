#include "BusiModel/CadRecognition/kvldOrderedSegmentCells.h"

#include "BusiModel/CadRecognition/kvldReachIndex.h"

#include <algorithm>
#include <cmath>

namespace kvld {
namespace {

// A segment covering more cells than this is asked by every query instead.
constexpr std::int64_t kMostCells = 4096;

} // namespace

TOrderedSegmentCells::TOrderedSegmentCells(double Side, double Reach) : FSide(Side), FReach(Reach) {}

std::size_t TOrderedSegmentCells::At(std::size_t Position) const
{
    const std::size_t capacity = FCounts.size() - 1;
    std::size_t at = 0;
    std::size_t rest = Position;
    for (std::size_t step = capacity; step > 0; step /= 2)
        if (at + step <= capacity && FCounts[at + step] <= rest) {
            at += step;
            rest -= FCounts[at];
        }
    return at;
}

std::size_t TOrderedSegmentCells::PositionOf(std::size_t Number) const
{
    std::size_t before = 0;
    for (std::size_t i = Number; i > 0; i &= i - 1)
        before += FCounts[i];
    return before;
}

void TOrderedSegmentCells::Count(std::size_t Number, int Step)
{
    for (std::size_t i = Number + 1; i < FCounts.size(); i += i & (~i + 1))
        FCounts[i] = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(FCounts[i]) + Step);
}

void TOrderedSegmentCells::Append(const TGCompLineSeg& Segment)
{
    const std::size_t number = FSegments.size();
    FSegments.push_back(Segment);
    FListed.push_back(1);
    ++FLive;
    if (FSegments.size() >= FCounts.size()) {
        // Twice the capacity: the counts are built anew from the flags.
        const std::size_t capacity = std::max<std::size_t>(1, 2 * (FCounts.size() - 1));
        FCounts.assign(capacity + 1, 0);
        for (std::size_t i = 1; i <= capacity; ++i) {
            if (i <= FListed.size())
                FCounts[i] += static_cast<std::size_t>(FListed[i - 1]);
            if (const std::size_t up = i + (i & (~i + 1)); up <= capacity)
                FCounts[up] += FCounts[i];
        }
    } else {
        Count(number, 1);
    }
    TCellRange range{};
    if (!CellsOf(Segment, FReach, range)) {
        FEverywhere.push_back(number);
        return;
    }
    for (std::int64_t x = range.X0; x <= range.X1; ++x)
        for (std::int64_t y = range.Y0; y <= range.Y1; ++y)
            FCells[CellKey(x, y)].push_back(number);
}

void TOrderedSegmentCells::Erase(std::size_t Number)
{
    // The cells keep the number; queries skip it.
    FListed[Number] = 0;
    --FLive;
    Count(Number, -1);
}

bool TOrderedSegmentCells::CellsOf(const TGCompLineSeg& S, double Widen, TCellRange& Range) const
{
    const double left = std::min(S.StartX, S.EndX) - Widen, right = std::max(S.StartX, S.EndX) + Widen;
    const double bottom = std::min(S.StartY, S.EndY) - Widen, top = std::max(S.StartY, S.EndY) + Widen;
    const double x0 = std::floor(left / FSide), x1 = std::floor(right / FSide);
    const double y0 = std::floor(bottom / FSide), y1 = std::floor(top / FSide);
    // Written so that a coordinate that is no finite number fails.
    if (!(-kCellRange < x0 && x1 < kCellRange && -kCellRange < y0 && y1 < kCellRange))
        return false;
    Range = {static_cast<std::int64_t>(x0), static_cast<std::int64_t>(y0), static_cast<std::int64_t>(x1),
             static_cast<std::int64_t>(y1)};
    return (Range.X1 - Range.X0 + 1) * (Range.Y1 - Range.Y0 + 1) <= kMostCells;
}

std::vector<std::size_t> TOrderedSegmentCells::Near(const TGCompLineSeg& S) const
{
    std::vector<std::size_t> near;
    TCellRange range{};
    if (!CellsOf(S, 0, range)) {
        for (std::size_t i = 0; i < FSegments.size(); ++i)
            if (FListed[i])
                near.push_back(i);
        return near;
    }
    for (std::int64_t x = range.X0; x <= range.X1; ++x)
        for (std::int64_t y = range.Y0; y <= range.Y1; ++y)
            if (const auto cell = FCells.find(CellKey(x, y)); cell != FCells.end())
                near.insert(near.end(), cell->second.begin(), cell->second.end());
    near.insert(near.end(), FEverywhere.begin(), FEverywhere.end());
    std::erase_if(near, [&](std::size_t Number) { return !FListed[Number]; });
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

TGCompLineSegList TOrderedSegmentCells::Segments() const
{
    TGCompLineSegList listed;
    listed.reserve(FLive);
    for (std::size_t i = 0; i < FSegments.size(); ++i)
        if (FListed[i])
            listed.push_back(FSegments[i]);
    return listed;
}

} // namespace kvld
