#pragma once
// The plan sketch of the pile caps and plain blocks: the cap as a filled
// rectangle 200 wide near the middle of the picture, its two dashed centre
// lines, the base-point dot, a pile symbol per pile, dimension chains along
// its sides and the notes of its name and height. Pile positions and chain
// ticks are fractions of the rectangle and do not follow the parameters.
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <string_view>
#include <vector>

class TCaParamDrawingList;

namespace kvld {

// A chain of dimensions along one side: ticks at the fractions of the side
// (from the left or the top), one label per segment between them.
struct TCapChain {
    TDimSide Side = TDimSide::Below;
    std::vector<double> Ticks;
    std::vector<std::string_view> Labels;
};

struct TCapSketch {
    double Height = 160;          // the rectangle's, in picture units; 200 wide
    std::vector<TSketchXY> Piles; // fractions of the width and of the height
    std::vector<TCapChain> Chains;
    std::string_view HeightNote; // "h为桩承台高度" and the like
};

// The rectangle's edges in the picture.
struct TCapRect {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};
TCapRect CapRectangle(double Height);

// Area, the horizontal and the vertical dashed centre line, the centre dot, the
// pile symbols, every chain's ticks, then their arrows, then their notes, the
// name below the lower chain and the height note above the upper left corner.
void SketchPileCap(TCaParamDrawingList& List, const TCapSketch& Sketch, std::string_view Name);

} // namespace kvld
