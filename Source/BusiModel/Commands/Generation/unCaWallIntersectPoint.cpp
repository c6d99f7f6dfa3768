/*
 * Works out candidate pillar positions on a wall from plain facts about it. CollectWallCandidates
 * runs the enabled rules in turn, and they write to one list, where AddPointUnique merges near
 * points. Kind records the rule: 1 for a crossing, 2 for a free end, 3 beside an opening and 4 for
 * spacing, while 0 marks a temporary anchor. The spacing rule measures between points already
 * listed, so it has to run last. DropSharedCandidates then compares the finished lists of several
 * walls.
 */
#include "BusiModel/Commands/Generation/unCaWallIntersectPoint.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "Platform/Core/kvldStableSort.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

bool IsOneOf(const std::string& Text, std::initializer_list<const char*> Words)
{
    return std::any_of(Words.begin(), Words.end(), [&](const char* Word) { return Text == Word; });
}

bool IsOpening(const std::string& SubClass) { return IsOneOf(SubClass, {"窗", "门", "连窗门", "洞", "飘窗"}); }

// An empty polygon contains nothing. The test is one for convex polygons, so an outline has to
// arrive in convex pieces.
bool Inside(const std::vector<GPointF>& Polygon, const GPointF& P, double Tol)
{
    return !Polygon.empty() && PointInConvexPolygon(Polygon.data(), static_cast<int>(Polygon.size()), P, Tol);
}

double Distance(const GPointF& A, const GPointF& B) { return std::hypot(B.X - A.X, B.Y - A.Y); }

TCaWallIntersectPoint Candidate(const GPointF& At, std::uint8_t Kind, const kvld::TWallFacts& Wall, double Angle)
{
    TCaWallIntersectPoint point;
    point.X = At.X;
    point.Y = At.Y;
    point.Kind = Kind;
    point.HostThickness = Wall.Thickness;
    point.Angle = Angle;
    return point;
}

double WallAngle(const kvld::TWallFacts& Wall)
{
    return -kvld::WallDirectionAngle(Wall.Last.X - Wall.First.X, Wall.Last.Y - Wall.First.Y);
}

} // namespace

namespace kvld {

double WallDirectionAngle(double DX, double DY)
{
    // Components of up to 0.1 are treated as 0, so a wall drawn slightly off an axis gets exactly
    // the axis angle.
    const double dx = std::fabs(DX) <= 0.1 ? 0.0 : DX;
    const double dy = std::fabs(DY) <= 0.1 ? 0.0 : DY;
    double angle = GetVectorsAngle(dx, dy, 1, 0);
    // Angles from 270 degrees up become negative and those from 180 to 270 are turned by half a
    // circle: 300 gives -60, 200 gives 20, and 120 stays 120.
    if (angle >= 3 * kPi / 2)
        angle -= 2 * kPi;
    else if (angle >= kPi)
        angle -= kPi;
    return angle;
}

void AddPointUnique(TCaWallIntersectPointList& List, const TWallFacts& Wall, const TCaWallIntersectPoint& Point,
                    double Tol)
{
    for (TCaWallIntersectPoint& listed : List.GetPoints())
        if (std::fabs(listed.X - Point.X) <= Tol && std::fabs(listed.Y - Point.Y) <= Tol) {
            // The listed point keeps its place and takes the lower Kind. A crossing found near a
            // spacing point thus turns 4 into 1, while a spacing point near an anchor is absorbed,
            // as the anchor stays 0.
            listed.Kind = std::min(listed.Kind, Point.Kind);
            return;
        }
    const GPointF at{Point.X, Point.Y};
    // A new point within half the width of an opening or an existing pillar is dropped: for a
    // width of 900, that is up to 450 from its centre.
    for (const THostedPointFacts& hosted : Wall.Hosted)
        if ((IsOpening(hosted.SubClass) || hosted.SubClass == "构造柱") && hosted.Width / 2 >= Distance(at, hosted.At))
            return;
    List.Add(Point);
}

void AddCrossingCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Size,
                           const TFreeTest& IsFree)
{
    for (const TLinkedWallFacts& linked : Wall.Linked) {
        GPointF cross;
        if (!GetSegmentsCrossPoint({Wall.First, Wall.Last}, {linked.First, linked.Last}, cross, 0))
            continue;
        // A crossing that lies in several polygons is offered several times, and AddPointUnique
        // keeps one.
        for (const std::vector<GPointF>& polygon : Wall.Polygons)
            if (Inside(polygon, cross, 0) && IsFree(cross)) {
                TCaWallIntersectPoint point = Candidate(cross, 1, Wall, WallAngle(Wall));
                point.CrossThickness = linked.Thickness;
                AddPointUnique(List, Wall, point, Size);
            }
    }
}

void AddOpeningCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double LeastWidth, double Size,
                          const TFreeTest& IsFree)
{
    for (const THostedPointFacts& hosted : Wall.Hosted) {
        if (!IsOpening(hosted.SubClass) || hosted.Width < LeastWidth)
            continue;
        for (const GPointF& host : {hosted.FirstHost, hosted.SecondHost}) {
            // The pillar's side meets the edge of the opening: a width of 900 and a size of 240
            // put its centre 450 + 120 = 570 from the opening's centre.
            const GPointF at = GetPointTowards(hosted.At, host, hosted.Width / 2 + Size / 2);
            // Where the wall ends before that distance, the point falls beyond the host vertex and
            // is rejected.
            if (IsPointOnSegmentPts(hosted.At, host, at) && IsFree(at))
                AddPointUnique(List, Wall,
                               Candidate(at, 3, Wall, -WallDirectionAngle(host.X - hosted.At.X, host.Y - hosted.At.Y)),
                               Size);
        }
    }
}

void AddFreeEndCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Size,
                          const TFreeTest& IsFree)
{
    // This is also true when no wall is linked, so both ends of a lone wall count as free. Walls
    // that merely continue in the same direction do not close an end either.
    const bool allParallel = std::all_of(Wall.Linked.begin(), Wall.Linked.end(), [&](const TLinkedWallFacts& Linked) {
        return IsSegmentsParallel({Wall.First, Wall.Last}, {Linked.First, Linked.Last}, 0);
    });
    const std::pair<GPointF, GPointF> ends[] = {{Wall.First, Wall.Last}, {Wall.Last, Wall.First}};
    for (const auto& endAndOther : ends) {
        const GPointF& end = endAndOther.first;
        const GPointF& other = endAndOther.second;
        const bool joined =
            !allParallel && std::any_of(Wall.Linked.begin(), Wall.Linked.end(), [&](const TLinkedWallFacts& Linked) {
                return Inside(Linked.Outline, end, 2.0);
            });
        // The end itself is tested for being free, but the pillar's centre moves inwards by half
        // its size, 120 for a size of 240, so that it does not stick out.
        if (!joined && IsFree(end))
            AddPointUnique(List, Wall, Candidate(GetPointTowards(end, other, Size / 2), 2, Wall, WallAngle(Wall)),
                           Size);
    }
}

void AddSpacingCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall, double Spacing, double Size,
                          const TFreeTest& IsFree)
{
    std::vector<TCaWallIntersectPoint>& points = List.GetPoints();
    // The anchors: where the middle line leaves the wall's outline, and the
    // pillars placed by hand.
    for (const std::vector<GPointF>& polygon : Wall.FirstFloorPolygons)
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            GPointF at;
            if (GetSegmentsIntersection({Wall.MidFirst, Wall.MidLast}, {polygon[i], polygon[(i + 1) % polygon.size()]},
                                        at))
                List.Add(Candidate(at, 0, Wall, 0));
        }
    // Anchors go in through List.Add, because AddPointUnique would reject a point lying on an
    // existing pillar.
    for (const THostedPointFacts& hosted : Wall.Hosted)
        if (hosted.SubClass == "构造柱" && hosted.ByHand)
            List.Add(Candidate(hosted.At, 0, Wall, 0));

    // Pairing neighbours needs the points in order along the wall: by rising X, and by falling Y
    // where X differs by no more than 0.1.
    kvld::StableSort(points.begin(), points.end(), [](const TCaWallIntersectPoint& A, const TCaWallIntersectPoint& B) {
        if (std::fabs(A.X - B.X) > 0.1)
            return A.X < B.X;
        return std::fabs(A.Y - B.Y) > 0.1 && A.Y > B.Y;
    });
    // Without a spacing to step by (0 or below) a count from it would mean nothing.
    const bool steps = Spacing > 0 && std::isfinite(Spacing);
    // Points added below are appended and are not paired.
    const std::vector<TCaWallIntersectPoint> sorted = points;
    for (std::size_t i = 0; steps && i + 1 < sorted.size(); ++i) {
        const GPointF next{sorted[i + 1].X, sorted[i + 1].Y};
        GPointF start{sorted[i].X, sorted[i].Y};
        const double d = Distance(start, next);
        if (d < Spacing)
            continue;
        // With a spacing of 4000 and a gap of 10000, the count is 2. The first point lies 4000
        // from the start; the 6000 left is less than twice the spacing, so the second halves it
        // and lies at 7000. A gap of exactly 4000 gets one point in its middle.
        const int count = d == Spacing ? 1 : static_cast<int>(std::trunc(d / Spacing));
        for (int k = 0; k < count; ++k) {
            const GPointF q = Distance(start, next) < 2 * Spacing
                                  ? GPointF{(start.X + next.X) / 2, (start.Y + next.Y) / 2}
                                  : GetPointTowards(start, next, Spacing);
            for (const std::vector<GPointF>& polygon : Wall.Polygons)
                if (Inside(polygon, q, 0)) {
                    // The start moves on even if the place is not free, so the next step is
                    // measured from there. A point outside the polygons leaves it unchanged.
                    start = q;
                    if (IsFree(q))
                        AddPointUnique(List, Wall, Candidate(q, 4, Wall, WallAngle(Wall)), Size);
                }
        }
    }
    // The anchors have served their purpose and go, together with the spacing points merged into
    // them.
    std::erase_if(points, [](const TCaWallIntersectPoint& Point) { return Point.Kind == 0; });
}

void CollectWallCandidates(TCaWallIntersectPointList& List, const TWallFacts& Wall,
                           const TConstructPillarRules& Rules, const TFreeTest& IsFree)
{
    if (Rules.WallCrossings)
        AddCrossingCandidates(List, Wall, Rules.Size, IsFree);
    if (Rules.BesideOpenings)
        AddOpeningCandidates(List, Wall, Rules.LeastOpeningWidth, Rules.Size, IsFree);
    if (Rules.FreeEnds)
        AddFreeEndCandidates(List, Wall, Rules.Size, IsFree);
    // Candidates from the rules above act as further anchors here, so moving this call up would
    // change the spacing.
    if (Rules.Spacing)
        AddSpacingCandidates(List, Wall, Rules.LargestSpacing, Rules.Size, IsFree);
}

void DropSharedCandidates(std::vector<TCaWallIntersectPointList>& Lists, double Size)
{
    // Of two walls sharing a place, the one earlier in Lists keeps the candidate. For a size of
    // 240, points count as shared when X and Y each differ by at most 120.
    const double tol = Size / 2;
    for (std::size_t i = 0; i < Lists.size(); ++i)
        for (std::size_t j = i + 1; j < Lists.size(); ++j)
            std::erase_if(Lists[j].GetPoints(), [&](const TCaWallIntersectPoint& Point) {
                const auto& earlier = Lists[i].GetPoints();
                return std::any_of(earlier.begin(), earlier.end(), [&](const TCaWallIntersectPoint& Kept) {
                    return std::fabs(Kept.X - Point.X) <= tol && std::fabs(Kept.Y - Point.Y) <= tol;
                });
            });
}

} // namespace kvld
