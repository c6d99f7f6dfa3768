#pragma once
// The span objects of a beam recognition by where they lie, so that a leader
// or a text group asks only the spans it may reach. Entries run through the
// angle groups in order and through each group's spans in order, as the
// steps' own loops do; a span's box holds both edges in model points, as
// stored and as converted anew from their drawing points.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kvld::girder {

class TSpanReach {
public:
    struct TEntry {
        std::size_t Group = 0;
        TCaGirderSpanObject* Span = nullptr;
    };

    explicit TSpanReach(const TSpanObjectGroupList& Groups);

    // The entries, in order, whose box comes within Reach of the model box.
    std::vector<int> Within(const cad::TCadBox& Box, double Reach) const { return FIndex.Within(Box, Reach); }
    const TEntry& operator[](int Index) const { return FEntries[static_cast<std::size_t>(Index)]; }

private:
    std::vector<TEntry> FEntries;
    TReachIndex FIndex;
};

// Items by the cell of a centre that moves, cells Side wide: which items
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

// The box of the points, empty for none; no finite number when a point is not.
cad::TCadBox BoxAround(const std::vector<GPointF>& Points);

} // namespace kvld::girder
