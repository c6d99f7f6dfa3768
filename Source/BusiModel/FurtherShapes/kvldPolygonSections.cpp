#include "BusiModel/FurtherShapes/kvldPolygonSections.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"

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

} // namespace kvld
