#include "BusiModel/Shapes/kvldCompLineSegs.h"

#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>

namespace kvld {

namespace {

constexpr double kPointTol = 0.01;
constexpr double kSlopeTol = 0.1;
constexpr double kFlatTol = 1e-6;
constexpr double kUprightSlope = 1.7e308;

// More than 1 apart, the distance compared with 1 at 0.01.
bool IsApart(const GPointF& A, const GPointF& B) { return CompareValueAuto(GetPointDistance(A, B), 1, kPointTol) > 0; }

// Before the first point of greater X, or of equal X and greater Y.
bool Precedes(const GPointF& A, const GPointF& B)
{
    if (std::fabs(A.X - B.X) < kPointTol)
        return A.Y < B.Y;
    return A.X < B.X;
}

// The four ends in order, each once; then points within 1 of the one before
// are one (the last point itself goes when it is the last).
TArrayGPointF SortedEnds(const TGCompLineSeg& A, const TGCompLineSeg& B)
{
    TArrayGPointF points;
    for (const GPointF& p : {A.Start(), A.End(), B.Start(), B.End()}) {
        if (std::any_of(points.begin(), points.end(), [&](const GPointF& q) { return IsSamePoint(p, q, kPointTol); }))
            continue;
        const auto at = std::find_if(points.begin(), points.end(), [&](const GPointF& q) { return Precedes(p, q); });
        points.insert(at, p);
    }
    for (std::size_t i = points.size(); i-- > 1;) {
        if (IsApart(points[i], points[i - 1]))
            continue;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i + 1 == points.size() ? i : i - 1));
    }
    return points;
}

TGCompLineSeg Piece(const GPointF& From, const GPointF& To, const std::string& IDPath)
{
    return {From.X, From.Y, To.X, To.Y, IDPath};
}

} // namespace

bool AddMerged(TGCompLineSegList& List, const TGCompLineSeg& Segment)
{
    if (Segment.IDPath.empty() || IsSamePoint(Segment.Start(), Segment.End(), 1))
        return false;
    const GLineSeg line = Segment.Line();
    const auto overlapping = std::find_if(List.begin(), List.end(), [&](const TGCompLineSeg& listed) {
        return IsSegmentsOverlap(listed.Line(), line, kPointTol, kPointTol);
    });
    if (overlapping == List.end()) {
        List.push_back(Segment);
        return true;
    }
    const TArrayGPointF points = SortedEnds(*overlapping, Segment);
    if (points.size() <= 2)
        return false; // the two coincide
    const TGCompLineSeg listed = *overlapping;
    List.erase(overlapping);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const GLineSeg on = listed.Line();
        const bool onListed = IsPointOnSegment(on, points[i], kPointTol, kPointTol)
                              && IsPointOnSegment(on, points[i + 1], kPointTol, kPointTol);
        if (onListed)
            List.push_back(Piece(points[i], points[i + 1], listed.IDPath));
        else
            AddMerged(List, Piece(points[i], points[i + 1], Segment.IDPath));
    }
    return true;
}

void SplitSegment(TGCompLineSegList& List, const TGCompLineSeg& Segment, TArrayGPointF Junctions)
{
    TArrayGPointF& points = Junctions;
    points.push_back(Segment.Start());
    points.push_back(Segment.End());
    bool upright = true;
    for (std::size_t i = 1; i < points.size() && upright; ++i)
        upright = std::fabs(points[i].X - points[i - 1].X) < kPointTol;
    std::stable_sort(points.begin(), points.end(), [upright](const GPointF& A, const GPointF& B) {
        return upright ? A.Y < B.Y : A.X < B.X;
    });
    const auto isEnd = [&](const GPointF& P) {
        return IsSamePoint(P, Segment.Start(), 0.0001) || IsSamePoint(P, Segment.End(), 0.0001);
    };
    for (std::size_t i = points.size(); i-- > 1;) {
        if (i >= points.size() || IsApart(points[i], points[i - 1]))
            continue;
        std::size_t drop = i - 1;
        if (isEnd(points[i]))
            drop = i;
        else if (!isEnd(points[i - 1]))
            drop = i + 1 == points.size() ? i : i - 1;
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        if (IsApart(points[i], points[i + 1]))
            AddMerged(List, Piece(points[i], points[i + 1], Segment.IDPath));
}

double SegmentSlope(const TGCompLineSeg& Segment)
{
    const double dy = Segment.EndY - Segment.StartY;
    const double dx = Segment.EndX - Segment.StartX;
    if (std::fabs(dy) < kFlatTol)
        return 0;
    if (std::fabs(dx) < kFlatTol)
        return kUprightSlope;
    return dy / dx;
}

void DropTinySegments(TGCompLineSegList& Loop)
{
    std::erase_if(Loop, [](const TGCompLineSeg& segment) { return IsSamePoint(segment.Start(), segment.End(), 1); });
}

namespace {

// R joins S when it continues S at either end; whether it did.
bool MergeInto(TGCompLineSeg& S, const TGCompLineSeg& R)
{
    if (std::fabs(SegmentSlope(R) - SegmentSlope(S)) > kSlopeTol)
        return false;
    if (IsSamePoint(R.Start(), S.End(), kFlatTol)) {
        S.SetEnd(R.End());
        return true;
    }
    if (IsSamePoint(R.End(), S.Start(), kFlatTol)) {
        S.SetStart(R.Start());
        return true;
    }
    return false;
}

} // namespace

void MergeCollinear(TGCompLineSegList& Loop)
{
    for (std::size_t i = Loop.size(); i-- > 1;)
        if (i < Loop.size() && MergeInto(Loop[i - 1], Loop[i]))
            Loop.erase(Loop.begin() + static_cast<std::ptrdiff_t>(i));
    if (Loop.size() > 1 && MergeInto(Loop.front(), Loop.back()))
        Loop.pop_back();
}

} // namespace kvld
