#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include "BusiModel/Shapes/kvldOuterPeeling.h"
#include "BusiModel/Shapes/kvldSegmentEndIndex.h"

#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <queue>
#include <vector>

namespace {

using namespace kvld::segment_ends;

bool LiesOn(const TGCompLineSeg& Inner, const TGCompLineSeg& Outer)
{
    const GLineSeg outer = Outer.Line();
    return IsPointOnSegment(outer, Inner.Start(), kEndTol, kEndTol)
           && IsPointOnSegment(outer, Inner.End(), kEndTol, kEndTol);
}

void Discard(TGCompLineSegList* Discarded, const TGCompLineSeg& Segment)
{
    if (Discarded)
        Discarded->push_back(Segment);
}

// Number of segments of the group other than Segment that touch its end.
int CountAtEnd(const TGCompLineSegList& Group, const TGCompLineSeg& Segment)
{
    return static_cast<int>(std::count_if(Group.begin(), Group.end(), [&](const TGCompLineSeg& other) {
        return !kvld::IsSameSegment(other, Segment) && Touches(other, Segment.End());
    }));
}

void RemoveSegmentsOf(TGCompLineSegList& Group, const TGCompLineSegList& Trace)
{
    std::erase_if(Group, [&](const TGCompLineSeg& segment) { return kvld::LoopHasSegment(Trace, segment); });
}

} // namespace

namespace kvld {

bool IsSameSegment(const TGCompLineSeg& A, const TGCompLineSeg& B, double Tol)
{
    return (IsSamePoint(A.Start(), B.Start(), Tol) && IsSamePoint(A.End(), B.End(), Tol))
           || (IsSamePoint(A.Start(), B.End(), Tol) && IsSamePoint(A.End(), B.Start(), Tol));
}

bool LoopHasSegment(const TGCompLineSegList& Loop, const TGCompLineSeg& Segment, double Tol)
{
    return std::any_of(Loop.begin(), Loop.end(),
                       [&](const TGCompLineSeg& other) { return IsSameSegment(other, Segment, Tol); });
}

} // namespace kvld

void TCaLinesClassifier::RemoveCovered(TGCompLineSegList& Segments)
{
    // Each segment P is compared with the later ones from the last back; a P
    // lying on one goes and its successor is compared anew, a later one lying
    // on P goes. Only pairs whose widened boxes meet are compared, in that
    // order: a point passes the range test of a segment only within 1 mm of
    // its box on each axis (the test's threshold is (100 x the end
    // tolerance) squared, 1 mm2), so other pairs never lie on one another.
    // Segments whose box cannot be told are compared with every segment.
    constexpr double kReach = 2;
    const std::size_t count = Segments.size();
    std::vector<kvld::cad::TCadBox> boxes(count);
    std::vector<int> unboxed;
    kvld::cad::TCadBox extents;
    for (std::size_t i = 0; i < count; ++i) {
        const TGCompLineSeg& segment = Segments[i];
        if (!std::isfinite(segment.StartX) || !std::isfinite(segment.StartY) || !std::isfinite(segment.EndX)
            || !std::isfinite(segment.EndY)) {
            unboxed.push_back(static_cast<int>(i));
            continue;
        }
        boxes[i] = {std::min(segment.StartX, segment.EndX) - kReach, std::min(segment.StartY, segment.EndY) - kReach,
                    std::max(segment.StartX, segment.EndX) + kReach, std::max(segment.StartY, segment.EndY) + kReach};
        extents.Include(boxes[i]);
    }
    kvld::cad::TCadGridIndex grid;
    grid.Build(boxes, extents);
    std::vector<char> gone(count, 0);
    std::vector<int> near;
    for (std::size_t p = 0; p < count; ++p) {
        if (gone[p])
            continue;
        if (boxes[p].IsEmpty()) {
            near.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                near[i] = static_cast<int>(i);
        } else {
            near = grid.Query(boxes[p]);
            near.insert(near.end(), unboxed.begin(), unboxed.end());
            std::sort(near.begin(), near.end());
        }
        for (auto at = near.rbegin(); at != near.rend() && static_cast<std::size_t>(*at) > p; ++at) {
            const auto q = static_cast<std::size_t>(*at);
            if (gone[q])
                continue;
            if (LiesOn(Segments[p], Segments[q])) {
                gone[p] = 1;
                break;
            }
            if (LiesOn(Segments[q], Segments[p]))
                gone[q] = 1;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (!gone[i]) {
            if (kept != i)
                Segments[kept] = std::move(Segments[i]);
            ++kept;
        }
    Segments.resize(kept);
}

bool TCaLinesClassifier::PruneDangling(TGCompLineSegList& Group, TGCompLineSegList* Discarded)
{
    // Each step removes the last segment with an end no other remaining
    // segment shares. A segment only ever loses neighbours, so once it has
    // such an end it keeps it: the segments found so are kept in a heap, and
    // removing one asks again only about the segments at its ends.
    const TEndIndex ends(Group);
    std::vector<char> removed(Group.size(), 0);
    const auto shared = [&](std::size_t Index, const GPointF& P) {
        bool found = false;
        ends.ForEachNear(P, [&](std::size_t i) {
            found = found || (i != Index && !removed[i] && Touches(Group[i], P));
        });
        return found;
    };
    const auto dangling = [&](std::size_t i) { return !shared(i, Group[i].Start()) || !shared(i, Group[i].End()); };
    std::priority_queue<std::size_t> loose;
    for (std::size_t i = 0; i < Group.size(); ++i)
        if (dangling(i))
            loose.push(i);
    std::size_t left = Group.size();
    while (!loose.empty()) {
        const std::size_t i = loose.top();
        loose.pop();
        if (removed[i])
            continue;
        removed[i] = 1;
        --left;
        Discard(Discarded, Group[i]);
        for (const GPointF& p : {Group[i].Start(), Group[i].End()})
            ends.ForEachNear(p, [&](std::size_t k) {
                if (!removed[k] && Touches(Group[k], p) && dangling(k))
                    loose.push(k);
            });
    }
    if (left != Group.size()) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < Group.size(); ++i)
            if (!removed[i]) {
                if (kept != i)
                    Group[kept] = std::move(Group[i]);
                ++kept;
            }
        Group.resize(kept);
    }
    return !Group.empty();
}

int TCaLinesClassifier::GroupConnected(TGCompLineSegList Segments, TGCompLoopList& Groups,
                                       TGCompLineSegList* Discarded)
{
    Groups.clear();
    // A group starts with the first segment left and takes, pass after pass
    // over the rest from its end, each segment with an end that one of its
    // members touches, until a pass takes none. The members' ends are kept in
    // a grid, so that a segment asks only the members near its ends; and a
    // pass visits only the segments with an end near a member's end (from
    // the grid of every segment's ends), highest first, as a pass over all
    // the rest would take them: one found near a member taken in this pass
    // behind it waits for the next pass.
    const TEndIndex ends(Segments);
    std::vector<char> taken(Segments.size(), 0);
    TEndIndex members;
    std::vector<std::size_t> waiting;
    std::priority_queue<std::size_t> pass;
    const auto offerNear = [&](const TGCompLineSeg& Member) {
        for (const GPointF& p : {Member.Start(), Member.End()})
            ends.ForEachNear(p, [&](std::size_t i) {
                if (!taken[i])
                    pass.push(i);
            });
    };
    for (std::size_t first = 0; first < Segments.size(); ++first) {
        if (taken[first])
            continue;
        TGCompLineSegList group{Segments[first]};
        members.Clear();
        members.Add(first, Segments[first]);
        taken[first] = 1;
        const auto touched = [&](const GPointF& P) {
            bool found = false;
            members.ForEachNear(P, [&](std::size_t m) { found = found || Touches(Segments[m], P); });
            return found;
        };
        offerNear(Segments[first]);
        while (!pass.empty()) {
            // One pass, from the highest segment down.
            std::size_t below = Segments.size();
            while (!pass.empty()) {
                const std::size_t i = pass.top();
                pass.pop();
                if (taken[i])
                    continue;
                if (i >= below) {
                    waiting.push_back(i);
                    continue;
                }
                if (!(touched(Segments[i].Start()) || touched(Segments[i].End())))
                    continue;
                group.push_back(Segments[i]);
                members.Add(i, Segments[i]);
                taken[i] = 1;
                below = i;
                offerNear(Segments[i]);
            }
            for (const std::size_t i : waiting)
                pass.push(i);
            waiting.clear();
        }
        Groups.push_back(std::move(group));
    }
    for (std::size_t g = Groups.size(); g-- > 0;) {
        TGCompLineSegList& group = Groups[g];
        if (group.size() > 2 && PruneDangling(group, Discarded))
            continue;
        for (const TGCompLineSeg& segment : group)
            Discard(Discarded, segment);
        Groups.erase(Groups.begin() + static_cast<std::ptrdiff_t>(g));
    }
    return static_cast<int>(Groups.size());
}

TGCompLineSegList TCaLinesClassifier::TraceOuter(TGCompLineSegList Group)
{
    if (Group.empty())
        return {};
    GPointF start = Group.front().Start();
    for (const TGCompLineSeg& segment : Group) {
        for (const GPointF& p : {segment.Start(), segment.End()}) {
            const bool sameX = std::fabs(p.X - start.X) < kEndTol;
            if ((!sameX && p.X < start.X) || (sameX && p.Y > start.Y))
                start = p;
        }
    }
    std::size_t current = Group.size();
    double steepest = 0;
    for (std::size_t i = 0; i < Group.size(); ++i) {
        const TGCompLineSeg& segment = Group[i];
        const double dx = segment.EndX - segment.StartX;
        if (!Touches(segment, start) || std::fabs(dx) < kEndTol)
            continue;
        const double slope = (segment.EndY - segment.StartY) / dx;
        if (current == Group.size() || slope > steepest) {
            current = i;
            steepest = slope;
        }
    }
    if (current == Group.size())
        return {};
    if (!SamePoint(Group[current].Start(), start))
        Group[current] = Group[current].Reversed();

    TGCompLineSegList trace{Group[current]};
    std::vector<bool> used(Group.size(), false);
    used[current] = true;
    // Each step asks, from the last segment back, the segments touching the
    // trace's end (turning them to start there); only those with an end near
    // it can, and reversing keeps a segment's ends.
    const TEndIndex ends(Group);
    std::vector<std::size_t> near;
    while (true) {
        const TGCompLineSeg& at = Group[current];
        std::size_t next = Group.size();
        double best = -std::numbers::pi;
        near.clear();
        ends.ForEachNear(at.End(), [&](std::size_t k) { near.push_back(k); });
        std::sort(near.begin(), near.end(), std::greater<>());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        for (const std::size_t k : near) {
            if (k == current || !Touches(Group[k], at.End()))
                continue;
            if (!SamePoint(Group[k].Start(), at.End()))
                Group[k] = Group[k].Reversed();
            const double angle = TurnAngle(at, Group[k]);
            if (angle > best) {
                best = angle;
                next = k;
            }
        }
        if (next == Group.size() || used[next])
            break;
        used[next] = true;
        trace.push_back(Group[next]);
        current = next;
    }
    return trace;
}

void TCaLinesClassifier::TraceInner(const TGCompLineSeg& Start, const TGCompLineSegList& Group)
{
    TGCompLineSegList loop{Start};
    // A loop never holds more segments than its group: a longer walk is a
    // walk that does not close.
    while (loop.size() <= Group.size()) {
        const TGCompLineSeg& at = loop.back();
        TGCompLineSeg next;
        bool found = false;
        double best = std::numbers::pi;
        for (const TGCompLineSeg& segment : Group) {
            if (kvld::IsSameSegment(segment, at) || !Touches(segment, at.End()))
                continue;
            const TGCompLineSeg candidate = SamePoint(segment.Start(), at.End()) ? segment : segment.Reversed();
            const double angle = TurnAngle(at, candidate);
            if (angle < best) {
                best = angle;
                next = candidate;
                found = true;
            }
        }
        if (!found)
            return;
        loop.push_back(next);
        if (SamePoint(next.End(), Start.Start())) {
            const bool known = std::any_of(FLoops.begin(), FLoops.end(), [&](const TGCompLineSegList& other) {
                return std::all_of(loop.begin(), loop.end(),
                                   [&](const TGCompLineSeg& segment) { return kvld::LoopHasSegment(other, segment); });
            });
            if (!known)
                FLoops.push_back(std::move(loop));
            return;
        }
    }
}

void TCaLinesClassifier::TraceLoops(TGCompLoopList& Groups)
{
    for (TGCompLineSegList& group : Groups) {
        const TGCompLineSegList trace = TraceOuter(group);
        if (trace.size() == group.size()) {
            FLoops.push_back(trace);
        } else {
            for (const TGCompLineSeg& segment : trace)
                if (CountAtEnd(group, segment) > 1)
                    TraceInner(segment, group);
        }
        const std::size_t before = group.size();
        RemoveSegmentsOf(group, trace);
        std::erase_if(group, [&](const TGCompLineSeg& segment) {
            return std::count_if(FLoops.begin(), FLoops.end(), [&](const TGCompLineSegList& loop) {
                       return kvld::LoopHasSegment(loop, segment);
                   }) == 2;
        });
        // A group that lost nothing would be traced the same way again.
        if (group.size() == before || !PruneDangling(group, nullptr))
            continue;
        TGCompLoopList inner;
        if (GroupConnected(group, inner, nullptr) > 0)
            TraceLoops(inner);
    }
}

void TCaLinesClassifier::Classify(TGCompLineSegList Segments, TGCompLoopList& Loops, TGCompLineSegList* Discarded)
{
    FLoops.clear();
    RemoveCovered(Segments);
    TGCompLoopList groups;
    if (GroupConnected(std::move(Segments), groups, Discarded) > 0)
        TraceLoops(groups);
    Loops = FLoops;
}

void TCaLinesClassifier::ClassifyOuter(TGCompLineSegList Segments, TGCompLoopList& Loops)
{
    // Once no segment lies on another, none of a part of them does either:
    // the segments left after each peeling need no second look.
    RemoveCovered(Segments);
    kvld::PeelOuterLoops(Segments, Loops);
}

TArrayGPointF TCaLinesClassifier::ToPointArray(const TGCompLineSegList& Loop)
{
    TArrayGPointF points;
    points.reserve(Loop.size());
    for (const TGCompLineSeg& segment : Loop)
        points.push_back(segment.Start());
    return points;
}

bool TCaLinesClassifier::AddPointsToShape(const TArrayGPointF& Points, int LastIndex, TCaDigitizerShape& Shape)
{
    TCaPointList* vertices = Shape.GetPointList();
    if (!vertices)
        return false;
    const int last = std::min(LastIndex, static_cast<int>(Points.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const GPointF& p = Points[static_cast<std::size_t>(i)];
        vertices->AddXY(&TCaDigitizerPoint::StaticClassInfo(), p.X, p.Y);
    }
    return vertices->GetCount() > 0;
}
