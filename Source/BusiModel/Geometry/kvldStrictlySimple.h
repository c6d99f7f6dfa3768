#pragma once
// Clipping results made strictly simple. Where edges of the operands lie on one
// another, the clipping library can answer outlines with parts of zero width: a
// contour that runs along a stretch of line and back (a bridge), two result
// polygons, or a polygon and one of its holes, that share a stretch of edge, and
// contours that pass one vertex twice. A perimeter counts such a stretch twice.
// The library's own strictly-simple option neither removes the shared stretches
// nor stays affordable on large outlines (its cost grows with the square of the
// points), so this pass does both in time linear in the number of edges: it
// finds the faults and, only when there are any, rebuilds the result from its
// edges. Stretches run in both directions cancel; the edges left are traced into
// loops that keep the region on their left and pass no vertex twice.
#include "BusiModel/Geometry/unCa2DBoolData.h"

#include <clipper.hpp>

#include <cstdint>
#include <vector>

namespace kvld {

// Appends the contour's points, converted to doubles, to Loop.
void ContourToLoop(const ClipperLib::Path& Contour, unCa2DBoolData::TBoLoop& Loop);

// The straight line an edge lies on, exactly: Dir in lowest terms pointing to
// growing X (growing Y when upright), C = Dir.X * Y - Dir.Y * X on the line.
struct TLineKey {
    ClipperLib::IntPoint FDir;
    __int128 FC;
    bool operator==(const TLineKey&) const = default;
};

class TStrictlySimplePass {
public:
    // True when some contour of the tree passes a vertex twice, or two stretches
    // of edge of the tree's contours lie on each other in opposite directions.
    // The library's orientation is assumed: outer contours counter-clockwise,
    // holes clockwise (the region lies on the left of every edge).
    bool NeedsRebuild(const ClipperLib::PolyTree& Tree);
    // Appends the tree's region as strictly simple polygons: each outer contour
    // (counter-clockwise, in the order of the tree's edges) with the holes
    // (clockwise) that lie directly inside it. Outer contours within holes
    // become polygons of their own.
    void Rebuild(const ClipperLib::PolyTree& Tree, unCa2DBoolData::TMultiPolygonList& List);

private:
    struct TEdge {
        ClipperLib::IntPoint FA;
        ClipperLib::IntPoint FB;
        std::size_t FOrder;
    };
    // An edge as the stretch of its line from Lo to Hi (points From and To)
    // along the line's direction; Order is its place in the tree.
    struct TSpan {
        TLineKey FLine;
        __int128 FLo;
        __int128 FHi;
        ClipperLib::IntPoint FFrom;
        ClipperLib::IntPoint FTo;
        bool FForward;
        std::size_t FOrder;
    };
    using TSpanIt = std::vector<TSpan>::iterator;

    // Up to this many edges every pair is compared, which is cheaper than
    // filling the tables.
    static constexpr std::size_t kSmallTree = 16;
    static bool SmallTreeNeedsRebuild(const ClipperLib::PolyTree& Tree);

    // The edge A -> B (not of zero length) as a span of its line.
    static TSpan SpanOf(const ClipperLib::IntPoint& A, const ClipperLib::IntPoint& B);
    // Visit(A, B) for every edge A -> B of the tree's closed contours, in order.
    template <class TVisit> static void ForEachEdge(const ClipperLib::PolyTree& Tree, TVisit Visit);
    // By line, then by start.
    static void SortSpans(std::vector<TSpan>& Spans);
    // Visit(first, last) for each run of sorted spans on one line.
    template <class TVisit> static void ForEachLine(std::vector<TSpan>& Spans, TVisit Visit);
    static bool LineHasOverlap(TSpanIt First, TSpanIt Last);
    static void CancelOnLine(TSpanIt First, TSpanIt Last, std::vector<TEdge>& Edges);

    // Reused between calls: hash sets of the fast check, the hashes of the lines
    // seen both ways and of every edge's line, and the spans of the lines it
    // looks at closer.
    std::vector<std::uint32_t> FLineSlots;
    std::vector<std::uint32_t> FPointSlots;
    std::vector<std::uint64_t> FMixed;
    std::vector<std::uint64_t> FEdgeLines;
    std::vector<TSpan> FSpans;
};

} // namespace kvld
