#include "BusiModel/CadRecognition/kvldWallClassifierSegments.h"

#include "BusiModel/CadRecognition/kvldOrderedSegmentCells.h"
#include "BusiModel/CadRecognition/kvldOutlineCells.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegenerate = 1;
constexpr double kOverlapTolerance = 1e-6;
constexpr double kPointTolerance = 0.01;
constexpr double kCloseEnds = 1;

TGCompLineSeg Piece(const GPointF& A, const GPointF& B) { return {A.X, A.Y, B.X, B.Y, {}}; }

// The four ends in ascending X then Y, each once, then ends within 1 of their
// predecessor dropped.
std::vector<GPointF> DistinctEnds(const TGCompLineSeg& Q, const TGCompLineSeg& S)
{
    std::vector<GPointF> points{Q.Start(), Q.End(), S.Start(), S.End()};
    kvld::StableSort(points.begin(), points.end(), [](const GPointF& A, const GPointF& B) {
        const int byX = CompareWithTolerance(A.X, B.X, kPointTolerance);
        return byX != 0 ? byX < 0 : CompareWithTolerance(A.Y, B.Y, kPointTolerance) < 0;
    });
    std::vector<GPointF> once;
    for (const GPointF& p : points)
        if (once.empty() || CompareWithTolerance(p.X, once.back().X, kPointTolerance) != 0 ||
            CompareWithTolerance(p.Y, once.back().Y, kPointTolerance) != 0)
            once.push_back(p);
    for (std::size_t k = once.size(); k-- > 1;)
        if (k < once.size() && GetPointDistance(once[k], once[k - 1]) < kCloseEnds)
            once.erase(once.begin() + static_cast<std::ptrdiff_t>(k + 1 == once.size() ? k : k - 1));
    return once;
}

} // namespace

namespace {

// Two segments the overlap or the crossing test below takes have boxes within
// 2 of each other on both axes: either test holds only for points within 1
// of both boxes (the range test admits a point whose distances to the two
// ends multiply to at most (100 x 0.01) squared). The reach adds a margin for
// rounding.
constexpr double kReach = 4;

// Offers S to the list as a vector of segments was once walked from its
// first to the size it had on entry, asking the members at the positions
// the walk reached: a degenerate segment (ends within 1 on both axes) is
// refused, an overlap is cut into the pieces between the distinct ends, a
// crossing splits both segments. The walk's positions count the list as it
// changes under it: a member erased is replaced by its successor, a member
// erased by an inner offer before the position moves the walk on, and after
// erasures the walk reaches pieces appended meanwhile. Only members near S
// are asked; the others would have been passed over. True when S itself was
// appended.
bool Offer(kvld::TOrderedSegmentCells& List, const TGCompLineSeg& S)
{
    if (IsSamePoint(S.Start(), S.End(), kDegenerate))
        return false;
    bool added = true;
    const std::size_t count = List.Size();
    std::vector<std::size_t> near = List.Near(S);
    for (std::size_t i = 0; i < count && i < List.Size();) {
        const auto next = std::lower_bound(near.begin(), near.end(), List.At(i));
        if (next == near.end())
            break;
        i = List.PositionOf(*next);
        if (i >= count || i >= List.Size())
            break;
        const TGCompLineSeg q = List.Segment(*next);
        if (IsSegmentsOverlap(q.Line(), S.Line(), kOverlapTolerance)) {
            added = false;
            const std::vector<GPointF> points = DistinctEnds(q, S);
            if (points.size() <= 2)
                break;
            List.Erase(*next);
            for (std::size_t k = 1; k < points.size(); ++k) {
                const TGCompLineSeg piece = Piece(points[k - 1], points[k]);
                if (IsPointOnSegment(q.Line(), piece.Start(), kPointTolerance) &&
                    IsPointOnSegment(q.Line(), piece.End(), kPointTolerance))
                    List.Append(piece);
                else
                    Offer(List, piece);
            }
            break;
        }
        GPointF at;
        if (!GetSegmentsIntersection(q.Line(), S.Line(), at, kPointTolerance)) {
            ++i;
            continue;
        }
        if (!IsSamePoint(at, q.Start(), kPointTolerance) && !IsSamePoint(at, q.End(), kPointTolerance)) {
            // The member's successor takes its position and is asked next.
            List.Erase(*next);
            Offer(List, Piece(q.Start(), at));
            Offer(List, Piece(at, q.End()));
            near = List.Near(S);
        } else {
            ++i;
        }
        if (!IsSamePoint(at, S.Start(), kPointTolerance) && !IsSamePoint(at, S.End(), kPointTolerance)) {
            added = false;
            Offer(List, Piece(S.Start(), at));
            Offer(List, Piece(at, S.End()));
            break;
        }
    }
    if (added)
        List.Append(S);
    return added;
}

// Cells about as wide as a centre line is long.
double CellSide(const TGCompLineSegList& Lines)
{
    double sum = 0;
    std::size_t counted = 0;
    for (const TGCompLineSeg& line : Lines)
        if (const double extent = std::max(std::fabs(line.EndX - line.StartX), std::fabs(line.EndY - line.StartY));
            std::isfinite(extent)) {
            sum += extent;
            ++counted;
        }
    return counted == 0 ? 1000 : std::max(16 * kReach, sum / static_cast<double>(counted));
}

} // namespace

kvld::TClassifiedWalls kvld::ClassifyWalls(const TGCompLineSegList& CentreLines, const std::vector<GPointF>& Points)
{
    TOrderedSegmentCells list(CellSide(CentreLines), kReach);
    for (const TGCompLineSeg& line : CentreLines)
        Offer(list, line);
    TClassifiedWalls result;
    result.Segments = list.Segments();
    TCaLinesClassifier classifier;
    TGCompLoopList outlines;
    classifier.ClassifyOuter(result.Segments, outlines);
    std::vector<TOutlineCells> polygons;
    for (const TGCompLineSegList& outline : outlines)
        polygons.emplace_back(TCaLinesClassifier::ToPointArray(outline));
    for (const GPointF& point : Points)
        result.Inside.push_back(std::any_of(polygons.begin(), polygons.end(),
                                            [&](const TOutlineCells& P) { return P.Inside(point); }));
    return result;
}
