#pragma once
// The span objects of a beam recognition by where they lie, so that a leader
// or a text group asks only the spans it may reach. Entries run through the
// angle groups in order and through each group's spans in order, as the
// steps' own loops do; a span's box holds both edges in model points, as
// stored and as converted anew from their drawing points.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include <cstddef>
#include <memory>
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

// The beams a span of one direction may join, as the beams grow. A span joins
// a beam only with an end near a span axis of the beam: up to the beam's reach
// and the 200 an axis test allows beyond an axis in either coordinate, and,
// for a span offset from the beam's axis, as far again as the span's half
// width and the beam's own offsets (from its first span's axis line), drifting
// with the small angle between the axes. When the axes of the direction turn
// by more than a small angle, or a point is no finite number, every beam is
// answered.
class TGirderReach {
public:
    TGirderReach(const std::vector<std::unique_ptr<TCaGirderObject>>& Girders, const TSpanObjectGroup& Group,
                 double Reach);
    // The beams, ascending, that the span may join.
    std::vector<std::size_t> Near(const TCaGirderSpanObject& Span) const;
    // The beam took a span.
    void Grown(std::size_t Girder);

private:
    void Place(std::size_t Girder);
    std::vector<std::uint64_t> CellsOf(const cad::TCadBox& Box) const;

    const std::vector<std::unique_ptr<TCaGirderObject>>& FGirders;
    double FAxisReach = 0;
    double FSin = 0;
    bool FAll = false;
    double FSide = 1;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> FCells;
    std::vector<std::size_t> FLarge;
};

// The box of the points, empty for none; no finite number when a point is not.
cad::TCadBox BoxAround(const std::vector<GPointF>& Points);

} // namespace kvld::girder
