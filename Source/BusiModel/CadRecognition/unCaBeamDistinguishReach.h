#pragma once
// The span objects of a beam recognition by where they lie, so that a leader
// or a text group asks only the spans it may reach. Entries run through the
// angle groups in order and through each group's spans in order, as the
// steps' own loops do; a span's box holds both edges in model points, as
// stored and as converted anew from their drawing points.
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include <cstddef>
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

// The box of the points, empty for none; no finite number when a point is not.
cad::TCadBox BoxAround(const std::vector<GPointF>& Points);

} // namespace kvld::girder
