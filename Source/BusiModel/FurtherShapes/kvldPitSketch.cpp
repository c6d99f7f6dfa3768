/*
 * Offers small drawing steps for the pit pictures, each of which turns a few measures into sketch
 * elements appended to the caller's list. Nothing is remembered between calls, so the elements
 * land in the order of the calls.
 */
#include "BusiModel/FurtherShapes/kvldPitSketch.h"

namespace kvld {

void AddNoteAt(TCaParamDrawingList& List, TSketchXY Centre, std::string_view Text, double Width)
{
    AddSketchElement(List, "TCaParamDrawingNote",
                     {{Centre.X - Width / 2, Centre.Y - 6}, {Centre.X + Width / 2, Centre.Y + 6}}, Text);
}

void AddSectionTitle(TCaParamDrawingList& List, TSketchXY From, TSketchXY To, std::string_view Text)
{
    AddSketchElement(List, "TCaParamDrawingNote", {From, To}, Text);
    const double middle = (From.X + To.X) / 2;
    // A box ending at y 100 gets strokes at 100, 102 and 106.
    for (double below : {0.0, 2.0, 6.0})
        AddStraightLine(List, true, To.Y + below, middle - 10, middle + 10);
}

void AddGapArrows(TCaParamDrawingList& List, bool Horizontal, double Line, double From, double To, double Gap)
{
    // Lets the arrows be computed along one axis; swapping the two coordinates gives the vertical
    // case.
    const auto at = [&](double Along) { return Horizontal ? TSketchXY{Along, Line} : TSketchXY{Line, Along}; };
    const double middle = (From + To) / 2;
    // For 0 to 100 with gap 3 the arrows run from 47 to 0 and from 53 to 100. A span shorter than
    // twice the gap would turn them round.
    AddSketchElement(List, "TCaParamDrawingArrow", {at(middle - Gap), at(From)});
    AddSketchElement(List, "TCaParamDrawingArrow", {at(middle + Gap), at(To)});
}

void AddStraightLine(TCaParamDrawingList& List, bool Horizontal, double Line, double A, double B)
{
    if (Horizontal)
        AddSketchElement(List, "TCaParamDrawingLine", {{A, Line}, {B, Line}});
    else
        AddSketchElement(List, "TCaParamDrawingLine", {{Line, A}, {Line, B}});
}

} // namespace kvld
