/*
 * Builds example sketches from lines, arrows, notes and other elements, which all pass through the
 * span overload of AddSketchElement. A TSketchDimension holds a span and an edge, and its points
 * are computed from them through Across and At; a TFixedDimension brings its points ready made. No
 * state is kept between calls, so the order of calls alone decides the order of elements in the
 * list.
 */
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace kvld {

void AddSketchElement(TCaParamDrawingList& List, std::string_view ClassName, std::initializer_list<TSketchXY> Points,
                      std::string_view Text)
{
    // The braced list's array lives until the call ends, so the span over it stays valid for the
    // whole of the work below.
    AddSketchElement(List, ClassName, std::span<const TSketchXY>(Points.begin(), Points.size()), Text);
}

void AddSketchElement(TCaParamDrawingList& List, std::string_view ClassName, std::span<const TSketchXY> Points,
                      std::string_view Text)
{
    // A misspelt class name raises no error here; the element is simply missing from the sketch.
    std::unique_ptr<TCaBaseParamDrawing> drawing = GetParamDrawingFactory().CreateByName(ClassName);
    if (!drawing)
        return;
    for (const TSketchXY& point : Points)
        drawing->GetPointList()->AddXY(nullptr, point.X, point.Y);
    drawing->SetText(Text);
    // The drawing is complete before it is released to the list; until then the unique_ptr frees
    // it if a step throws.
    List.Add(drawing.release());
}

namespace {

constexpr double kBandFrom = kDimensionGap;                       // 2 off the edge
constexpr double kBandTo = kDimensionGap + kDimensionExtension;   // 18 off the edge
constexpr double kArrowLine = kDimensionGap + kDimensionDistance; // 10 off the edge

bool Horizontal(const TSketchDimension& D) { return D.Side == TDimSide::Above || D.Side == TDimSide::Below; }

// The coordinate across the span at Distance off the edge.
double Across(const TSketchDimension& D, double Distance)
{
    // Picture y grows downwards, so "away from the figure" means smaller coordinates above and to
    // the left. With the edge at 52, a distance of 10 gives 42 above the figure and 62 below it.
    const bool negative = D.Side == TDimSide::Above || D.Side == TDimSide::Left;
    return negative ? D.Edge - Distance : D.Edge + Distance;
}

// A point from its coordinate along the span and across it.
TSketchXY At(const TSketchDimension& D, double Along, double AcrossValue)
{
    return Horizontal(D) ? TSketchXY{Along, AcrossValue} : TSketchXY{AcrossValue, Along};
}

} // namespace

void AddDimensionLines(TCaParamDrawingList& List, const TSketchDimension& D)
{
    double inner = Across(D, kBandFrom);
    double outer = Across(D, kBandTo);
    // LineExtent borrows a point type for two distances across the span: X is the inner and Y the
    // outer coordinate. It moves the lines only; arrows and note still follow Edge.
    if (D.LineExtent) {
        inner = D.LineExtent->X;
        outer = D.LineExtent->Y;
    }
    for (const auto& [draw, at] : {std::pair{D.FirstLine, D.From}, std::pair{D.SecondLine, D.To}}) {
        if (!draw)
            continue;
        if (Horizontal(D))
            AddSketchElement(List, "TCaParamDrawingLine", {At(D, at, inner), At(D, at, outer)});
        else
            AddSketchElement(List, "TCaParamDrawingLine", {At(D, at, outer), At(D, at, inner)});
    }
}

// For a span from 101 to 181 below an edge at 212, the arrows lie on y = 222 and run from 131 to
// 103 and from 151 to 179. The gap between the tails leaves room for the label. Tails start 10 off
// the middle and heads stop 2 short of the ends, so the span must be longer than 24 for the arrows
// to point outwards.
void AddDimensionArrows(TCaParamDrawingList& List, const TSketchDimension& D)
{
    const double middle = (D.From + D.To) / 2;
    const double room = kHorzDimensionTextRoom / 2.0 + kArrowGap;
    const double line = Across(D, kArrowLine);
    const double first = D.FirstArrowStart.value_or(middle - room);
    const double second = D.SecondArrowStart.value_or(middle + room);
    AddSketchElement(List, "TCaParamDrawingArrow", {At(D, first, line), At(D, D.From + kArrowGap, line)});
    AddSketchElement(List, "TCaParamDrawingArrow", {At(D, second, line), At(D, D.To - kArrowGap, line)});
}

// The corner order is part of the result, not only the area covered. A span from 101 to 181 below
// an edge at 212 gives (133, 214) to (149, 230), while to the right of an edge at 221 the box
// starts at x = 239 and ends at 223.
void AddDimensionNote(TCaParamDrawingList& List, const TSketchDimension& D)
{
    const double middle = (D.From + D.To) / 2;
    const double half = kDimensionExtension / 2.0;
    // Below: the edge's side first; right of the figure: the outer side first;
    // above and left the smaller coordinate first.
    const bool edgeFirst = D.Side == TDimSide::Below;
    const double first = Across(D, edgeFirst ? kBandFrom : kBandTo);
    const double second = Across(D, edgeFirst ? kBandTo : kBandFrom);
    TSketchXY from = At(D, middle - half, first);
    TSketchXY to = At(D, middle + half, second);
    // Each corner is replaced on its own, so one given corner can be combined with one computed
    // corner.
    if (D.NoteFrom)
        from = *D.NoteFrom;
    if (D.NoteTo)
        to = *D.NoteTo;
    AddSketchElement(List, "TCaParamDrawingNote", {from, to}, D.Label);
}

void AddSketchTitle(TCaParamDrawingList& List, double CentreX, double Top, std::string_view Text)
{
    AddSketchElement(List, "TCaParamDrawingNote",
                     {{CentreX - kSketchSpacingLarge / 2.0, Top}, {CentreX + kSketchSpacingLarge / 2.0, Top + kSketchSpacingMiddle}},
                     Text);
}

// Fills the options of an ordinary TSketchDimension, so the result is drawn by the same
// AddDimension. A span from 0 to 100 above an edge at 52 gets the note box (44, 34) to (56, 50).
// For a vertical span the two line limits are passed swapped, because AddDimensionLines starts
// such lines at the outer limit; the swap makes them start at the figure.
TSketchDimension BandNoteDimension(std::string_view Label, TDimSide Side, double From, double To, double Edge)
{
    TSketchDimension d(Label, Side, From, To, Edge);
    const double middle = (From + To) / 2;
    const double half = kHorzDimensionTextRoom / 2.0 - kArrowGap;
    const double inner = Across(d, kBandFrom);
    const double outer = Across(d, kBandTo);
    if (Horizontal(d)) {
        // Across yields the smaller value for the band's far side above and left, but the larger
        // one below and right; min and max put the top left corner first on every side.
        d.NoteBox({middle - half, std::min(inner, outer)}, {middle + half, std::max(inner, outer)});
    } else {
        // The lines are written outer point first along a vertical span.
        d.LinesBetween(outer, inner);
        d.NoteBox({std::min(inner, outer), middle - kVertDimensionTextRoom / 2.0},
                  {std::max(inner, outer), middle + kVertDimensionTextRoom / 2.0});
    }
    return d;
}

void AddDimension(TCaParamDrawingList& List, const TSketchDimension& D)
{
    AddDimensionLines(List, D);
    AddDimensionArrows(List, D);
    AddDimensionNote(List, D);
}

namespace {

// The comparison is exact and depends on direction: a line from (10, 0) to (10, 16) differs from
// the same line written backwards. Groups that share a line must therefore state it with identical
// values in the same order.
bool SameLine(TSketchXY A1, TSketchXY A2, TSketchXY B1, TSketchXY B2)
{
    return A1.X == B1.X && A1.Y == B1.Y && A2.X == B2.X && A2.Y == B2.Y;
}

} // namespace

void AddDimension(TCaParamDrawingList& List, const TFixedDimension& D)
{
    // An array of one converts to the span that the three group functions take.
    const TFixedDimension one[] = {D};
    AddDimensionLines(List, one);
    AddDimensionArrows(List, one);
    AddDimensionNotes(List, one);
}

void AddDimensionLines(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions)
{
    // Remembers lines for this call only. Groups drawn by separate AddDimension calls each draw
    // their own copy of a shared line.
    std::vector<std::pair<TSketchXY, TSketchXY>> drawn;
    for (const TFixedDimension& d : Dimensions)
        for (const auto& line : {std::pair{d.Line1From, d.Line1To}, std::pair{d.Line2From, d.Line2To}}) {
            const TSketchXY from = line.first;
            const TSketchXY to = line.second;
            const bool shared = std::any_of(drawn.begin(), drawn.end(), [&](const auto& other) {
                return SameLine(other.first, other.second, from, to);
            });
            if (shared)
                continue;
            drawn.emplace_back(from, to);
            AddSketchElement(List, "TCaParamDrawingLine", {from, to});
        }
}

void AddDimensionArrows(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions)
{
    for (const TFixedDimension& d : Dimensions) {
        AddSketchElement(List, "TCaParamDrawingArrow", {d.Arrow1Tail, d.Arrow1Head});
        AddSketchElement(List, "TCaParamDrawingArrow", {d.Arrow2Tail, d.Arrow2Head});
    }
}

void AddDimensionNotes(TCaParamDrawingList& List, std::span<const TFixedDimension> Dimensions)
{
    for (const TFixedDimension& d : Dimensions)
        AddSketchElement(List, "TCaParamDrawingNote", {d.NoteFrom, d.NoteTo}, d.Label);
}

// ---- Oblique and stepped sketches of the footings ----

void AddArrowPair(TCaParamDrawingList& List, TSketchXY From, TSketchXY To)
{
    const double length = std::hypot(To.X - From.X, To.Y - From.Y);
    // Coinciding ends have no direction, and the divisions below would be by zero.
    if (length <= 0)
        return;
    const TSketchXY unit{(To.X - From.X) / length, (To.Y - From.Y) / length};
    const TSketchXY middle{(From.X + To.X) / 2, (From.Y + To.Y) / 2};
    const double room = kHorzDimensionTextRoom / 2.0 + kArrowGap;
    // A negative distance moves back towards From. For (0, 0) to (30, 40) the unit vector is (0.6,
    // 0.8) and the middle (15, 20), so the first arrow runs from (9, 12) to (1.2, 1.6) and the
    // second from (21, 28) to (28.8, 38.4).
    const auto along = [&](TSketchXY P, double Distance) {
        return TSketchXY{P.X + unit.X * Distance, P.Y + unit.Y * Distance};
    };
    AddSketchElement(List, "TCaParamDrawingArrow", {along(middle, -room), along(From, kArrowGap)});
    AddSketchElement(List, "TCaParamDrawingArrow", {along(middle, room), along(To, -kArrowGap)});
}

void AddCentredNote(TCaParamDrawingList& List, TSketchXY At, std::string_view Label)
{
    // Half of 16 is 8, so a note at (100, 50) fills (92, 42) to (108, 58).
    const double half = kDimensionExtension / 2.0;
    AddSketchElement(List, "TCaParamDrawingNote", {{At.X - half, At.Y - half}, {At.X + half, At.Y + half}}, Label);
}

} // namespace kvld
