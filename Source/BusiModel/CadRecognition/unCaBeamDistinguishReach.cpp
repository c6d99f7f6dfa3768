#include "BusiModel/CadRecognition/unCaBeamDistinguishReach.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

// The axis tests count a point as on an axis up to 200 beyond it in either coordinate.
constexpr double kOnAxisSlack = 300;
// Beyond this turn between the axes of one direction every beam is asked.
constexpr double kMaxTurn = 0.1;
// A beam box over more cells than this is asked always.
constexpr std::size_t kMaxCells = 256;

// The direction of the axis in [0, pi); no finite number for a point.
double AxisDirection(const TCaGirderSpanObject& Span)
{
    const double d = std::atan2(Span.P2.Y - Span.P1.Y, Span.P2.X - Span.P1.X);
    return d < 0 ? d + std::numbers::pi : d >= std::numbers::pi ? d - std::numbers::pi : d;
}

// The largest turn between the directions, or more than kMaxTurn.
double Turn(std::vector<double> Directions)
{
    if (Directions.empty())
        return 0;
    std::sort(Directions.begin(), Directions.end());
    if (!std::isfinite(Directions.front()) || !std::isfinite(Directions.back()))
        return 2 * kMaxTurn;
    // The widest gap between neighbours, the wrap from the last to the first
    // among them, leaves the rest as the turn.
    double widest = Directions.front() + std::numbers::pi - Directions.back();
    for (std::size_t i = 1; i < Directions.size(); ++i)
        widest = std::max(widest, Directions[i] - Directions[i - 1]);
    return std::numbers::pi - widest;
}

cad::TCadBox Grow(cad::TCadBox Box, double By)
{
    return {Box.Left - By, Box.Bottom - By, Box.Right + By, Box.Top + By};
}

bool IsFiniteBox(const cad::TCadBox& Box)
{
    return std::isfinite(Box.Left) && std::isfinite(Box.Right) && std::isfinite(Box.Bottom) && std::isfinite(Box.Top);
}

} // namespace

TGirderReach::TGirderReach(const std::vector<std::unique_ptr<TCaGirderObject>>& Girders,
                           const TSpanObjectGroup& Group, double Reach)
    : FGirders(Girders), FAxisReach(Reach + 0.1 + kOnAxisSlack)
{
    std::vector<double> directions;
    const auto take = [&](const TCaGirderSpanObject& Span) {
        directions.push_back(GetPointDistance(Span.P1, Span.P2) > 1e-6 ? AxisDirection(Span) : NAN);
    };
    for (const auto& span : Group.Items)
        take(*span);
    for (const auto& girder : Girders)
        if (std::abs(girder->Angle - Group.Angle) <= 0.001)
            for (const auto& span : girder->Spans)
                take(*span);
    const double turn = Turn(std::move(directions));
    FAll = !(turn <= kMaxTurn) || !std::isfinite(FAxisReach);
    // Twice the turn: a span joining a beam may turn as far the other way.
    FSin = std::sin(2 * std::max(turn, 0.0)) + 1e-9;
    FSide = std::max(1000.0, 2 * FAxisReach);
    for (std::size_t i = 0; i < Girders.size() && !FAll; ++i)
        Place(i);
}

std::vector<std::uint64_t> TGirderReach::CellsOf(const cad::TCadBox& Box) const
{
    const double x1 = std::floor(Box.Left / FSide), x2 = std::floor(Box.Right / FSide);
    const double y1 = std::floor(Box.Bottom / FSide), y2 = std::floor(Box.Top / FSide);
    if (!(std::abs(x1) < kvld::kCellRange && std::abs(x2) < kvld::kCellRange && std::abs(y1) < kvld::kCellRange &&
          std::abs(y2) < kvld::kCellRange) ||
        (x2 - x1 + 1) * (y2 - y1 + 1) > static_cast<double>(kMaxCells))
        return {};
    std::vector<std::uint64_t> cells;
    for (auto y = static_cast<std::int64_t>(y1); y <= static_cast<std::int64_t>(y2); ++y)
        for (auto x = static_cast<std::int64_t>(x1); x <= static_cast<std::int64_t>(x2); ++x)
            cells.push_back(kvld::CellKey(x, y));
    return cells;
}

void TGirderReach::Place(std::size_t Girder)
{
    const TCaGirderObject& girder = *FGirders[Girder];
    std::vector<GPointF> ends;
    double gap = 0;
    for (const auto& span : girder.Spans) {
        ends.insert(ends.end(), {span->P1, span->P2});
        if (girder.RefSpan)
            for (const GPointF& p : {span->P1, span->P2})
                gap = std::max(gap, GetPointLineDistance(p, girder.RefSpan->Axis(), 1e-9));
    }
    const cad::TCadBox box = Grow(BoxAround(ends), 1.03 * gap + 1);
    const std::vector<std::uint64_t> cells = IsFiniteBox(box) && !box.IsEmpty() ? CellsOf(box) : std::vector<std::uint64_t>{};
    if (cells.empty()) {
        FLarge.push_back(Girder);
        return;
    }
    for (const std::uint64_t cell : cells)
        FCells[cell].push_back(Girder);
}

void TGirderReach::Grown(std::size_t Girder)
{
    if (!FAll)
        Place(Girder);
}

std::vector<std::size_t> TGirderReach::Near(const TCaGirderSpanObject& Span) const
{
    const double margin = FAxisReach * (1 + 1.03 * FSin) +
                          1.03 * (Span.Width / 2 + 1 + GetPointDistance(Span.P1, Span.P2) * FSin) + 1;
    const cad::TCadBox box = Grow(BoxAround({Span.P1, Span.P2}), margin);
    const std::vector<std::uint64_t> cells = IsFiniteBox(box) ? CellsOf(box) : std::vector<std::uint64_t>{};
    std::vector<std::size_t> found;
    if (FAll || cells.empty()) {
        found.resize(FGirders.size());
        std::iota(found.begin(), found.end(), std::size_t{0});
        return found;
    }
    found = FLarge;
    for (const std::uint64_t cell : cells)
        if (const auto it = FCells.find(cell); it != FCells.end())
            found.insert(found.end(), it->second.begin(), it->second.end());
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace kvld::girder
