/*
 * Draws the plan of a cap from a description given in fractions of its rectangle. SketchPileCap
 * fixes the rectangle first, then adds the figure, the piles, the dimension chains and the texts.
 * The chain helpers work with one coordinate along a side and one across it, and At turns the pair
 * into picture coordinates, so a single routine serves all four sides. Here y grows downwards.
 */
#include "BusiModel/FoundationShapes/kvldPileCapSketch.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

#include <cstddef>

namespace kvld {

namespace {

constexpr double kCapWidth = 200;
constexpr double kCentreX = 150;
constexpr double kCentreY = 140;
constexpr double kTickFrom = 2; // off the edge
constexpr double kTickTo = 18;
constexpr double kArrowLine = 10;
constexpr double kArrowGap = 2;  // arrow head to tick
constexpr double kNoteHalf = 8;  // half the note box along a horizontal side
constexpr double kNoteRows = 12; // a note box's height

// Maps a fraction to a position on the side. On the default rectangle 0.25 gives x = 50 + 200 *
// 0.25 = 100 along the bottom and y = 60 + 160 * 0.25 = 100 along the left.
double Along(const TCapRect& Rect, TDimSide Side, double Fraction)
{
    const bool horizontal = Side == TDimSide::Above || Side == TDimSide::Below;
    return horizontal ? Rect.Left + (Rect.Right - Rect.Left) * Fraction
                      : Rect.Top + (Rect.Bottom - Rect.Top) * Fraction;
}

// The edge the chain stands off and the direction away from the figure.
double Edge(const TCapRect& Rect, TDimSide Side)
{
    switch (Side) {
    case TDimSide::Above: return Rect.Top;
    case TDimSide::Below: return Rect.Bottom;
    case TDimSide::Left: return Rect.Left;
    case TDimSide::Right: return Rect.Right;
    }
    // Reached only by a value that is none of the four sides; it is then treated as the bottom.
    return Rect.Bottom;
}

// The sign that leads away from the figure: top and left lie at the smaller coordinates, so
// leaving them means subtracting.
double Outwards(TDimSide Side) { return Side == TDimSide::Above || Side == TDimSide::Left ? -1 : 1; }

// Swaps the two coordinates for the vertical sides, where the position along the side is y.
TSketchXY At(TDimSide Side, double AlongValue, double Across)
{
    const bool horizontal = Side == TDimSide::Above || Side == TDimSide::Below;
    return horizontal ? TSketchXY{AlongValue, Across} : TSketchXY{Across, AlongValue};
}

void AddTicks(TCaParamDrawingList& List, const TCapRect& Rect, const TCapChain& Chain)
{
    const double edge = Edge(Rect, Chain.Side);
    const double out = Outwards(Chain.Side);
    for (double fraction : Chain.Ticks) {
        const double along = Along(Rect, Chain.Side, fraction);
        AddSketchElement(List, "TCaParamDrawingLine",
                         {At(Chain.Side, along, edge + out * kTickFrom), At(Chain.Side, along, edge + out * kTickTo)});
    }
}

void AddArrows(TCaParamDrawingList& List, const TCapRect& Rect, const TCapChain& Chain)
{
    const double line = Edge(Rect, Chain.Side) + Outwards(Chain.Side) * kArrowLine;
    // Written as i + 1 < size because size - 1 would wrap round for an empty chain; fewer than two
    // ticks give no arrows.
    for (std::size_t i = 0; i + 1 < Chain.Ticks.size(); ++i) {
        const double from = Along(Rect, Chain.Side, Chain.Ticks[i]);
        const double to = Along(Rect, Chain.Side, Chain.Ticks[i + 1]);
        const double middle = (from + to) / 2;
        // Two arrows run from the middle of the segment to its ends. For ticks 0 and 0.5 below the
        // cap they start at x = 100 and stop at 52 and 148, 2 short of each tick.
        AddSketchElement(List, "TCaParamDrawingArrow",
                         {At(Chain.Side, middle, line), At(Chain.Side, from + kArrowGap, line)});
        AddSketchElement(List, "TCaParamDrawingArrow",
                         {At(Chain.Side, middle, line), At(Chain.Side, to - kArrowGap, line)});
    }
}

void AddNotes(TCaParamDrawingList& List, const TCapRect& Rect, const TCapChain& Chain)
{
    const double edge = Edge(Rect, Chain.Side);
    // Stops at the shorter of segments and labels, so a segment without a label keeps its arrows
    // but gets no note, and surplus labels are ignored.
    for (std::size_t i = 0; i + 1 < Chain.Ticks.size() && i < Chain.Labels.size(); ++i) {
        const double middle
            = (Along(Rect, Chain.Side, Chain.Ticks[i]) + Along(Rect, Chain.Side, Chain.Ticks[i + 1])) / 2;
        // The box runs from its upper left to its lower right corner, whichever side it belongs
        // to. Beside a vertical side it starts where the ticks end; beside a horizontal one it
        // starts 2 beyond the arrow line.
        TSketchXY from;
        TSketchXY to;
        switch (Chain.Side) {
        case TDimSide::Below:
            from = {middle - kNoteHalf, edge + kArrowLine + 2};
            to = {middle + kNoteHalf, edge + kArrowLine + 2 + kNoteRows};
            break;
        case TDimSide::Above:
            from = {middle - kNoteHalf, edge - kArrowLine - 2 - kNoteRows};
            to = {middle + kNoteHalf, edge - kArrowLine - 2};
            break;
        case TDimSide::Left:
            from = {edge - kTickTo - 2 * kNoteHalf, middle - kNoteRows / 2};
            to = {edge - kTickTo, middle + kNoteRows / 2};
            break;
        case TDimSide::Right:
            from = {edge + kTickTo, middle - kNoteRows / 2};
            to = {edge + kTickTo + 2 * kNoteHalf, middle + kNoteRows / 2};
            break;
        }
        AddSketchElement(List, "TCaParamDrawingNote", {from, to}, Chain.Labels[i]);
    }
}

} // namespace

TCapRect CapRectangle(double Height)
{
    // A height of 160 gives left 50, top 60, right 250 and bottom 220; the centre stays at (150,
    // 140) for any height.
    return {kCentreX - kCapWidth / 2, kCentreY - Height / 2, kCentreX + kCapWidth / 2, kCentreY + Height / 2};
}

void SketchPileCap(TCaParamDrawingList& List, const TCapSketch& Sketch, std::string_view Name)
{
    const TCapRect r = CapRectangle(Sketch.Height);
    const double cx = (r.Left + r.Right) / 2;
    const double cy = (r.Top + r.Bottom) / 2;
    AddSketchElement(List, "TCaParamDrawingArea",
                     {{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
    AddSketchElement(List, "TCaParamDrawingDashLine", {{r.Left, cy}, {r.Right, cy}});
    AddSketchElement(List, "TCaParamDrawingDashLine", {{cx, r.Top}, {cx, r.Bottom}});
    AddSketchElement(List, "TCaParamDrawingPoint", {{cx, cy}});
    for (const TSketchXY& pile : Sketch.Piles)
        AddSketchElement(List, "TCaParamDrawingPegPoint",
                         {{r.Left + (r.Right - r.Left) * pile.X, r.Top + (r.Bottom - r.Top) * pile.Y}});
    // Three separate passes keep the elements grouped by kind across all chains.
    for (const TCapChain& chain : Sketch.Chains)
        AddTicks(List, r, chain);
    for (const TCapChain& chain : Sketch.Chains)
        AddArrows(List, r, chain);
    for (const TCapChain& chain : Sketch.Chains)
        AddNotes(List, r, chain);
    // The name under the notes of the lower chain, the height note over the upper left corner.
    const double nameTop = r.Bottom + kArrowLine + 2 + kNoteRows + 4;
    // For the default height the notes below end at y = 244, and the name takes 248 to 260.
    AddSketchElement(List, "TCaParamDrawingNote", {{cx - 50, nameTop}, {cx + 50, nameTop + kNoteRows}}, Name);
    AddSketchElement(List, "TCaParamDrawingNote",
                     {{r.Left - 10, r.Top - kTickTo - kNoteRows}, {r.Left + 110, r.Top - kTickTo}}, Sketch.HeightNote);
}

} // namespace kvld
