#pragma once
// Pieces of the pit pictures: sections side by side over a plan, each section
// titled by its cut name over three strokes, dimensions with the note in the gap.
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <string_view>

class TCaParamDrawingList;

namespace kvld {

// A note of Text in a box 12 high (Width wide) centred on Centre.
void AddNoteAt(TCaParamDrawingList& List, TSketchXY Centre, std::string_view Text, double Width = 20);
// The section title Text in the box From..To, then three strokes 20 long
// centred under it at 0, 2 and 6 below the box.
void AddSectionTitle(TCaParamDrawingList& List, TSketchXY From, TSketchXY To, std::string_view Text);
// Two arrows from Gap either side of the middle of From..To out to its ends,
// along a horizontal (Horizontal) or vertical dimension line at Line.
void AddGapArrows(TCaParamDrawingList& List, bool Horizontal, double Line, double From, double To, double Gap = 3);
// A horizontal (Horizontal) or vertical line at Line from A to B.
void AddStraightLine(TCaParamDrawingList& List, bool Horizontal, double Line, double A, double B);

} // namespace kvld
