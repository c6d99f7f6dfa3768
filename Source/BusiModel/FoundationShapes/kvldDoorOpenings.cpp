/*
 * Fills a shape with the data of a door joined to a window and draws its dimensioned picture. The
 * declaring function writes parameters, results and outline into the shape's lists, with formulas
 * that refer to the parameters by name. The sketch uses fixed picture coordinates, so it does not
 * follow the parameter values. One set of coordinates serves both variants because each x passes
 * through the same mirroring step.
 */
#include "BusiModel/FoundationShapes/kvldDoorOpenings.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include <initializer_list>
#include <vector>

namespace kvld {

void DeclareWinDoor(TCaListParameterizeShape& Shape, std::span<const TShapePointDef> Outline)
{
    const TShapeNumberDef params[] = {{"b", "mm", "1500"}, {"b1", "mm", "900"}, {"h", "mm", "2100"}, {"h1", "mm", "900"}};
    // The area is the full-height door plus the window above h1: 900 * 2100 + 600 * 1200 = 2610000
    // mm2 with the defaults. The perimeter is that of the enclosing rectangle, 7200 mm, because
    // the step under the window moves edges without changing their total length.
    const TShapeNumberDef results[] = {
        {"高", "mm", Refs("[pm!h]")},
        {"宽", "mm", Refs("[pm!b]")},
        {"门宽", "mm", Refs("[pm!b1]")},
        {"断面面积", "mm2", Refs("[pm!b1]*[pm!h]+([pm!b]-[pm!b1])*([pm!h]-[pm!h1])")},
        {"断面周长", "mm", Refs("([pm!b]+[pm!h])*2")},
    };
    AddNumberParams(*Shape.GetShapeParamList(), params);
    AddNumberParams(*Shape.GetShapeResultList(), results);
    AppendOutline(*Shape.GetOutlinePointList(), Outline);
}

void AddWinDoorCategory(TCaListParameterizeShape& Shape)
{
    Shape.GetCategoryList()->FindOrAddCategory("门窗洞口")->FindOrAddSubClass("连窗门");
}

void SketchWinDoor(TCaParamDrawingList& List, bool WindowLeft, std::string_view Name)
{
    // Drawn with the window on the left; the other variant mirrors every x
    // about the middle of the picture.
    const auto x = [WindowLeft](double Value) { return WindowLeft ? Value : kSketchSize - Value; };
    const auto at = [&](double X, double Y) { return TSketchXY{x(X), Y}; };
    const auto add = [&](std::string_view ClassName, std::initializer_list<TSketchXY> Points) {
        // The points keep their order, so a mirrored area runs the opposite way round.
        std::vector<TSketchXY> mirrored;
        for (const TSketchXY& point : Points)
            mirrored.push_back(at(point.X, point.Y));
        AddSketchElement(List, ClassName, mirrored);
    };
    const auto window = [&] { add("TCaParamDrawingArea", {{75, 40}, {135, 40}, {135, 140}, {75, 140}}); };
    const auto door = [&] { add("TCaParamDrawingArea", {{135, 40}, {225, 40}, {225, 220}, {135, 220}}); };
    // The block on the left of the picture is added first in both variants.
    if (WindowLeft) {
        window();
        door();
    } else {
        door();
        window();
    }
    add("TCaParamDrawingLine", {{75, 38}, {75, 22}});
    add("TCaParamDrawingLine", {{225, 38}, {225, 22}});
    add("TCaParamDrawingLine", {{135, 222}, {135, 238}});
    add("TCaParamDrawingLine", {{225, 222}, {225, 238}});
    // h1 needs only this lower extension line; the window's bottom edge at 140 marks its upper
    // end.
    add("TCaParamDrawingLine", {{133, 220}, {117, 220}});
    add("TCaParamDrawingLine", {{227, 40}, {243, 40}});
    add("TCaParamDrawingLine", {{227, 220}, {243, 220}});
    // Arrows and notes bypass add, so each of their positions has to go through at itself.
    AddArrowPair(List, at(75, 30), at(225, 30));
    AddArrowPair(List, at(135, 230), at(225, 230));
    AddArrowPair(List, at(125, 140), at(125, 220));
    AddArrowPair(List, at(235, 40), at(235, 220));
    add("TCaParamDrawingPoint", {{150, 130}});
    AddCentredNote(List, at(150, 30), "b");
    AddCentredNote(List, at(180, 230), "b1");
    AddCentredNote(List, at(125, 180), "h1");
    AddCentredNote(List, at(235, 130), "h");
    AddCentredNote(List, at(180, 130), "门");
    AddCentredNote(List, at(105, 90), "窗");
    // The title sits on the mirror axis and needs no mirroring.
    AddSketchTitle(List, kSketchSize / 2.0, 246, Name);
}

} // namespace kvld
