#include "BusiModel/Shapes/kvldOuterPeeling.h"

#include "BusiModel/Shapes/kvldSegmentEndIndex.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <vector>

namespace {

using namespace kvld::segment_ends;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// A core segment's end, in the order of X, then Y.
struct TEndKey {
    double X = 0;
    double Y = 0;
    std::size_t Segment = 0;
    int Which = 0;
    auto operator<=>(const TEndKey&) const = default;
};

// A connected group of what is left: its segments by number, and the ends
// of those of them that no pruning removes.
struct TGroup {
    std::set<std::size_t> Members;
    std::set<TEndKey> CoreEnds;
};

// Regrouping, pruning and tracing everything that is left in every round
// costs a round's work for each ring peeled. The peeling keeps instead, from
// round to round, which segments touch which, the groups, and for each end
// how many unpruned segments share it, and updates them by what a round
// takes away: a group only ever splits, and a segment once dangling stays
// dangling. The traces are those of TraceOuter on the group: a group's
// order of segments decides only ties (of the start point, of the first
// slope, of a turn), and where one arises the group is grouped and traced as
// a list again.
class TOuterPeeling {
public:
    explicit TOuterPeeling(const TGCompLineSegList& Segments);
    // Traces one round into Loops; whether another round follows.
    bool Round(TGCompLoopList& Loops);

private:
    TGCompLineSeg Oriented(std::size_t I) const { return FReversed[I] ? FSegments[I].Reversed() : FSegments[I]; }
    std::array<GPointF, 2> Ends(std::size_t I) const { return {FSegments[I].Start(), FSegments[I].End()}; }
    std::span<const std::size_t> Touching(std::size_t I) const
    {
        return {FTouching.data() + FTouchingAt[2 * I], FTouching.data() + FTouchingAt[2 * I + 2]};
    }
    // The unpruned segments touching P, each once, highest first.
    std::vector<std::size_t> CoreTouching(const GPointF& P) const;
    std::optional<GPointF> StartPoint(const TGroup& Group) const;
    std::optional<TGCompLineSegList> Trace(const TGroup& Group);
    TGCompLineSegList TraceAsList(const TGroup& Group) const;
    void Remove(const std::vector<std::size_t>& Taken);
    void LeaveCore(std::vector<std::size_t> Leaving);
    void Split(std::size_t Group, const std::vector<std::size_t>& Seeds);
    bool Traced(std::size_t Group) const
    {
        return FGroups[Group].Members.size() > 2 && !FGroups[Group].CoreEnds.empty();
    }

    const TGCompLineSegList& FSegments;
    TEndIndex FEnds;
    // For each end of each segment, the other segments touching it, in one
    // list: those of segment I's first end, then those of its second, from
    // FTouchingAt[2 I] to FTouchingAt[2 I + 2]. One list for all keeps what
    // a walk over the segments reads together.
    std::vector<std::size_t> FTouching;
    std::vector<std::size_t> FTouchingAt;
    std::vector<char> FGone;
    std::vector<char> FCore;
    std::vector<std::array<int, 2>> FShared;
    std::vector<std::size_t> FGroupOf;
    std::vector<TGroup> FGroups;
    std::vector<std::size_t> FLive;
    std::size_t FLeft = 0;
    // Scratch of a trace and of a split, cleared after each use.
    std::vector<char> FReversed;
    std::vector<char> FUsed;
    std::vector<std::size_t> FSearchOf;
};

TOuterPeeling::TOuterPeeling(const TGCompLineSegList& Segments)
    : FSegments(Segments), FEnds(Segments), FGone(Segments.size(), 0),
      FCore(Segments.size(), 1), FShared(Segments.size()), FGroupOf(Segments.size(), kNone),
      FLeft(Segments.size()), FReversed(Segments.size(), 0), FUsed(Segments.size(), 0),
      FSearchOf(Segments.size(), kNone)
{
    const std::size_t count = Segments.size();
    FTouchingAt.reserve(2 * count + 1);
    FTouchingAt.push_back(0);
    for (std::size_t i = 0; i < count; ++i)
        for (int e = 0; e < 2; ++e) {
            const GPointF p = Ends(i)[static_cast<std::size_t>(e)];
            const auto from = static_cast<std::ptrdiff_t>(FTouching.size());
            FEnds.ForEachNear(p, [&](std::size_t k) {
                if (k != i && Touches(Segments[k], p))
                    FTouching.push_back(k);
            });
            std::sort(FTouching.begin() + from, FTouching.end());
            FTouching.erase(std::unique(FTouching.begin() + from, FTouching.end()), FTouching.end());
            FShared[i][static_cast<std::size_t>(e)] = static_cast<int>(FTouching.end() - FTouching.begin() - from);
            FTouchingAt.push_back(FTouching.size());
        }
    // The groups, by their first segment.
    std::vector<std::size_t> stack;
    for (std::size_t first = 0; first < count; ++first) {
        if (FGroupOf[first] != kNone)
            continue;
        const std::size_t g = FGroups.size();
        FGroups.emplace_back();
        FGroupOf[first] = g;
        stack.assign(1, first);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            FGroups[g].Members.insert(i);
            for (const std::size_t k : Touching(i))
                if (FGroupOf[k] == kNone) {
                    FGroupOf[k] = g;
                    stack.push_back(k);
                }
        }
    }
    std::vector<std::size_t> dangling;
    for (std::size_t i = 0; i < count; ++i) {
        if (FShared[i][0] == 0 || FShared[i][1] == 0) {
            FCore[i] = 0;
            dangling.push_back(i);
        } else {
            for (int e = 0; e < 2; ++e) {
                const GPointF p = Ends(i)[static_cast<std::size_t>(e)];
                FGroups[FGroupOf[i]].CoreEnds.insert({p.X, p.Y, i, e});
            }
        }
    }
    LeaveCore(std::move(dangling));
    for (std::size_t g = 0; g < FGroups.size(); ++g)
        if (Traced(g))
            FLive.push_back(g);
}

void TOuterPeeling::LeaveCore(std::vector<std::size_t> Leaving)
{
    // Each segment in Leaving is already marked; it no longer shares the
    // ends of the unpruned segments it touches.
    while (!Leaving.empty()) {
        const std::size_t i = Leaving.back();
        Leaving.pop_back();
        for (const std::size_t k : Touching(i)) {
            if (!FCore[k])
                continue;
            const auto ends = Ends(k);
            for (std::size_t e = 0; e < 2; ++e)
                if (Touches(FSegments[i], ends[e]))
                    --FShared[k][e];
            if (FShared[k][0] > 0 && FShared[k][1] > 0)
                continue;
            FCore[k] = 0;
            for (int e = 0; e < 2; ++e)
                FGroups[FGroupOf[k]].CoreEnds.erase({ends[static_cast<std::size_t>(e)].X,
                                                     ends[static_cast<std::size_t>(e)].Y, k, e});
            Leaving.push_back(k);
        }
    }
}

std::vector<std::size_t> TOuterPeeling::CoreTouching(const GPointF& P) const
{
    std::vector<std::size_t> near;
    FEnds.ForEachNear(P, [&](std::size_t k) {
        if (FCore[k] && Touches(FSegments[k], P))
            near.push_back(k);
    });
    std::sort(near.begin(), near.end(), std::greater<>());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

std::optional<GPointF> TOuterPeeling::StartPoint(const TGroup& Group) const
{
    // The trace starts at the end of least X, of greatest Y among those of
    // the same X within the tolerance, as a walk over the ends in the
    // group's order finds it. The walk's answer is the highest of the ends
    // near the least X unless an end farther right is near one of them, or
    // two ends of that height differ: then the order decides.
    const auto first = Group.CoreEnds.begin();
    auto highest = first;
    double rightmost = first->X;
    auto at = first;
    for (; at != Group.CoreEnds.end() && std::fabs(at->X - first->X) < kEndTol; ++at) {
        rightmost = at->X;
        if (at->Y > highest->Y)
            highest = at;
    }
    if (at != Group.CoreEnds.end() && std::fabs(at->X - rightmost) < kEndTol)
        return std::nullopt;
    for (auto other = first; other != at; ++other)
        if (other->Y == highest->Y && other->X != highest->X)
            return std::nullopt;
    return GPointF{highest->X, highest->Y};
}

std::optional<TGCompLineSegList> TOuterPeeling::Trace(const TGroup& Group)
{
    const std::optional<GPointF> start = StartPoint(Group);
    if (!start)
        return std::nullopt;
    // The steepest segment leaving the start, by its slope as drawn.
    std::size_t current = kNone;
    double steepest = 0;
    bool tie = false;
    for (const std::size_t k : CoreTouching(*start)) {
        const TGCompLineSeg& segment = FSegments[k];
        const double dx = segment.EndX - segment.StartX;
        if (std::fabs(dx) < kEndTol)
            continue;
        const double slope = (segment.EndY - segment.StartY) / dx;
        if (current == kNone || slope > steepest) {
            current = k;
            steepest = slope;
            tie = false;
        } else if (slope == steepest) {
            tie = true;
        }
    }
    if (tie)
        return std::nullopt;
    if (current == kNone)
        return TGCompLineSegList{};
    std::vector<std::size_t> touched{current};
    const auto clear = [&] {
        for (const std::size_t k : touched)
            FReversed[k] = FUsed[k] = 0;
    };
    FReversed[current] = !SamePoint(FSegments[current].Start(), *start);
    TGCompLineSegList trace{Oriented(current)};
    FUsed[current] = 1;
    while (true) {
        const TGCompLineSeg at = Oriented(current);
        std::size_t next = kNone;
        double best = -std::numbers::pi;
        bool turnTie = false;
        for (const std::size_t k : CoreTouching(at.End())) {
            if (k == current)
                continue;
            touched.push_back(k);
            if (!SamePoint(Oriented(k).Start(), at.End()))
                FReversed[k] = !FReversed[k];
            const double angle = TurnAngle(at, Oriented(k));
            if (angle > best) {
                best = angle;
                next = k;
                turnTie = false;
            } else if (next != kNone && angle == best) {
                turnTie = true;
            }
        }
        if (turnTie) {
            clear();
            return std::nullopt;
        }
        if (next == kNone || FUsed[next])
            break;
        FUsed[next] = 1;
        trace.push_back(Oriented(next));
        current = next;
    }
    clear();
    return trace;
}

TGCompLineSegList TOuterPeeling::TraceAsList(const TGroup& Group) const
{
    TGCompLineSegList members;
    members.reserve(Group.Members.size());
    for (const std::size_t i : Group.Members)
        members.push_back(FSegments[i]);
    TGCompLoopList groups;
    TCaLinesClassifier::GroupConnected(std::move(members), groups, nullptr);
    return groups.empty() ? TGCompLineSegList{} : TCaLinesClassifier::TraceOuter(std::move(groups.front()));
}

bool TOuterPeeling::Round(TGCompLoopList& Loops)
{
    std::erase_if(FLive, [&](std::size_t g) { return !Traced(g); });
    std::sort(FLive.begin(), FLive.end(), [&](std::size_t A, std::size_t B) {
        return *FGroups[A].Members.begin() < *FGroups[B].Members.begin();
    });
    TGCompLineSegList found;
    for (const std::size_t g : FLive) {
        std::optional<TGCompLineSegList> outer = Trace(FGroups[g]);
        if (!outer)
            outer = TraceAsList(FGroups[g]);
        TCaLinesClassifier::PruneDangling(*outer, nullptr);
        found.insert(found.end(), outer->begin(), outer->end());
        Loops.push_back(std::move(*outer));
    }
    // What is left: the segments with the ends of none of the loops'.
    std::vector<std::size_t> taken;
    for (const TGCompLineSeg& segment : found)
        FEnds.ForEachNear(segment.Start(), [&](std::size_t k) {
            if (!FGone[k] && kvld::IsSameSegment(segment, FSegments[k], 0))
                taken.push_back(k);
        });
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    // Only a smaller rest is looked at again, so that the peeling ends.
    if (taken.empty() || FLeft - taken.size() <= 2)
        return false;
    FLeft -= taken.size();
    Remove(taken);
    return true;
}

void TOuterPeeling::Remove(const std::vector<std::size_t>& Taken)
{
    std::vector<std::size_t> leaving;
    for (const std::size_t i : Taken) {
        FGone[i] = 1;
        TGroup& group = FGroups[FGroupOf[i]];
        group.Members.erase(i);
        if (FCore[i]) {
            FCore[i] = 0;
            const auto ends = Ends(i);
            for (int e = 0; e < 2; ++e)
                group.CoreEnds.erase({ends[static_cast<std::size_t>(e)].X, ends[static_cast<std::size_t>(e)].Y, i, e});
            leaving.push_back(i);
        }
    }
    LeaveCore(std::move(leaving));
    // Every part a group falls into holds a segment that touched one taken.
    std::vector<std::pair<std::size_t, std::size_t>> seeds;
    for (const std::size_t i : Taken)
        for (const std::size_t k : Touching(i))
            if (!FGone[k])
                seeds.emplace_back(FGroupOf[k], k);
    std::sort(seeds.begin(), seeds.end());
    seeds.erase(std::unique(seeds.begin(), seeds.end()), seeds.end());
    std::vector<std::size_t> ofGroup;
    for (std::size_t s = 0; s < seeds.size();) {
        const std::size_t g = seeds[s].first;
        ofGroup.clear();
        for (; s < seeds.size() && seeds[s].first == g; ++s)
            ofGroup.push_back(seeds[s].second);
        if (ofGroup.size() > 1)
            Split(g, ofGroup);
    }
}

void TOuterPeeling::Split(std::size_t Group, const std::vector<std::size_t>& Seeds)
{
    // A search from each seed, one step each in turn; searches that meet
    // join. A search that runs out before meeting another has walked a part
    // of its own, which becomes a new group; once one search is left, it
    // holds the rest of the group. So the work is that of the parts split
    // off, not of the group.
    struct TSearch {
        std::vector<std::size_t> Queue;
        std::size_t Head = 0;
        std::vector<std::size_t> Seen;
        std::size_t Joined = kNone;
        bool Done = false;
    };
    std::vector<TSearch> searches(Seeds.size());
    const auto root = [&](std::size_t s) {
        while (searches[s].Joined != kNone)
            s = searches[s].Joined;
        return s;
    };
    std::vector<std::size_t> marked;
    for (std::size_t s = 0; s < Seeds.size(); ++s) {
        FSearchOf[Seeds[s]] = s;
        marked.push_back(Seeds[s]);
        searches[s].Queue.push_back(Seeds[s]);
        searches[s].Seen.push_back(Seeds[s]);
    }
    std::size_t running = Seeds.size();
    std::vector<std::size_t> parts;
    // The searches still running, in their order: a turn passes over those
    // only (over all of them, a round cost its seeds times its steps).
    std::vector<std::size_t> active(Seeds.size());
    std::iota(active.begin(), active.end(), std::size_t{0});
    while (running > 1) {
        std::erase_if(active, [&](std::size_t s) { return searches[s].Joined != kNone || searches[s].Done; });
        for (std::size_t a = 0; a < active.size() && running > 1; ++a) {
            const std::size_t s = active[a];
            TSearch& search = searches[s];
            if (search.Joined != kNone || search.Done)
                continue;
            if (search.Head == search.Queue.size()) {
                search.Done = true;
                --running;
                parts.push_back(s);
                continue;
            }
            const std::size_t i = search.Queue[search.Head++];
            // The search this step's finds go to: this one, or the one it joined.
            std::size_t mine = s;
            for (const std::size_t k : Touching(i)) {
                if (FGone[k])
                    continue;
                if (FSearchOf[k] == kNone) {
                    FSearchOf[k] = mine;
                    marked.push_back(k);
                    searches[mine].Queue.push_back(k);
                    searches[mine].Seen.push_back(k);
                    continue;
                }
                const std::size_t other = root(FSearchOf[k]);
                if (other == mine)
                    continue;
                // The search that has seen less joins the other, so that a
                // segment moves from search to search only a logarithm of
                // times (moving the larger each time made a round cost the
                // square of its seeds). Which one goes on does not matter:
                // the parts are what the joined searches walk together.
                const std::size_t kept = searches[mine].Seen.size() >= searches[other].Seen.size() ? mine : other;
                TSearch& into = searches[kept];
                TSearch& joined = searches[kept == mine ? other : mine];
                into.Queue.insert(into.Queue.end(), joined.Queue.begin() + static_cast<std::ptrdiff_t>(joined.Head),
                                  joined.Queue.end());
                into.Seen.insert(into.Seen.end(), joined.Seen.begin(), joined.Seen.end());
                joined.Queue.clear();
                joined.Seen.clear();
                joined.Head = 0;
                joined.Joined = kept;
                --running;
                mine = kept;
            }
        }
    }
    for (const std::size_t s : parts) {
        const std::size_t g = FGroups.size();
        FGroups.emplace_back();
        TGroup& from = FGroups[Group];
        TGroup& part = FGroups[g];
        for (const std::size_t i : searches[s].Seen) {
            from.Members.erase(i);
            part.Members.insert(i);
            FGroupOf[i] = g;
            if (!FCore[i])
                continue;
            const auto ends = Ends(i);
            for (int e = 0; e < 2; ++e) {
                const TEndKey key{ends[static_cast<std::size_t>(e)].X, ends[static_cast<std::size_t>(e)].Y, i, e};
                from.CoreEnds.erase(key);
                part.CoreEnds.insert(key);
            }
        }
        if (Traced(g))
            FLive.push_back(g);
    }
    for (const std::size_t i : marked)
        FSearchOf[i] = kNone;
}

} // namespace

void kvld::PeelOuterLoops(const TGCompLineSegList& Segments, TGCompLoopList& Loops)
{
    TOuterPeeling peeling(Segments);
    while (peeling.Round(Loops)) {
    }
}
