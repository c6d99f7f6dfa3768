#pragma once
// What the irregular-pillar panel keeps of its extractions from a drawing:
// the edge lines (and the pile symbols of pile caps), the labels and the lines
// on the label layers, as handles of the loaded drawing, and the edge
// segments built from the edges. The extraction commands fill it.
#include "BusiModel/CadRecognition/kvldCadEntityList.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <vector>

namespace kvld {

// The panel's modes: pillars, pile caps, independent foundations.
constexpr unsigned char kExtractPillars = 0;
constexpr unsigned char kExtractPileCaps = 1;
constexpr unsigned char kExtractFoundations = 2;

struct TPillarExtraction {
    TCadEntityList Edges;
    TCadEntityList Piles;
    TCadEntityList Labels;
    TCadEntityList LabelLayerLines;
    std::vector<GLineSeg> EdgeSegments;
    // The edges gave more segments than the splitting takes: EdgeSegments is
    // empty for that reason, not because the edges make no outline.
    bool TooManySegments = false;

    void Clear()
    {
        Edges.Clear();
        Piles.Clear();
        Labels.Clear();
        LabelLayerLines.Clear();
        EdgeSegments.clear();
        TooManySegments = false;
    }
};

// A text of the label kinds reads as a number.
bool IsNumberLabel(const cad::TCadEntity& Entity);

} // namespace kvld
