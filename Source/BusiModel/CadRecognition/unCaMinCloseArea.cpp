#include "BusiModel/CadRecognition/unCaMinCloseArea.h"

#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaWallDistinguish.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>
#include <utility>

using kvld::SameCadPoint;
using kvld::SameSegment;
using kvld::TurnAngle;

namespace {

constexpr double kTolerance = 0.01;
// An end counts as on a segment up to about 1 beyond it.
constexpr double kContainReach = 2;

bool HasEnd(const GLineSeg& S, const GPointF& P) { return SameCadPoint(S.P0, P) || SameCadPoint(S.P1, P); }

bool Touches(const GLineSeg& A, const GLineSeg& B) { return HasEnd(B, A.P0) || HasEnd(B, A.P1); }

bool OnSegment(const GLineSeg& S, const GPointF& P) { return IsPointOnSegment(S, P, kTolerance, kTolerance); }

// The end point with the smallest X, the largest Y among equal X.
GPointF FindExtremePoint(const std::vector<GLineSeg>& Group)
{
    GPointF best = Group.front().P0;
    for (const GLineSeg& s : Group)
        for (const GPointF& p : {s.P0, s.P1})
            if (p.X < best.X - kTolerance || (std::abs(p.X - best.X) <= kTolerance && p.Y > best.Y))
                best = p;
    return best;
}

} // namespace

namespace kvld {

double TurnAngle(const GLineSeg& S, const GLineSeg& T)
{
    return GetVectorAngleAt({0, 0}, {S.P1.X - S.P0.X, S.P1.Y - S.P0.Y}, {T.P1.X - T.P0.X, T.P1.Y - T.P0.Y});
}

bool SameSegment(const GLineSeg& A, const GLineSeg& B)
{
    return (SameCadPoint(A.P0, B.P0) && SameCadPoint(A.P1, B.P1)) ||
           (SameCadPoint(A.P0, B.P1) && SameCadPoint(A.P1, B.P0));
}

} // namespace kvld

const std::vector<kvld::TCloseArea>& TCaMinCloseArea::FindMinCloseAreas(std::vector<GLineSeg> Segments)
{
    FAreas.clear();
    RemoveContainedSegments(Segments);
    std::vector<TGroup> groups = FindClosedGroups(std::move(Segments));
    if (!groups.empty())
        TraceGroups(std::move(groups));
    return FAreas;
}

void TCaMinCloseArea::RemoveContainedSegments(std::vector<GLineSeg>& Segments)
{
    // A segment lies on another only within the other's reach.
    const std::vector<GLineSeg> all = std::move(Segments);
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(all);
    std::vector<char> left(all.size(), 1);
    for (std::size_t p = 0; p < all.size(); ++p) {
        if (!left[p])
            continue;
        const std::vector<int> near = index.Within(all[p], kContainReach);
        for (auto it = near.rbegin(); it != near.rend() && static_cast<std::size_t>(*it) > p; ++it) {
            const auto q = static_cast<std::size_t>(*it);
            if (!left[q])
                continue;
            if (OnSegment(all[p], all[q].P0) && OnSegment(all[p], all[q].P1)) {
                left[q] = 0;
            } else if (OnSegment(all[q], all[p].P0) && OnSegment(all[q], all[p].P1)) {
                left[p] = 0;
                break;
            }
        }
    }
    Segments.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (left[i])
            Segments.push_back(all[i]);
}

std::vector<TCaMinCloseArea::TGroup> TCaMinCloseArea::FindClosedGroups(std::vector<GLineSeg> Segments)
{
    // A group takes the segments touching it in rounds, each from the last
    // segment left to the first; only segments near a member can touch it.
    const kvld::TReachIndex index = kvld::TReachIndex::OfSegments(Segments);
    std::vector<char> left(Segments.size(), 1);
    std::vector<std::size_t> queued(Segments.size(), 0);
    std::size_t round = 0;
    std::vector<TGroup> groups;
    for (std::size_t head = 0; head < Segments.size(); ++head) {
        if (!left[head])
            continue;
        TGroup group{Segments[head]};
        left[head] = 0;
        for (bool moved = true; moved;) {
            moved = false;
            ++round;
            std::priority_queue<int> todo;
            const auto queueNear = [&](const GLineSeg& Member, int Below) {
                for (const int k : index.Within(Member, kTolerance))
                    if (k < Below && left[static_cast<std::size_t>(k)] && queued[static_cast<std::size_t>(k)] != round) {
                        queued[static_cast<std::size_t>(k)] = round;
                        todo.push(k);
                    }
            };
            for (const GLineSeg& member : group)
                queueNear(member, std::numeric_limits<int>::max());
            while (!todo.empty()) {
                const int k = todo.top();
                todo.pop();
                const GLineSeg& s = Segments[static_cast<std::size_t>(k)];
                if (!std::any_of(group.begin(), group.end(), [&](const GLineSeg& G) { return Touches(s, G); }))
                    continue;
                group.push_back(s);
                left[static_cast<std::size_t>(k)] = 0;
                moved = true;
                // Segments it touches further down the list join in this round.
                queueNear(s, k);
            }
        }
        groups.push_back(std::move(group));
    }
    std::vector<TGroup> kept;
    for (TGroup& group : groups)
        if (group.size() > 2 && PruneDangling(group))
            kept.push_back(std::move(group));
    return kept;
}

bool TCaMinCloseArea::PruneDangling(TGroup& Group)
{
    const auto freeEnd = [&](std::size_t K) {
        for (const GPointF& end : {Group[K].P0, Group[K].P1}) {
            bool shared = false;
            for (std::size_t m = 0; m < Group.size() && !shared; ++m)
                shared = m != K && HasEnd(Group[m], end);
            if (!shared)
                return true;
        }
        return false;
    };
    for (bool removed = true; removed && !Group.empty();) {
        removed = false;
        for (std::size_t k = Group.size(); k-- > 0;)
            if (freeEnd(k)) {
                Group.erase(Group.begin() + static_cast<std::ptrdiff_t>(k));
                removed = true;
                break;
            }
    }
    return !Group.empty();
}

std::vector<std::size_t> TCaMinCloseArea::TraceOuter(TGroup& Group)
{
    const GPointF extreme = FindExtremePoint(Group);
    std::size_t start = Group.size();
    double bestSlope = 0;
    for (std::size_t k = 0; k < Group.size(); ++k) {
        const GLineSeg& s = Group[k];
        if (!HasEnd(s, extreme) || std::abs(s.P0.X - s.P1.X) <= kTolerance)
            continue;
        const double slope = (s.P1.Y - s.P0.Y) / (s.P1.X - s.P0.X);
        if (start == Group.size() || slope > bestSlope) {
            start = k;
            bestSlope = slope;
        }
    }
    // Without dangling ends a non-vertical segment always leaves the extreme point.
    if (start == Group.size())
        return {};
    if (std::abs(Group[start].P0.X - extreme.X) > kTolerance)
        std::swap(Group[start].P0, Group[start].P1);
    std::vector<std::size_t> outer{start};
    for (;;) {
        const GLineSeg last = Group[outer.back()];
        std::size_t next = Group.size();
        double best = -std::numbers::pi;
        for (std::size_t k = Group.size(); k-- > 0;) {
            GLineSeg& c = Group[k];
            if (SameSegment(c, last))
                continue;
            if (SameCadPoint(c.P1, last.P1))
                std::swap(c.P0, c.P1);
            if (!SameCadPoint(c.P0, last.P1))
                continue;
            if (const double turn = TurnAngle(last, c); turn > best) {
                best = turn;
                next = k;
            }
        }
        if (next == Group.size() || std::find(outer.begin(), outer.end(), next) != outer.end())
            return outer;
        outer.push_back(next);
    }
}

bool TCaMinCloseArea::WalkFace(const TGroup& Group, kvld::TCloseArea& Face)
{
    // A face passes each segment at most once in each direction.
    for (std::size_t step = 0; step < 2 * Group.size(); ++step) {
        const GLineSeg last = Face.back();
        GLineSeg next;
        bool found = false;
        double best = std::numbers::pi;
        for (std::size_t k = Group.size(); k-- > 0;) {
            const GLineSeg& s = Group[k];
            if (SameSegment(s, last))
                continue;
            GLineSeg candidate;
            if (SameCadPoint(s.P0, last.P1))
                candidate = s;
            else if (SameCadPoint(s.P1, last.P1))
                candidate = {s.P1, s.P0};
            else
                continue;
            if (const double turn = TurnAngle(last, candidate); turn < best) {
                best = turn;
                next = candidate;
                found = true;
            }
        }
        if (!found)
            return false;
        Face.push_back(next);
        if (SameCadPoint(next.P1, Face.front().P0))
            return true;
    }
    return false;
}

void TCaMinCloseArea::TraceFacesFromOuter(const TGroup& Group, const std::vector<std::size_t>& Outer)
{
    for (const std::size_t p : Outer) {
        const GLineSeg& first = Group[p];
        const auto continuations = std::count_if(Group.begin(), Group.end(), [&](const GLineSeg& S) {
            return &S != &first && HasEnd(S, first.P1);
        });
        if (continuations <= 1)
            continue;
        kvld::TCloseArea face{first};
        if (WalkFace(Group, face) && !IsKnownArea(face))
            FAreas.push_back(std::move(face));
    }
}

bool TCaMinCloseArea::IsKnownArea(const kvld::TCloseArea& Face) const
{
    return std::any_of(FAreas.begin(), FAreas.end(), [&](const kvld::TCloseArea& Area) {
        return std::all_of(Face.begin(), Face.end(), [&](const GLineSeg& S) {
            return std::any_of(Area.begin(), Area.end(), [&](const GLineSeg& A) { return SameSegment(S, A); });
        });
    });
}

int TCaMinCloseArea::CountAreasWith(const GLineSeg& Segment) const
{
    return static_cast<int>(std::count_if(FAreas.begin(), FAreas.end(), [&](const kvld::TCloseArea& Area) {
        return std::any_of(Area.begin(), Area.end(), [&](const GLineSeg& A) { return SameSegment(Segment, A); });
    }));
}

void TCaMinCloseArea::TraceGroups(std::vector<TGroup> Groups)
{
    for (TGroup& group : Groups) {
        const std::vector<std::size_t> outer = TraceOuter(group);
        // A group whose outline cannot be traced is given up rather than peeled for ever.
        if (outer.empty())
            continue;
        kvld::TCloseArea loop;
        for (const std::size_t k : outer)
            loop.push_back(group[k]);
        if (outer.size() == group.size())
            FAreas.push_back(loop);
        else
            TraceFacesFromOuter(group, outer);
        std::erase_if(group, [&](const GLineSeg& S) {
            return std::any_of(loop.begin(), loop.end(), [&](const GLineSeg& L) { return SameSegment(S, L); });
        });
        std::erase_if(group, [&](const GLineSeg& S) { return CountAreasWith(S) == 2; });
        PruneDangling(group);
        std::vector<TGroup> inner = FindClosedGroups(std::move(group));
        if (!inner.empty())
            TraceGroups(std::move(inner));
    }
}
