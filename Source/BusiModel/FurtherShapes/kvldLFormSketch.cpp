/*
 * Draws the sample pictures of two L-shaped sections that are half-turns of each other. Each
 * picture is the outline, two dimension chains, a point in the corner block and the name below.
 * AddChain does the dimensioning for any of the four sides, from the stops along the edge and one
 * label for each gap between them. Y grows downwards, so above and left mean smaller coordinates.
 */
#include "BusiModel/FurtherShapes/kvldLFormSketch.h"

#include "BusiModel/FurtherShapes/kvldPolygonSections.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

namespace kvld {

namespace {

// Extension lines across Line at each stop, arrows between neighbouring
// stops along Line + Out / 2, and the notes of each span.
void AddChain(TCaParamDrawingList& List, TDimSide Side, std::span<const double> Stops, double Line,
              std::span<const std::string_view> Labels)
{
    // Line is the coordinate of the outline edge the chain belongs to. Labels needs at least one
    // entry fewer than Stops, as it is read without a check.
    const bool horizontal = Side == TDimSide::Above || Side == TDimSide::Below;
    const double out = Side == TDimSide::Above || Side == TDimSide::Left ? -1 : 1;
    // For the edge at y 60 with the chain above, the extension lines run from 58 to 42 and the
    // arrows lie at 50.
    const double from = Line + out * 2;
    const double to = Line + out * 18;
    const double dimension = Line + out * 10;
    for (double stop : Stops)
        AddSketchElement(List, "TCaParamDrawingLine",
                         horizontal ? std::initializer_list<TSketchXY>{{stop, from}, {stop, to}}
                                    : std::initializer_list<TSketchXY>{{from, stop}, {to, stop}});
    // Counting from 1 means that an empty list or a single stop draws no arrows, with no unsigned
    // wrap from size() - 1.
    for (std::size_t i = 1; i < Stops.size(); ++i)
        AddArrowPair(List, Side, Stops[i - 1], Stops[i], dimension);
    for (std::size_t i = 1; i < Stops.size(); ++i) {
        const double middle = (Stops[i - 1] + Stops[i]) / 2;
        // The last branch is the left side: its box is 16 by 12 and ends 2 short of the dimension
        // line, so an edge at x 51 gives a box from 23 to 39.
        const std::array<TSketchXY, 2> box
            = Side == TDimSide::Above   ? NoteAbove(middle, dimension)
              : Side == TDimSide::Below ? NoteBelow(middle, dimension)
              : Side == TDimSide::Right ? NoteRight(dimension, middle)
                                        : std::array<TSketchXY, 2>{TSketchXY{dimension - 18, middle - 6},
                                                                   TSketchXY{dimension - 2, middle + 6}};
        AddSketchElement(List, "TCaParamDrawingNote", box, Labels[i - 1]);
    }
}

} // namespace

void AddLbFormSketch(TCaParamDrawingList& List, std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", {{171, 60}, {231, 60}, {231, 240}, {51, 240}, {51, 180}, {171, 180}});
    // The gaps are 120 and 60, so "b" is the free part of the leg and "a" its thickness.
    const double top[] = {51, 171, 231};
    const std::string_view topLabels[] = {"b", "a"};
    AddChain(List, TDimSide::Above, top, 60, topLabels);
    const double left[] = {60, 180, 240};
    const std::string_view leftLabels[] = {"c", "d"};
    AddChain(List, TDimSide::Left, left, 51, leftLabels);
    // The middle of the corner block, which spans 171 to 231 and 180 to 240.
    AddSketchElement(List, "TCaParamDrawingPoint", {{201, 210}});
    AddSketchElement(List, "TCaParamDrawingNote", {{103, 246}, {183, 258}}, Name);
}

void AddLdFormSketch(TCaParamDrawingList& List, std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", {{51, 60}, {231, 60}, {231, 120}, {111, 120}, {111, 240}, {51, 240}});
    // The half-turn puts the thickness first, so the labels come in the opposite order to the
    // other picture.
    const double bottom[] = {51, 111, 231};
    const std::string_view bottomLabels[] = {"a", "b"};
    AddChain(List, TDimSide::Below, bottom, 240, bottomLabels);
    const double right[] = {60, 120, 240};
    const std::string_view rightLabels[] = {"d", "c"};
    AddChain(List, TDimSide::Right, right, 231, rightLabels);
    AddSketchElement(List, "TCaParamDrawingPoint", {{81, 90}});
    // The name sits lower than in the other picture because the chain below the outline reaches
    // down to 240 + 18 = 258.
    AddSketchElement(List, "TCaParamDrawingNote", {{103, 276}, {183, 288}}, Name);
}

} // namespace kvld
