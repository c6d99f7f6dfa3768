#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"

#include <cmath>
#include <numbers>

namespace kvld {

std::vector<TShapePointDef> RegularPentagonOutline()
{
    const std::string top = "[JD!Y]-0.5*[pm!a]/_Sin([PI]/5)";
    const std::string shoulder = top + "+[pm!a]*_Sin([PI]/5)";
    const std::string bottom = "[JD!Y]+0.5*[pm!a]*_Cotan([PI]/5)";
    return {
        {Refs("[JD!X]"), Refs(top)},
        {Refs("[JD!X]-[pm!a]*_Cos([PI]/5)"), Refs(shoulder)},
        {Refs("[JD!X]-[pm!a]/2"), Refs(bottom)},
        {Refs("[JD!X]+[pm!a]/2"), Refs(bottom)},
        {Refs("[JD!X]+[pm!a]*_Cos([PI]/5)"), Refs(shoulder)},
    };
}

std::vector<TShapePointDef> RegularHexagonOutline()
{
    const std::string top = Refs("[JD!Y]-[pm!a]*_Cos([PI]/6)");
    const std::string bottom = Refs("[JD!Y]+[pm!a]*_Cos([PI]/6)");
    const std::string left = Refs("[JD!X]-0.5*[pm!a]");
    const std::string right = Refs("[JD!X]+0.5*[pm!a]");
    return {
        {left, top},
        {Refs("[JD!X]-[pm!a]"), Refs("[JD!Y]")},
        {left, bottom},
        {right, bottom},
        {Refs("[JD!X]+[pm!a]"), Refs("[JD!Y]")},
        {right, top},
    };
}

std::vector<TShapePointDef> RegularOctagonOutline()
{
    const std::string top = Refs("[JD!Y]-0.5*[pm!a]*_Cotan([PI]/8)");
    const std::string upper = Refs("[JD!Y]-0.5*[pm!a]*_Cotan([PI]/8)+[pm!a]*_Cos([PI]/4)");
    const std::string lower = Refs("[JD!Y]+0.5*[pm!a]*_Cotan([PI]/8)-[pm!a]*_Cos([PI]/4)");
    const std::string bottom = Refs("[JD!Y]+0.5*[pm!a]*_Cotan([PI]/8)");
    const std::string left = Refs("[JD!X]-0.5*[pm!a]");
    const std::string farLeft = Refs("[JD!X]-0.5*[pm!a]-[pm!a]*_Cos([PI]/4)");
    const std::string right = Refs("[JD!X]+0.5*[pm!a]");
    const std::string farRight = Refs("[JD!X]+0.5*[pm!a]+[pm!a]*_Cos([PI]/4)");
    return {
        {left, top},     {farLeft, upper},  {farLeft, lower},  {left, bottom},
        {right, bottom}, {farRight, lower}, {farRight, upper}, {right, top},
    };
}

std::vector<TShapePointDef> IsoscelesPentagonOutline()
{
    const std::string edge = Refs("[JD!Y]+[pm!c]");
    return {
        {Refs("[JD!X]"), Refs("[JD!Y]-[pm!b]")},
        {Refs("[JD!X]-0.5*[pm!e]"), Refs("[JD!Y]")},
        {Refs("[JD!X]-0.5*[pm!d]"), edge},
        {Refs("[JD!X]+0.5*[pm!d]"), edge},
        {Refs("[JD!X]+0.5*[pm!e]"), Refs("[JD!Y]")},
    };
}

std::vector<TShapePointDef> IsoscelesHexagonOutline()
{
    const std::string top = Refs("[JD!Y]-[pm!h1]");
    const std::string bottom = Refs("[JD!Y]+[pm!h2]");
    return {
        {Refs("[JD!X]-0.5*[pm!a]"), top},
        {Refs("[JD!X]-0.5*[pm!b]"), Refs("[JD!Y]")},
        {Refs("[JD!X]-0.5*[pm!c]"), bottom},
        {Refs("[JD!X]+0.5*[pm!c]"), bottom},
        {Refs("[JD!X]+0.5*[pm!b]"), Refs("[JD!Y]")},
        {Refs("[JD!X]+0.5*[pm!a]"), top},
    };
}

void AddRegularPolygonSketch(TCaParamDrawingList& List, std::span<const TSketchXY> Vertices, TSketchXY Centre,
                             const TSketchDimension& Side, double TitleTop, std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", Vertices);
    AddSketchElement(List, "TCaParamDrawingPoint", {Centre});
    const double middle = (Side.From + Side.To) / 2;
    TSketchDimension side = Side;
    AddDimension(List, side.FirstArrowFrom(middle).SecondArrowFrom(middle));
    AddSketchTitle(List, Centre.X, TitleTop, Name);
}

void AddArrowPair(TCaParamDrawingList& List, TDimSide Side, double From, double To, double Line)
{
    const bool horizontal = Side == TDimSide::Above || Side == TDimSide::Below;
    const auto at = [&](double Along) { return horizontal ? TSketchXY{Along, Line} : TSketchXY{Line, Along}; };
    const double middle = (From + To) / 2;
    const double room = kHorzDimensionTextRoom / 2.0 + kArrowGap;
    AddSketchElement(List, "TCaParamDrawingArrow", {at(middle - room), at(From + kArrowGap)});
    AddSketchElement(List, "TCaParamDrawingArrow", {at(middle + room), at(To - kArrowGap)});
}

namespace {

constexpr double kNoteHalfWidth = kHorzDimensionTextRoom / 2.0;
constexpr double kNoteHeight = kSketchSpacingMiddle;

} // namespace

std::array<TSketchXY, 2> NoteBelow(double X, double Line)
{
    return {TSketchXY{X - kNoteHalfWidth, Line + kDimensionGap},
            TSketchXY{X + kNoteHalfWidth, Line + kDimensionGap + kNoteHeight}};
}

std::array<TSketchXY, 2> NoteAbove(double X, double Line)
{
    return {TSketchXY{X - kNoteHalfWidth, Line - kDimensionGap - kNoteHeight},
            TSketchXY{X + kNoteHalfWidth, Line - kDimensionGap}};
}

std::array<TSketchXY, 2> NoteRight(double Line, double Y)
{
    return {TSketchXY{Line + kDimensionGap, Y - kNoteHeight / 2},
            TSketchXY{Line + kDimensionGap + kHorzDimensionTextRoom, Y + kNoteHeight / 2}};
}

void AddRegularPentagonSketch(TCaParamDrawingList& List, std::string_view Name)
{
    const TSketchXY c = kPolygonSketchCentre;
    // Side 80, apex up; the flat bottom side is dimensioned below it.
    constexpr double side = 80;
    const double circum = side / (2 * std::sin(std::numbers::pi / 5));
    const double in = side / 2 / std::tan(std::numbers::pi / 5);
    const double shoulderY = c.Y - circum + side * std::sin(std::numbers::pi / 5);
    const double shoulderX = side * std::cos(std::numbers::pi / 5);
    const TSketchXY vertices[] = {{c.X, c.Y - circum},
                                  {c.X - shoulderX, shoulderY},
                                  {c.X - side / 2, c.Y + in},
                                  {c.X + side / 2, c.Y + in},
                                  {c.X + shoulderX, shoulderY}};
    AddRegularPolygonSketch(List, vertices, c,
                            TSketchDimension("a", TDimSide::Below, c.X - side / 2, c.X + side / 2, c.Y + in),
                            c.Y + in + kDimensionGap + kDimensionExtension + kSketchSpacingSmall, Name);
}

void AddRegularHexagonSketch(TCaParamDrawingList& List, std::string_view Name)
{
    const TSketchXY c = kPolygonSketchCentre;
    // Side 60, flat top and bottom; the top side is dimensioned above it.
    constexpr double side = 60;
    const double half = side * std::cos(std::numbers::pi / 6);
    const TSketchXY vertices[] = {{c.X - side / 2, c.Y - half}, {c.X - side, c.Y}, {c.X - side / 2, c.Y + half},
                                  {c.X + side / 2, c.Y + half}, {c.X + side, c.Y}, {c.X + side / 2, c.Y - half}};
    AddRegularPolygonSketch(List, vertices, c,
                            TSketchDimension("a", TDimSide::Above, c.X - side / 2, c.X + side / 2, c.Y - half),
                            c.Y + half + kSketchSpacingSmall, Name);
}

void AddRegularOctagonSketch(TCaParamDrawingList& List, std::string_view Name)
{
    const TSketchXY c = kPolygonSketchCentre;
    // Side 60, sides along the axes; the right-hand side is dimensioned to its right.
    constexpr double side = 60;
    const double in = side / 2 / std::tan(std::numbers::pi / 8);
    const double slant = side * std::cos(std::numbers::pi / 4);
    const double left = c.X - side / 2;
    const double right = c.X + side / 2;
    const TSketchXY vertices[] = {{left, c.Y - in},
                                  {left - slant, c.Y - in + slant},
                                  {left - slant, c.Y + in - slant},
                                  {left, c.Y + in},
                                  {right, c.Y + in},
                                  {right + slant, c.Y + in - slant},
                                  {right + slant, c.Y - in + slant},
                                  {right, c.Y - in}};
    AddRegularPolygonSketch(List, vertices, c,
                            TSketchDimension("a", TDimSide::Right, c.Y - side / 2, c.Y + side / 2, c.X + in),
                            c.Y + in + kSketchSpacingSmall, Name);
}

} // namespace kvld
