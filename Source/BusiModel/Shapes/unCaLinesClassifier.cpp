#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kEndTol = 0.01;

bool SamePoint(const GPointF& A, const GPointF& B) { return IsSamePoint(A, B, kEndTol); }

bool Touches(const TGCompLineSeg& Segment, const GPointF& P)
{
    return SamePoint(Segment.Start(), P) || SamePoint(Segment.End(), P);
}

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

// The signed turn at From's end from its direction to the direction of To,
// which starts there.
double TurnAngle(const TGCompLineSeg& From, const TGCompLineSeg& To)
{
    const GPointF at = From.End();
    const GPointF ahead{at.X + (From.EndX - From.StartX), at.Y + (From.EndY - From.StartY)};
    return GetVectorAngleAt(at, ahead, To.End());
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
    for (std::size_t p = 0; p < Segments.size(); ++p) {
        for (std::size_t q = Segments.size() - 1; q > p; --q) {
            if (LiesOn(Segments[p], Segments[q])) {
                // The comparison starts again for the segment now at P's place.
                Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(p));
                if (p >= Segments.size())
                    return;
                q = Segments.size();
            } else if (LiesOn(Segments[q], Segments[p])) {
                Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(q));
            }
        }
    }
}

bool TCaLinesClassifier::PruneDangling(TGCompLineSegList& Group, TGCompLineSegList* Discarded)
{
    const auto shared = [&](std::size_t Index, const GPointF& P) {
        for (std::size_t i = 0; i < Group.size(); ++i)
            if (i != Index && Touches(Group[i], P))
                return true;
        return false;
    };
    for (std::size_t i = Group.size(); i-- > 0;) {
        if (shared(i, Group[i].Start()) && shared(i, Group[i].End()))
            continue;
        Discard(Discarded, Group[i]);
        Group.erase(Group.begin() + static_cast<std::ptrdiff_t>(i));
        i = Group.size(); // start over
    }
    return !Group.empty();
}

int TCaLinesClassifier::GroupConnected(TGCompLineSegList Segments, TGCompLoopList& Groups,
                                       TGCompLineSegList* Discarded)
{
    Groups.clear();
    while (!Segments.empty()) {
        TGCompLineSegList group{Segments.front()};
        Segments.erase(Segments.begin());
        for (bool added = true; added;) {
            added = false;
            for (std::size_t k = Segments.size(); k-- > 0;) {
                const TGCompLineSeg& candidate = Segments[k];
                const bool joins = std::any_of(group.begin(), group.end(), [&](const TGCompLineSeg& member) {
                    return Touches(member, candidate.Start()) || Touches(member, candidate.End());
                });
                if (joins) {
                    group.push_back(candidate);
                    Segments.erase(Segments.begin() + static_cast<std::ptrdiff_t>(k));
                    added = true;
                }
            }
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
    while (true) {
        const TGCompLineSeg& at = Group[current];
        std::size_t next = Group.size();
        double best = -std::numbers::pi;
        for (std::size_t k = Group.size(); k-- > 0;) {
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
    RemoveCovered(Segments);
    TGCompLoopList groups;
    GroupConnected(Segments, groups, nullptr);
    TGCompLoopList found;
    for (const TGCompLineSegList& group : groups) {
        TGCompLineSegList outer = TraceOuter(group);
        PruneDangling(outer, nullptr);
        found.push_back(outer);
        Loops.push_back(std::move(outer));
    }
    TGCompLineSegList rest;
    for (const TGCompLineSeg& segment : Segments) {
        const bool onLoop = std::any_of(found.begin(), found.end(), [&](const TGCompLineSegList& loop) {
            return kvld::LoopHasSegment(loop, segment, 0);
        });
        if (!onLoop)
            rest.push_back(segment);
    }
    // Only a smaller rest is looked at again, so that the repetition ends.
    if (rest.size() > 2 && rest.size() < Segments.size())
        ClassifyOuter(std::move(rest), Loops);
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
