#include "BusiModel/CadRecognition/kvldWallMergeStarts.h"

#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace kvld::wall {

TMergeStarts::TMergeStarts(const std::vector<TCaWallLine*>& Lines, double Reach)
    : FNear(std::max(Reach, 1.0)), FByX(Lines.size()), FByY(Lines.size())
{
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        const TSegment& s = Lines[k]->GetSegment();
        FNear.Place(k, s.Start);
        if (!std::isfinite(s.Start.X) || !std::isfinite(s.Start.Y)) {
            FAlways.push_back(k);
            continue;
        }
        // An end that is no number lies below no bound.
        if (!std::isnan(s.End.Y))
            FByX.File(s.Start.X, s.End.Y, k);
        if (!std::isnan(s.End.X))
            FByY.File(s.Start.Y, s.End.X, k);
    }
    FByX.Order();
    FByY.Order();
}

void TMergeStarts::Drop(std::size_t K)
{
    FByX.Drop(K);
    FByY.Drop(K);
}

void TMergeStarts::Add(const GPointF& End, std::size_t First, std::vector<std::size_t>& Into)
{
    const std::size_t from = Into.size();
    for (const std::size_t k : FNear.Near(End))
        Into.push_back(k);
    Into.insert(Into.end(), FAlways.begin(), FAlways.end());
    // On the end's X below its Y, on its Y left of its X.
    for (const auto& [axis, at, bound] : {std::tuple{&FByX, End.X, End.Y}, std::tuple{&FByY, End.Y, End.X}})
        if (std::isfinite(at))
            axis->Below(at, 2e-12 * std::max(1.0, std::abs(at)), bound, Into);
    Into.erase(std::remove_if(Into.begin() + static_cast<std::ptrdiff_t>(from), Into.end(),
                              [First](std::size_t K) { return K <= First; }),
               Into.end());
}

void TMergeStarts::TAxis::Order()
{
    std::sort(FEntries.begin(), FEntries.end(), [](const TEntry& A, const TEntry& B) {
        return std::tie(A.Axis, A.Along, A.Line) < std::tie(B.Axis, B.Along, B.Line);
    });
    FNext.resize(FEntries.size() + 1);
    std::iota(FNext.begin(), FNext.end(), std::size_t{0});
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        FAt[FEntries[i].Line] = i;
}

void TMergeStarts::TAxis::Drop(std::size_t Line)
{
    if (const std::size_t i = FAt[Line]; i != kNone)
        FNext[i] = i + 1;
}

std::size_t TMergeStarts::TAxis::Kept(std::size_t I)
{
    std::size_t kept = I;
    while (FNext[kept] != kept)
        kept = FNext[kept];
    // Entries passed on the way lead straight to it from now on.
    while (FNext[I] != I) {
        const std::size_t next = FNext[I];
        FNext[I] = kept;
        I = next;
    }
    return kept;
}

void TMergeStarts::TAxis::Below(double At, double Tolerance, double Bound, std::vector<std::size_t>& Into)
{
    const auto axisBelow = [](double Value) { return [Value](const TEntry& E) { return E.Axis < Value; }; };
    const auto axisUpTo = [](double Value) { return [Value](const TEntry& E) { return E.Axis <= Value; }; };
    auto run = std::partition_point(FEntries.begin(), FEntries.end(), axisBelow(At - Tolerance));
    const auto last = std::partition_point(run, FEntries.end(), axisUpTo(At + Tolerance));
    // Each axis of the window, its kept lines by their ends.
    while (run != last) {
        const auto runEnd = std::partition_point(run, last, axisUpTo(run->Axis));
        const auto end = static_cast<std::size_t>(runEnd - FEntries.begin());
        for (std::size_t i = Kept(static_cast<std::size_t>(run - FEntries.begin()));
             i < end && FEntries[i].Along < Bound; i = Kept(i + 1))
            Into.push_back(FEntries[i].Line);
        run = runEnd;
    }
}

} // namespace kvld::wall
