#pragma once
// The segments or points of a recognition run by their boxes: which of them
// may lie within a reach of a box, without asking every one. The answer is a
// superset, in ascending order, of the items the caller's own measure can
// take, so that a loop over it picks what a loop over all items would. Items
// with a coordinate that is no finite number are always answered, and a box
// asked about with such a coordinate is answered with every item: the
// caller's measure judges them as before.
#include "BusiModel/Cad/kvldCadGridIndex.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kvld {

class TReachIndex {
public:
    // An index of nothing.
    TReachIndex() = default;
    static TReachIndex OfSegments(const std::vector<GLineSeg>& Segments);
    static TReachIndex OfPoints(const std::vector<GPointF>& Points);
    static TReachIndex OfBoxes(std::vector<cad::TCadBox> Boxes) { return TReachIndex(std::move(Boxes)); }

    // The items whose box comes within Reach of Box (or of the point's or
    // the segment's box) in both directions.
    std::vector<int> Within(const cad::TCadBox& Box, double Reach) const;
    std::vector<int> Within(const GPointF& Point, double Reach) const;
    std::vector<int> Within(const GLineSeg& Segment, double Reach) const;

private:
    explicit TReachIndex(std::vector<cad::TCadBox> Boxes);

    cad::TCadGridIndex FIndex;
    std::vector<int> FUnbounded;
    int FCount = 0;
};

// Grid cells by their whole coordinates, for coordinates below kCellRange.
inline constexpr double kCellRange = 1e9;
std::uint64_t CellKey(std::int64_t X, std::int64_t Y);

// Items by the cell of a centre that moves, cells Side wide: which items'
// centres may lie nearer than Side to a point. Centres that are no finite
// number or lie beyond the cells' range are always answered, and a point that
// is no finite number is answered with every item.
class TCentreCells {
public:
    explicit TCentreCells(double Side) : FSide(Side) {}
    // Places the item at the centre, moving it from where it was.
    void Place(std::size_t Item, const GPointF& Centre);
    // The items, ascending.
    std::vector<std::size_t> Near(const GPointF& Point) const;

private:
    // The cell of every centre beyond the cells' range.
    static constexpr std::uint64_t kUnbounded = ~std::uint64_t{0};
    std::uint64_t KeyOf(const GPointF& Point) const;
    std::vector<std::size_t>& Cell(std::uint64_t Key);

    double FSide;
    // The cell of each item placed.
    std::vector<std::optional<std::uint64_t>> FKeys;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FCells;
};

} // namespace kvld
