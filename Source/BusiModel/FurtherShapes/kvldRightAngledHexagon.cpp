#include "BusiModel/FurtherShapes/kvldRightAngledHexagon.h"

#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <string>

namespace kvld {

std::vector<TShapePointDef> RightAngledHexagonOutline(std::string_view Upper, std::string_view Lower)
{
    const std::string up = "[JD!Y]-[pm!" + std::string(Upper) + "]";
    const std::string down = "[JD!Y]+[pm!" + std::string(Lower) + "]";
    return {{Refs("[JD!X]-0.5*[pm!a]"), Refs(up)},   {Refs("[JD!X]-0.5*[pm!c]"), Refs("[JD!Y]")},
            {Refs("[JD!X]-0.5*[pm!c]"), Refs(down)}, {Refs("[JD!X]+0.5*[pm!c]"), Refs(down)},
            {Refs("[JD!X]+0.5*[pm!c]"), Refs("[JD!Y]")}, {Refs("[JD!X]+0.5*[pm!a]"), Refs(up)}};
}

void AddRightAngledHexagonSketch(TCaParamDrawingList& List, std::string_view Long, std::string_view Short,
                                 std::string_view Upper, std::string_view Lower, std::string_view Name)
{
    AddSketchElement(List, "TCaParamDrawingArea", {{121, 72}, {81, 152}, {81, 192}, {201, 192}, {201, 152}, {161, 72}});
    AddSketchElement(List, "TCaParamDrawingPoint", {{141, 152}});
    AddSketchElement(List, "TCaParamDrawingLine", {{81, 194}, {81, 210}});
    AddSketchElement(List, "TCaParamDrawingLine", {{201, 194}, {201, 210}});
    AddSketchElement(List, "TCaParamDrawingLine", {{121, 54}, {121, 70}});
    AddSketchElement(List, "TCaParamDrawingLine", {{161, 54}, {161, 70}});
    for (double level : {72.0, 152.0, 192.0})
        AddSketchElement(List, "TCaParamDrawingLine", {{203, level}, {219, level}});
    // Each pair points outwards from the gap its note stands in.
    AddSketchElement(List, "TCaParamDrawingArrow", {{135, 202}, {83, 202}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{147, 202}, {199, 202}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{135, 62}, {123, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{147, 62}, {159, 62}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{211, 104}, {211, 74}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{211, 120}, {211, 150}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{211, 164}, {211, 154}});
    AddSketchElement(List, "TCaParamDrawingArrow", {{211, 180}, {211, 190}});
    AddSketchElement(List, "TCaParamDrawingNote", {{135, 210}, {147, 226}}, Long);
    AddSketchElement(List, "TCaParamDrawingNote", {{135, 46}, {147, 62}}, Short);
    AddSketchElement(List, "TCaParamDrawingNote", {{212, 104}, {233, 120}}, Upper);
    AddSketchElement(List, "TCaParamDrawingNote", {{212, 164}, {233, 180}}, Lower);
    AddSketchElement(List, "TCaParamDrawingNote", {{103, 232}, {183, 244}}, Name);
}

} // namespace kvld
