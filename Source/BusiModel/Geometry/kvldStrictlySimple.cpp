#include "BusiModel/Geometry/kvldStrictlySimple.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <numeric>
#include <utility>

namespace kvld {

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;

std::uint64_t Mix(std::uint64_t H)
{
    H ^= H >> 33;
    H *= 0xff51afd7ed558ccdull;
    H ^= H >> 33;
    H *= 0xc4ceb9fe1a85ec53ull;
    H ^= H >> 33;
    return H;
}

// Sums of the parts times odd constants, mixed: unlike exclusive or, a sum does
// not answer the same for a point and its mirror image through the origin.
std::uint64_t PointHash(const IntPoint& P, std::uint64_t Contour)
{
    return Mix(static_cast<std::uint64_t>(P.X) * 0x9e3779b97f4a7c15ull +
               static_cast<std::uint64_t>(P.Y) * 0xc2b2ae3d27d4eb4full + Contour * 0x165667b19e3779f9ull);
}

__int128 Cross(const IntPoint& U, const IntPoint& V)
{
    return static_cast<__int128>(U.X) * V.Y - static_cast<__int128>(U.Y) * V.X;
}

__int128 Dot(const IntPoint& U, const IntPoint& V)
{
    return static_cast<__int128>(U.X) * V.X + static_cast<__int128>(U.Y) * V.Y;
}

IntPoint Minus(const IntPoint& A, const IntPoint& B)
{
    return {A.X - B.X, A.Y - B.Y};
}

bool PointLess(const IntPoint& A, const IntPoint& B)
{
    return A.X < B.X || (A.X == B.X && A.Y < B.Y);
}

// Whether W turns further left than V, both leaving the vertex that R points
// back from: the counter-clockwise angle from R is larger. Leaving back along R
// itself counts least.
bool TurnsFurtherLeft(const IntPoint& R, const IntPoint& W, const IntPoint& V)
{
    const auto half = [&R](const IntPoint& D) {
        const __int128 c = Cross(R, D);
        return c > 0 || (c == 0 && Dot(R, D) > 0) ? 0 : 1;
    };
    const int hw = half(W);
    const int hv = half(V);
    if (hw != hv)
        return hw > hv;
    return Cross(V, W) > 0;
}

// Drops vertices where the outline goes straight on or turns back on its line
// (zero-width spikes), and repeated points.
void RemoveStraightVertices(Path& Loop)
{
    const auto straight = [](const IntPoint& A, const IntPoint& B, const IntPoint& C) {
        return Cross(Minus(B, A), Minus(C, B)) == 0;
    };
    Path kept;
    kept.reserve(Loop.size());
    for (const IntPoint& p : Loop) {
        kept.push_back(p);
        while (kept.size() >= 3 && straight(kept[kept.size() - 3], kept[kept.size() - 2], kept.back()))
            kept.erase(kept.end() - 2);
    }
    // Across the closing point.
    std::size_t first = 0;
    for (bool changed = true; changed && kept.size() - first >= 3;) {
        changed = false;
        if (straight(kept[kept.size() - 2], kept.back(), kept[first])) {
            kept.pop_back();
            changed = true;
        } else if (straight(kept.back(), kept[first], kept[first + 1])) {
            ++first;
            changed = true;
        }
    }
    Loop.assign(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.end());
    if (Loop.size() < 3)
        Loop.clear();
}

// Splits a closed walk at every vertex it passes more than once.
void SplitAtRepeatedVertices(const Path& Walk, std::vector<Path>& Loops)
{
    const auto less = [](const IntPoint& A, const IntPoint& B) { return PointLess(A, B); };
    std::map<IntPoint, std::size_t, decltype(less)> at(less);
    Path stack;
    for (const IntPoint& p : Walk) {
        if (const auto found = at.find(p); found != at.end()) {
            const auto start = stack.begin() + static_cast<std::ptrdiff_t>(found->second);
            Loops.emplace_back(start, stack.end());
            for (auto it = start + 1; it != stack.end(); ++it)
                at.erase(*it);
            stack.erase(start + 1, stack.end());
            continue;
        }
        at.emplace(p, stack.size());
        stack.push_back(p);
    }
    Loops.push_back(std::move(stack));
}

struct TRing {
    Path FPoints;
    double FArea;
    IntPoint FMin;
    IntPoint FMax;
};

TRing MakeRing(Path&& Points)
{
    TRing ring{std::move(Points), 0, {}, {}};
    ring.FArea = ClipperLib::Area(ring.FPoints);
    ring.FMin = ring.FMax = ring.FPoints.front();
    for (const IntPoint& p : ring.FPoints) {
        ring.FMin = {std::min(ring.FMin.X, p.X), std::min(ring.FMin.Y, p.Y)};
        ring.FMax = {std::max(ring.FMax.X, p.X), std::max(ring.FMax.Y, p.Y)};
    }
    return ring;
}

bool BoxWithin(const TRing& Inner, const TRing& Outer)
{
    return Inner.FMin.X >= Outer.FMin.X && Inner.FMin.Y >= Outer.FMin.Y && Inner.FMax.X <= Outer.FMax.X &&
           Inner.FMax.Y <= Outer.FMax.Y;
}

// A hole lies in an outer contour when its first vertex off that contour's
// outline is inside; a hole touching the outline at every vertex counts as in.
bool RingWithin(const TRing& Hole, const TRing& Outer)
{
    if (!BoxWithin(Hole, Outer))
        return false;
    for (const IntPoint& p : Hole.FPoints) {
        const int where = ClipperLib::PointInPolygon(p, Outer.FPoints);
        if (where >= 0)
            return where == 1;
    }
    return true;
}

// Directions with both components below 64, by far the most common slanted ones
// (short chords of arcs), in lowest terms without a division.
constexpr int kSmall = 64;
constexpr auto kSmallLowestTerms = [] {
    std::array<std::array<std::uint8_t, 2>, kSmall * kSmall> terms{};
    for (int x = 1; x < kSmall; ++x)
        for (int y = 1; y < kSmall; ++y) {
            const int g = std::gcd(x, y);
            terms[static_cast<std::size_t>(x * kSmall + y)] = {static_cast<std::uint8_t>(x / g),
                                                                static_cast<std::uint8_t>(y / g)};
        }
    return terms;
}();

// D (pointing to growing X, or growing Y when upright) in lowest terms, as X
// and Y.
inline void LowestTerms(ClipperLib::cInt& X, ClipperLib::cInt& Y)
{
    if (Y == 0) {
        X = 1;
    } else if (X == 0) {
        Y = 1;
    } else if (const ClipperLib::cInt y = Y < 0 ? -Y : Y; X < kSmall && y < kSmall) {
        const auto& terms = kSmallLowestTerms[static_cast<std::size_t>(X * kSmall + y)];
        X = terms[0];
        Y = Y < 0 ? -ClipperLib::cInt{terms[1]} : ClipperLib::cInt{terms[1]};
    } else {
        const ClipperLib::cInt g = std::gcd(X, Y);
        X /= g;
        Y /= g;
    }
}

bool LineLess(const TLineKey& A, const TLineKey& B)
{
    if (A.FDir.X != B.FDir.X)
        return A.FDir.X < B.FDir.X;
    if (A.FDir.Y != B.FDir.Y)
        return A.FDir.Y < B.FDir.Y;
    return A.FC < B.FC;
}

// The line of the edge A -> B (not of zero length); Forward tells whether the
// edge runs along Dir.
TLineKey LineOf(const IntPoint& A, const IntPoint& B, bool& Forward)
{
    IntPoint d = Minus(B, A);
    Forward = d.X > 0 || (d.X == 0 && d.Y > 0);
    if (!Forward)
        d = {-d.X, -d.Y};
    LowestTerms(d.X, d.Y);
    return {d, Cross(d, A)};
}

std::uint64_t LineHash(const TLineKey& Line)
{
    return Mix(static_cast<std::uint64_t>(Line.FDir.X) * 0x9e3779b97f4a7c15ull +
               static_cast<std::uint64_t>(Line.FDir.Y) * 0xc2b2ae3d27d4eb4full +
               static_cast<std::uint64_t>(Line.FC) * 0x165667b19e3779f9ull +
               static_cast<std::uint64_t>(Line.FC >> 64) * 0x27d4eb2f165667c5ull);
}

} // namespace

void ContourToLoop(const ClipperLib::Path& Contour, unCa2DBoolData::TBoLoop& Loop)
{
    Loop.Reserve(static_cast<int>(Contour.size()));
    for (const IntPoint& p : Contour)
        Loop.AddPoint(static_cast<double>(p.X), static_cast<double>(p.Y));
}

TStrictlySimplePass::TSpan TStrictlySimplePass::SpanOf(const IntPoint& A, const IntPoint& B)
{
    bool forward = false;
    const TLineKey line = LineOf(A, B, forward);
    const __int128 a = Dot(line.FDir, A);
    const __int128 b = Dot(line.FDir, B);
    return forward ? TSpan{line, a, b, A, B, true, 0} : TSpan{line, b, a, B, A, false, 0};
}

template <class TVisit> void TStrictlySimplePass::ForEachEdge(const ClipperLib::PolyTree& Tree, TVisit Visit)
{
    for (const ClipperLib::PolyNode* node = Tree.GetFirst(); node; node = node->GetNext()) {
        const Path& points = node->Contour;
        if (node->IsOpen())
            continue;
        for (std::size_t i = 0; i < points.size(); ++i)
            Visit(points[i], points[i + 1 < points.size() ? i + 1 : 0]);
    }
}

void TStrictlySimplePass::SortSpans(std::vector<TSpan>& Spans)
{
    std::sort(Spans.begin(), Spans.end(), [](const TSpan& X, const TSpan& Y) {
        if (!(X.FLine == Y.FLine))
            return LineLess(X.FLine, Y.FLine);
        return X.FLo < Y.FLo;
    });
}

template <class TVisit> void TStrictlySimplePass::ForEachLine(std::vector<TSpan>& Spans, TVisit Visit)
{
    for (auto first = Spans.begin(); first != Spans.end();) {
        auto last = first;
        while (last != Spans.end() && last->FLine == first->FLine)
            ++last;
        Visit(first, last);
        first = last;
    }
}

// Spans of one line, by start: does a forward one overlap a backward one?
bool TStrictlySimplePass::LineHasOverlap(TSpanIt First, TSpanIt Last)
{
    bool seen[2] = {false, false};
    __int128 reach[2] = {0, 0};
    for (auto span = First; span != Last; ++span) {
        const int mine = span->FForward ? 1 : 0;
        const int other = 1 - mine;
        if (seen[other] && reach[other] > span->FLo)
            return true;
        reach[mine] = seen[mine] ? std::max(reach[mine], span->FHi) : span->FHi;
        seen[mine] = true;
    }
    return false;
}

// The pieces of the line that its spans cover more often forward than backward
// (as forward edges) or the other way round (as backward edges), as often as
// the difference says.
void TStrictlySimplePass::CancelOnLine(TSpanIt First, TSpanIt Last, std::vector<TEdge>& Edges)
{
    struct TStop {
        __int128 FT;
        IntPoint FP;
        int FStep;
    };
    std::vector<TStop> stops;
    std::size_t order = First->FOrder;
    for (auto span = First; span != Last; ++span) {
        const int step = span->FForward ? 1 : -1;
        stops.push_back({span->FLo, span->FFrom, step});
        stops.push_back({span->FHi, span->FTo, -step});
        order = std::min(order, span->FOrder);
    }
    std::sort(stops.begin(), stops.end(), [](const TStop& X, const TStop& Y) { return X.FT < Y.FT; });
    int runs = 0;
    for (std::size_t i = 0; i < stops.size();) {
        const TStop& here = stops[i];
        for (; i < stops.size() && stops[i].FT == here.FT; ++i)
            runs += stops[i].FStep;
        if (i == stops.size())
            break;
        const TStop& there = stops[i];
        for (int k = 0; k < std::abs(runs); ++k)
            Edges.push_back(runs > 0 ? TEdge{here.FP, there.FP, order} : TEdge{there.FP, here.FP, order});
    }
}

namespace {

// A point without the library's constructor, so that the table of edges
// is left unfilled until the edges are written (filling it cost more than
// the pairs of a small result).
struct TSmallPoint {
    ClipperLib::cInt X;
    ClipperLib::cInt Y;
    bool operator==(const TSmallPoint&) const = default;
};

TSmallPoint Minus(const TSmallPoint& A, const TSmallPoint& B)
{
    return {A.X - B.X, A.Y - B.Y};
}

struct TSmallEdge {
    TSmallPoint A;
    TSmallPoint D; // to the end
    std::size_t Contour;
    // Level edges (1) lie on one line when their Y is the same, upright ones
    // (2) when their X is; slanted ones (0) need the products to tell.
    int Kind;
    ClipperLib::cInt Offset;
};

// The pairs of SmallTreeNeedsRebuild, with products and sums in TWide.
template <class TWide> bool SmallPairsNeedRebuild(const TSmallEdge* Edges, std::size_t Count)
{
    const auto cross = [](const TSmallPoint& U, const TSmallPoint& V) {
        return static_cast<TWide>(U.X) * V.Y - static_cast<TWide>(U.Y) * V.X;
    };
    const auto dot = [](const TSmallPoint& U, const TSmallPoint& V) {
        return static_cast<TWide>(U.X) * V.X + static_cast<TWide>(U.Y) * V.Y;
    };
    for (std::size_t i = 0; i < Count; ++i) {
        const TSmallEdge& e = Edges[i];
        for (std::size_t j = i + 1; j < Count; ++j) {
            const TSmallEdge& f = Edges[j];
            // Every vertex starts one edge of its contour.
            if (f.A == e.A && f.Contour == e.Contour)
                return true;
            // f on e's line, running the other way, over a stretch of e.
            if (f.Kind != e.Kind || (e.Kind != 0 && f.Offset != e.Offset))
                continue;
            if (cross(e.D, f.D) != 0 || dot(e.D, f.D) >= 0)
                continue;
            const TSmallPoint from = Minus(f.A, e.A);
            if (cross(e.D, from) != 0)
                continue;
            const TWide start = dot(e.D, from);
            if (start > 0 && start + dot(e.D, f.D) < dot(e.D, e.D))
                return true;
        }
    }
    return false;
}

} // namespace

bool TStrictlySimplePass::SmallTreeNeedsRebuild(const ClipperLib::PolyTree& Tree)
{
    std::array<TSmallEdge, kSmallTree> edges;
    std::size_t count = 0;
    std::size_t contour = 0;
    // The sizes of the coordinates and of the edges' steps, or-ed: below 2^29
    // exactly when each of them is, which decides whether the products fit
    // 64 bits.
    ClipperLib::cInt reach = 0;
    const auto magnitude = [](ClipperLib::cInt V) { return V < 0 ? -V : V; };
    for (const ClipperLib::PolyNode* node = Tree.GetFirst(); node; node = node->GetNext(), ++contour) {
        const Path& points = node->Contour;
        if (node->IsOpen())
            continue;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TSmallPoint a{points[i].X, points[i].Y};
            const IntPoint& b = points[i + 1 < points.size() ? i + 1 : 0];
            const TSmallPoint d{b.X - a.X, b.Y - a.Y};
            if (d.X == 0 && d.Y == 0)
                return true;
            reach |= magnitude(a.X) | magnitude(a.Y) | magnitude(d.X) | magnitude(d.Y);
            const int kind = d.Y == 0 ? 1 : d.X == 0 ? 2 : 0;
            edges[count++] = {a, d, contour, kind, kind == 1 ? a.Y : a.X};
        }
    }
    // Below 2^29 a difference of two points stays below 2^30, each product
    // below 2^60 and each sum of the test below 2^62.
    if (reach < (ClipperLib::cInt{1} << 29))
        return SmallPairsNeedRebuild<std::int64_t>(edges.data(), count);
    return SmallPairsNeedRebuild<__int128>(edges.data(), count);
}

bool TStrictlySimplePass::NeedsRebuild(const ClipperLib::PolyTree& Tree)
{
    // The vertices of short contours (a plan full of small pieces) are compared
    // pair by pair; only longer ones go into the vertex table.
    constexpr std::size_t kShortContour = 8;
    std::size_t edges = 0;
    std::size_t longVertices = 0;
    for (const ClipperLib::PolyNode* node = Tree.GetFirst(); node; node = node->GetNext())
        if (!node->IsOpen()) {
            const std::size_t size = node->Contour.size();
            edges += size;
            longVertices += size > kShortContour ? size : 0;
        }
    if (edges <= kSmallTree)
        return SmallTreeNeedsRebuild(Tree);
    // Tables of 32-bit entries, at most two thirds full: short probes, and small
    // enough to stay in the cache next to the library's own data. An entry is
    // the upper half of a key's hash (never 0); its home is given by the lower.
    const auto tableSize = [](std::size_t Keys) { return std::bit_ceil(std::max<std::size_t>(Keys + Keys / 2, 16)); };
    const std::uint64_t mask = tableSize(edges) - 1;
    const std::uint64_t pointMask = tableSize(longVertices) - 1;
    FLineSlots.assign(mask + 1, 0);
    FPointSlots.assign(pointMask + 1, 0);
    FMixed.clear();
    FEdgeLines.resize(edges);
    std::size_t edge = 0;

    // Every line with the directions seen on it (bit 0 forward, bit 1 backward),
    // and every vertex with its contour. Two keys that share an entry cost at
    // most a closer look, or a rebuild that was not needed. The hashes of a few
    // edges are taken first and their entries fetched ahead, so that the waits
    // for the cache overlap.
    bool repeated = false;
    constexpr std::size_t kAhead = 16;
    std::uint64_t lineHashes[kAhead];
    std::uint64_t vertexHashes[kAhead] = {};
    std::uint32_t seen[kAhead];
    std::uint64_t contour = 0;
    for (const ClipperLib::PolyNode* node = Tree.GetFirst(); node; node = node->GetNext(), ++contour) {
        const Path& points = node->Contour;
        if (node->IsOpen())
            continue;
        const bool isShort = points.size() <= kShortContour;
        if (isShort)
            for (std::size_t i = 0; i < points.size(); ++i)
                for (std::size_t j = i + 1; j < points.size(); ++j)
                    repeated = repeated || points[i] == points[j];
        for (std::size_t first = 0; first < points.size(); first += kAhead) {
            const std::size_t count = std::min(kAhead, points.size() - first);
            for (std::size_t j = 0; j < count; ++j) {
                const std::size_t i = first + j;
                const IntPoint& a = points[i];
                const IntPoint& b = points[i + 1 < points.size() ? i + 1 : 0];
                repeated = repeated || a == b;
                bool forward = false;
                lineHashes[j] = LineHash(LineOf(a, b, forward));
                FEdgeLines[edge++] = lineHashes[j];
                seen[j] = forward ? 1u : 2u;
                __builtin_prefetch(&FLineSlots[lineHashes[j] & mask], 1);
                if (!isShort) {
                    vertexHashes[j] = PointHash(a, contour);
                    __builtin_prefetch(&FPointSlots[vertexHashes[j] & pointMask], 1);
                }
            }
            for (std::size_t j = 0; j < count; ++j) {
                const std::uint32_t line = (static_cast<std::uint32_t>(lineHashes[j] >> 32) | 4u) & ~3u;
                for (std::uint64_t k = lineHashes[j] & mask;; k = (k + 1) & mask) {
                    std::uint32_t& slot = FLineSlots[k];
                    if (slot == 0) {
                        slot = line | seen[j];
                        break;
                    }
                    if ((slot & ~3u) == line) {
                        if ((slot & 3u) != 3u && ((slot | seen[j]) & 3u) == 3u)
                            FMixed.push_back(lineHashes[j]);
                        slot |= seen[j];
                        break;
                    }
                }
                if (isShort)
                    continue;
                const std::uint32_t vertex = static_cast<std::uint32_t>(vertexHashes[j] >> 32) | 1u;
                for (std::uint64_t k = vertexHashes[j] & pointMask;; k = (k + 1) & pointMask) {
                    std::uint32_t& slot = FPointSlots[k];
                    if (slot == 0) {
                        slot = vertex;
                        break;
                    }
                    if (slot == vertex) {
                        repeated = true;
                        break;
                    }
                }
            }
        }
    }
    if (repeated)
        return true;
    if (FMixed.empty())
        return false;

    // Lines run both ways: do two of their edges overlap? A bit per mixed line's
    // hash passes most other edges over without a search.
    std::sort(FMixed.begin(), FMixed.end());
    std::uint64_t bits = 0;
    for (const std::uint64_t line : FMixed)
        bits |= std::uint64_t{1} << (line & 63);
    FSpans.clear();
    edge = 0;
    ForEachEdge(Tree, [&](const IntPoint& A, const IntPoint& B) {
        const std::uint64_t lineHash = FEdgeLines[edge++];
        if (A != B && bits >> (lineHash & 63) & 1 && std::binary_search(FMixed.begin(), FMixed.end(), lineHash))
            FSpans.push_back(SpanOf(A, B));
    });
    SortSpans(FSpans);
    bool overlap = false;
    ForEachLine(FSpans, [&](TSpanIt First, TSpanIt Last) { overlap = overlap || LineHasOverlap(First, Last); });
    return overlap;
}

void TStrictlySimplePass::Rebuild(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List)
{
    // Every edge, in the tree's order; the edges on lines where stretches run
    // both ways are replaced by what is left once those cancel.
    std::vector<TEdge> edges;
    FSpans.clear();
    ForEachEdge(Tree, [&](const IntPoint& A, const IntPoint& B) {
        if (A == B)
            return;
        FSpans.push_back(SpanOf(A, B));
        FSpans.back().FOrder = FSpans.size();
    });
    SortSpans(FSpans);
    ForEachLine(FSpans, [&](TSpanIt First, TSpanIt Last) {
        if (LineHasOverlap(First, Last)) {
            CancelOnLine(First, Last, edges);
            return;
        }
        for (auto span = First; span != Last; ++span)
            edges.push_back(span->FForward ? TEdge{span->FFrom, span->FTo, span->FOrder}
                                          : TEdge{span->FTo, span->FFrom, span->FOrder});
    });
    // Back in the tree's order, so that the pieces come out in it.
    std::stable_sort(edges.begin(), edges.end(), [](const TEdge& X, const TEdge& Y) { return X.FOrder < Y.FOrder; });
    const std::size_t n = edges.size();

    // Where the outline meets itself at a vertex, each arriving edge goes on by
    // the tightest left turn, which keeps the walk around one face of the region.
    std::vector<std::size_t> byStart(n);
    std::iota(byStart.begin(), byStart.end(), std::size_t{0});
    std::sort(byStart.begin(), byStart.end(),
              [&](std::size_t A, std::size_t B) { return PointLess(edges[A].FA, edges[B].FA); });
    std::vector<std::ptrdiff_t> next(n, -1);
    for (std::size_t e = 0; e < n; ++e) {
        const IntPoint& v = edges[e].FB;
        const auto first = std::lower_bound(byStart.begin(), byStart.end(), v, [&](std::size_t X, const IntPoint& P) {
            return PointLess(edges[X].FA, P);
        });
        const auto last = std::upper_bound(first, byStart.end(), v, [&](const IntPoint& P, std::size_t X) {
            return PointLess(P, edges[X].FA);
        });
        const IntPoint back = Minus(edges[e].FA, v);
        for (auto it = first; it != last; ++it) {
            const IntPoint way = Minus(edges[*it].FB, v);
            if (next[e] < 0 || TurnsFurtherLeft(back, way, Minus(edges[static_cast<std::size_t>(next[e])].FB, v)))
                next[e] = static_cast<std::ptrdiff_t>(*it);
        }
    }

    std::vector<Path> loops;
    std::vector<bool> walked(n, false);
    Path walk;
    for (std::size_t start = 0; start < n; ++start) {
        walk.clear();
        for (std::ptrdiff_t e = static_cast<std::ptrdiff_t>(start); e >= 0 && !walked[static_cast<std::size_t>(e)];
             e = next[static_cast<std::size_t>(e)]) {
            walked[static_cast<std::size_t>(e)] = true;
            walk.push_back(edges[static_cast<std::size_t>(e)].FA);
        }
        if (!walk.empty())
            SplitAtRepeatedVertices(walk, loops);
    }

    std::vector<TRing> outers;
    std::vector<TRing> holes;
    for (Path& loop : loops) {
        RemoveStraightVertices(loop);
        if (loop.empty())
            continue;
        TRing ring = MakeRing(std::move(loop));
        if (ring.FArea > 0)
            outers.push_back(std::move(ring));
        else if (ring.FArea < 0)
            holes.push_back(std::move(ring));
    }
    // Each hole belongs to the smallest outer contour around it.
    std::vector<std::vector<const TRing*>> holesOf(outers.size());
    for (const TRing& hole : holes) {
        std::ptrdiff_t best = -1;
        for (std::size_t o = 0; o < outers.size(); ++o)
            if ((best < 0 || outers[o].FArea < outers[static_cast<std::size_t>(best)].FArea) &&
                RingWithin(hole, outers[o]))
                best = static_cast<std::ptrdiff_t>(o);
        if (best >= 0)
            holesOf[static_cast<std::size_t>(best)].push_back(&hole);
    }
    for (std::size_t o = 0; o < outers.size(); ++o) {
        unCa2DBoolData::TMultiPolygon& polygon = List.Add();
        ContourToLoop(outers[o].FPoints, polygon.Outer());
        for (const TRing* hole : holesOf[o])
            ContourToLoop(hole->FPoints, polygon.AddHole());
    }
}

} // namespace kvld
