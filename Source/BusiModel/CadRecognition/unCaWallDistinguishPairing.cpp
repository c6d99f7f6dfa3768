// The steps that turn candidate wall lines into walls: grouping by angle,
// merging collinear pieces, pairing parallel lines, extending walls to their
// junctions, centre lines and the inner/outer flag.
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"

#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/kvldRecognitionMediator.h"
#include "BusiModel/CadRecognition/kvldWallClassifierSegments.h"
#include "BusiModel/CadRecognition/kvldWallMergeStarts.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr double kShortestWallLine = 400;
constexpr double kShortestWall = 200;
constexpr double kThickestWall = 500;
constexpr double kFarthestPartnerStart = 1500;

bool SameDouble(double A, double B)
{
    return std::abs(A - B) <= 1e-12 * std::max({1.0, std::abs(A), std::abs(B)});
}

GPointF Mid(const GPointF& A, const GPointF& B) { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

struct TBox {
    double X1, Y1, X2, Y2;
};

// The box of a wall's two lines.
TBox BoxOf(const TCaWallObject& Wall)
{
    TBox box{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const TCaWallLine* line : {Wall.LineA, Wall.LineB})
        for (const GPointF& p : {line->GetSegment().Start, line->GetSegment().End}) {
            box.X1 = std::min(box.X1, p.X), box.Y1 = std::min(box.Y1, p.Y);
            box.X2 = std::max(box.X2, p.X), box.Y2 = std::max(box.Y2, p.Y);
        }
    return box;
}

// The walls by the grid cells the box of their two lines covers, kept as the
// walls are extended: which walls may lie within a reach of a point. Walls
// with a coordinate that is no finite number, or covering too many cells,
// are always answered; so is every wall for a point or a reach that is no
// finite number.
class TWallCells {
public:
    TWallCells(const std::vector<std::unique_ptr<TCaWallObject>>& Walls, double Reach)
        : FReach(Reach + kSlack), FSide(std::max({2 * FReach, 250.0, TypicalSide(Walls)})), FCells(Walls.size())
    {
    }

    void Place(std::size_t Wall, const TCaWallObject& Object)
    {
        for (const std::uint64_t key : FCells[Wall])
            std::erase(FByCell[key], Wall);
        FCells[Wall].clear();
        std::erase(FAlways, Wall);
        const TBox box = BoxOf(Object);
        const auto cells = Span(box.X1, box.Y1, box.X2, box.Y2);
        if (!cells) {
            FAlways.insert(std::upper_bound(FAlways.begin(), FAlways.end(), Wall), Wall);
            return;
        }
        for (std::int64_t y = cells->Y1; y <= cells->Y2; ++y)
            for (std::int64_t x = cells->X1; x <= cells->X2; ++x) {
                FCells[Wall].push_back(kvld::CellKey(x, y));
                FByCell[FCells[Wall].back()].push_back(Wall);
            }
    }

    // The walls, ascending.
    std::vector<std::size_t> Near(const GPointF& Point) const
    {
        const auto cells = std::isfinite(FReach) ? Span(Point.X - FReach, Point.Y - FReach, Point.X + FReach,
                                                        Point.Y + FReach)
                                                 : std::nullopt;
        std::vector<std::size_t> found;
        if (!cells) {
            found.resize(FCells.size());
            std::iota(found.begin(), found.end(), std::size_t{0});
            return found;
        }
        found = FAlways;
        for (std::int64_t y = cells->Y1; y <= cells->Y2; ++y)
            for (std::int64_t x = cells->X1; x <= cells->X2; ++x)
                if (const auto it = FByCell.find(kvld::CellKey(x, y)); it != FByCell.end())
                    found.insert(found.end(), it->second.begin(), it->second.end());
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

private:
    // A little more than the reach, so that rounding in the distances never
    // takes a wall the cells turned away.
    static constexpr double kSlack = 1;
    // Cells about as wide as a wall is long keep a wall in a few cells and a
    // cell to a few walls; where the walls lie farther apart than they are
    // long, cells as wide as the floor's area per wall. Cells only a little
    // wider than the reach keep a long wall in so many cells, and so many
    // cells in memory, that moving the walls costs more than asking them.
    static double TypicalSide(const std::vector<std::unique_ptr<TCaWallObject>>& Walls)
    {
        std::vector<double> sides;
        TBox all{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        for (const auto& wall : Walls) {
            const TBox box = BoxOf(*wall);
            if (!std::isfinite(box.X2 - box.X1) || !std::isfinite(box.Y2 - box.Y1))
                continue;
            sides.push_back(std::max(box.X2 - box.X1, box.Y2 - box.Y1));
            all = {std::min(all.X1, box.X1), std::min(all.Y1, box.Y1), std::max(all.X2, box.X2),
                   std::max(all.Y2, box.Y2)};
        }
        if (sides.empty())
            return 0;
        const auto middle = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
        std::nth_element(sides.begin(), middle, sides.end());
        const double length = *middle;
        const double area = std::max(all.X2 - all.X1, length) * std::max(all.Y2 - all.Y1, length);
        const double side = std::min(length, std::sqrt(area / static_cast<double>(sides.size())));
        return std::isfinite(side) ? side : 0;
    }
    static constexpr std::int64_t kMostCells = 4096;
    struct TSpan {
        std::int64_t X1, Y1, X2, Y2;
    };
    std::optional<TSpan> Span(double X1, double Y1, double X2, double Y2) const
    {
        const double x1 = std::floor(X1 / FSide), y1 = std::floor(Y1 / FSide);
        const double x2 = std::floor(X2 / FSide), y2 = std::floor(Y2 / FSide);
        for (const double v : {x1, y1, x2, y2})
            if (!(std::abs(v) < kvld::kCellRange))  // also NaN
                return std::nullopt;
        if ((x2 - x1 + 1) * (y2 - y1 + 1) > kMostCells)
            return std::nullopt;
        return TSpan{static_cast<std::int64_t>(x1), static_cast<std::int64_t>(y1), static_cast<std::int64_t>(x2),
                     static_cast<std::int64_t>(y2)};
    }

    double FReach;
    double FSide;
    std::vector<std::vector<std::uint64_t>> FCells;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FByCell;
    std::vector<std::size_t> FAlways;
};

} // namespace

void TCaDistinguishList::ClearAngleGroups() { FAngleGroups.Clear(); }

void TCaDistinguishList::GroupByAngle()
{
    for (const auto& line : FItems)
        FAngleGroups.AddLine(line.get(), line->GetAngle());
}

// Each line, first to last, takes the later lines that merge into it, in
// their order; it asks only the lines whose starts lie near its end, or on
// its end's X or Y with their own ends short of it, asking again as its end
// moves.
void TCaDistinguishList::MergeCollinearLines()
{
    for (std::size_t g = 0; g < FAngleGroups.Count(); ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        kvld::wall::TMergeStarts starts(lines, FMergeDistance);
        std::vector<bool> merged(lines.size(), false);
        // The candidates, least first; those passed or merged are dropped as
        // they come up.
        std::vector<std::size_t> found;
        std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> pending;
        const auto offer = [&](const GPointF& End, std::size_t After) {
            found.clear();
            starts.Add(End, After, found);
            for (const std::size_t k : found)
                pending.push(k);
        };
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (merged[j])
                continue;
            TCaWallLine& b = *lines[j];
            starts.Drop(j);
            pending = {};
            offer(b.GetSegment().End, j);
            std::size_t at = j;
            for (;;) {
                while (!pending.empty() && (pending.top() <= at || merged[pending.top()]))
                    pending.pop();
                if (pending.empty())
                    break;
                const std::size_t k = pending.top();
                pending.pop();
                at = k;
                TCaWallLine& c = *lines[k];
                const kvld::wall::TSegment& bs = b.GetSegment();
                const kvld::wall::TSegment& cs = c.GetSegment();
                const bool within = (SameDouble(bs.End.X, cs.Start.X) && bs.End.Y > cs.End.Y) ||
                                    (SameDouble(bs.End.Y, cs.Start.Y) && bs.End.X > cs.End.X);
                if (c.IsCollinearWith(b) && (within || GetPointDistance(bs.End, cs.Start) < FMergeDistance)) {
                    b.MergeWith(c);
                    merged[k] = true;
                    starts.Drop(k);
                    offer(b.GetSegment().End, k);
                }
            }
        }
        std::size_t kept = 0;
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!merged[k])
                lines[kept++] = lines[k];
        lines.resize(kept);
    }
}

void TCaDistinguishList::DropShortLines()
{
    for (std::size_t g = 0; g < FAngleGroups.Count(); ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        for (std::size_t k = lines.size(); k-- > 0;)
            if (lines[k]->Length() < kShortestWallLine)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Each line, first to last, takes the partner it finds among the lines left
// whose starts lie near enough to its own to be taken.
void TCaDistinguishList::PairWallLines()
{
    FWalls.clear();
    const std::size_t groups = FAngleGroups.Count();
    for (std::size_t g = 0; g < groups; ++g) {
        std::vector<TCaWallLine*>& lines = FAngleGroups[g].Lines;
        kvld::TCentreCells starts(kFarthestPartnerStart);
        for (std::size_t k = 0; k < lines.size(); ++k)
            starts.Place(k, lines[k]->GetSegment().Start);
        std::vector<bool> gone(lines.size(), false);
        std::vector<TCaWallLine*> candidates;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (gone[k])
                continue;
            TCaWallLine* a = lines[k];
            candidates.clear();
            std::vector<std::size_t> pick;
            for (const std::size_t n : starts.Near(a->GetSegment().Start))
                if (!gone[n]) {
                    candidates.push_back(lines[n]);
                    pick.push_back(n);
                }
            if (TCaWallLine* p = FindPartner(*a, candidates)) {
                a->TakeAttachments(*p);
                auto wall = std::make_unique<TCaWallObject>();
                wall->LineA = a;
                wall->LineB = p;
                FWalls.push_back(std::move(wall));
                gone[pick[static_cast<std::size_t>(std::find(candidates.begin(), candidates.end(), p) - candidates.begin())]] = true;
            }
            gone[k] = true;
        }
        lines.clear();
    }
}

TCaWallLine* TCaDistinguishList::FindPartner(const TCaWallLine& Line, const std::vector<TCaWallLine*>& Candidates) const
{
    double bound = kThickestWall;
    TCaWallLine* result = nullptr;
    for (TCaWallLine* b : Candidates) {
        if (b == &Line)
            continue;
        if (Line.Thickness(*b) >= bound)
            continue;
        const double d = GetPointDistance(Line.GetSegment().Start, b->GetSegment().Start);
        if (d >= kFarthestPartnerStart)
            continue;
        // The next candidate's thickness must stay below this start distance.
        result = b;
        bound = d;
    }
    return result;
}

// Each wall end asks only the walls whose lines, as far as they have been
// extended, may lie within the extend distance, in the walls' order.
void TCaDistinguishList::ExtendToJunctions()
{
    TWallCells cells(FWalls, FExtendDistance);
    for (std::size_t v = 0; v < FWalls.size(); ++v)
        cells.Place(v, *FWalls[v]);
    for (std::size_t i = 0; i < FWalls.size(); ++i) {
        TCaWallLine& a = *FWalls[i]->LineA;
        TCaWallLine& b = *FWalls[i]->LineB;
        // The longer line measures both ends, as long as it was before the start moved.
        const TCaWallLine& r = a.Length() > b.Length() ? a : b;
        for (const bool start : {true, false}) {
            double best = FExtendDistance;
            const TCaWallObject* junction = nullptr;
            for (const std::size_t v : cells.Near(start ? r.GetSegment().Start : r.GetSegment().End)) {
                const TCaWallObject& other = *FWalls[v];
                if (v == i || a.GetAngle() == other.LineA->GetAngle())
                    continue;
                const double s = start ? std::min(r.StartDistanceTo(*other.LineA), r.StartDistanceTo(*other.LineB))
                                       : std::min(r.EndDistanceTo(*other.LineA), r.EndDistanceTo(*other.LineB));
                if (s < best) {
                    best = s;
                    junction = &other;
                }
            }
            if (!junction)
                continue;
            if (start) {
                const GPointF na = Mid(a.StartFootOn(*junction->LineA), a.StartFootOn(*junction->LineB));
                const GPointF nb = Mid(b.StartFootOn(*junction->LineA), b.StartFootOn(*junction->LineB));
                a.SetStart(na);
                b.SetStart(nb);
            } else {
                const GPointF na = Mid(a.EndFootOn(*junction->LineA), a.EndFootOn(*junction->LineB));
                const GPointF nb = Mid(b.EndFootOn(*junction->LineA), b.EndFootOn(*junction->LineB));
                a.SetEnd(na);
                b.SetEnd(nb);
            }
            cells.Place(i, *FWalls[i]);
        }
    }
}

void TCaDistinguishList::DropShortWalls()
{
    for (std::size_t k = FWalls.size(); k-- > 0;)
        if (FWalls[k]->LineA->Length() < kShortestWall)
            FWalls.erase(FWalls.begin() + static_cast<std::ptrdiff_t>(k));
}

void TCaDistinguishList::ComputeCentreLines()
{
    for (const auto& wall : FWalls) {
        const GPointF s = Mid(wall->LineA->GetSegment().Start, wall->LineB->GetSegment().Start);
        const GPointF e = Mid(wall->LineA->GetSegment().End, wall->LineB->GetSegment().End);
        wall->CentreStartX = s.X;
        wall->CentreStartY = s.Y;
        wall->CentreEndX = e.X;
        wall->CentreEndY = e.Y;
    }
}

GPointF TCaDistinguishList::ToModel(double X, double Y) const
{
    // Drawing points go to the sheet's image and from there through the
    // view's mediator; without the two the command's translation converts
    // them, and without a command the drawing points serve, since only the
    // shape of the outline matters here.
    GPointF model{X, Y};
    if (FConversionImage && FMediator) {
        const kvld::cad::TCadPoint image = FConversionImage->CadToImage(X, Y);
        FMediator->ImageToModel(image.X, image.Y, model.X, model.Y);
        return model;
    }
    ICaCoordTranslation* translation = FEngine ? FEngine->GetCoordTranslation() : nullptr;
    if (translation)
        translation->CadToModel(X, Y, model.X, model.Y);
    return model;
}

void TCaDistinguishList::ClassifyInnerOuter()
{
    TGCompLineSegList lines;
    std::vector<GPointF> points;
    for (const auto& wall : FWalls) {
        const GPointF s = ToModel(wall->CentreStartX, wall->CentreStartY);
        const GPointF e = ToModel(wall->CentreEndX, wall->CentreEndY);
        lines.push_back({s.X, s.Y, e.X, e.Y, {}});
        points.push_back(ToModel((wall->CentreStartX + wall->CentreEndX) / 2, (wall->CentreStartY + wall->CentreEndY) / 2));
    }
    const kvld::TClassifiedWalls classified = kvld::ClassifyWalls(lines, points);
    for (std::size_t i = 0; i < FWalls.size(); ++i)
        FWalls[i]->Outer = classified.Inside[i] ? 0 : 1;
}
