#pragma once
// A list of segments that grows at its end and loses members anywhere, asked
// by position as a vector would be, with a grid over the segments' boxes:
// which listed segments may come near a segment, without asking every one.
#include "BusiModel/Shapes/unCaLinesClassifier.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kvld {

class TOrderedSegmentCells {
public:
    // Cells Side wide; a segment is found by a query whose box comes within
    // Reach of its own box on both axes.
    TOrderedSegmentCells(double Side, double Reach);

    // The number of segments listed.
    std::size_t Size() const { return FLive; }
    // The segment's number at a position of the list (below Size()).
    std::size_t At(std::size_t Position) const;
    // The position of a listed segment.
    std::size_t PositionOf(std::size_t Number) const;
    const TGCompLineSeg& Segment(std::size_t Number) const { return FSegments[Number]; }

    // Appends a segment, numbered after every one before.
    void Append(const TGCompLineSeg& Segment);
    void Erase(std::size_t Number);

    // The numbers of the listed segments that may come within the reach of
    // S, ascending, so in the list's order. Segments that are no finite
    // number are always answered, and such an S is answered with all.
    std::vector<std::size_t> Near(const TGCompLineSeg& S) const;
    // The segments in the list's order.
    TGCompLineSegList Segments() const;

private:
    struct TCellRange {
        std::int64_t X0, Y0, X1, Y1;
    };
    // The cells of a segment's box widened by Widen, false when they cannot
    // be told or are too many to enter.
    bool CellsOf(const TGCompLineSeg& S, double Widen, TCellRange& Range) const;
    void Count(std::size_t Number, int Step);

    double FSide;
    double FReach;
    std::vector<TGCompLineSeg> FSegments;
    std::vector<char> FListed;
    std::size_t FLive = 0;
    // Counts of listed segments over ranges of numbers (a Fenwick tree over
    // FListed, one-based, its capacity a power of two).
    std::vector<std::size_t> FCounts{0};
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FCells;
    std::vector<std::size_t> FEverywhere;
};

} // namespace kvld
