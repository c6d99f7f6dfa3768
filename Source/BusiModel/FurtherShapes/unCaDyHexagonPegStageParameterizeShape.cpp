/*
 * Describes a hexagonal pile cap as data: inputs with defaults, result formulas, outline points
 * and a dimensioned sketch. Inputs and formulas are tied together by letter codes, so renaming an
 * input means changing the outline, the results and the sketch letters with it. InitParams and
 * ApplyOffset take their vertices from the same local table, which keeps a moved outline in step
 * with the first one. DrawExample paints whatever InitDrawing has put in the drawing list, so the
 * list has to be filled first.
 */
#include "BusiModel/FurtherShapes/unCaDyHexagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

#include <string>
#include <vector>

KVLD_DEFINE_CLASS(TCaDyHexagonPegStageParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyHexagonPegStageParameterizeShape>, {})

using kvld::Refs;

namespace {

// The vertices follow one another round the outline, so reordering them would make edges cross.
// With the defaults of InitParams they lie at (-200,-460), (-400,0), (-300,230), (300,230),
// (400,0) and (200,-460) from the base point.
std::vector<kvld::TShapePointDef> HexagonOutline()
{
    return {{Refs("[JD!X]-0.5*[pm!a]"), Refs("[JD!Y]-[pm!d]")}, {Refs("[JD!X]-0.5*[pm!b]"), Refs("[JD!Y]")},
            {Refs("[JD!X]-0.5*[pm!c]"), Refs("[JD!Y]+[pm!e]")}, {Refs("[JD!X]+0.5*[pm!c]"), Refs("[JD!Y]+[pm!e]")},
            {Refs("[JD!X]+0.5*[pm!b]"), Refs("[JD!Y]")},        {Refs("[JD!X]+0.5*[pm!a]"), Refs("[JD!Y]-[pm!d]")}};
}

} // namespace

TCaDyHexagonPegStageParameterizeShape::TCaDyHexagonPegStageParameterizeShape() { FName = "等腰六边形"; }

bool TCaDyHexagonPegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyHexagonPegStageParameterizeShape::InitParams()
{
    AddInput("A", "mm", "400");
    AddInput("B", "mm", "800");
    AddInput("C", "mm", "600");
    AddInput("D", "mm", "460");
    AddInput("E", "mm", "230");
    AddInput("H", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    // Two trapezoids share the side B: 0.5*(400+800)*460 + 0.5*(800+600)*230 = 437000 mm2, times H
    // = 600 gives 262200000 mm3.
    AddResult("体积", "mm3", Refs("(0.5*([pm!A]+[pm!B])*[pm!D]+0.5*([pm!B]+[pm!C])*[pm!E])*[pm!H]"));
    // Each slanted edge is a hypotenuse over half the difference of two widths: sqrt(200^2+460^2)
    // is about 501.6 and sqrt(100^2+230^2) about 250.8. Squaring drops the sign, so A or C may
    // also be wider than B.
    const std::string upper = "_Sqrt(_Sqr(([pm!B]-[pm!A])/2)+_Sqr([pm!D]))";
    const std::string lower = "_Sqrt(_Sqr(([pm!B]-[pm!C])/2)+_Sqr([pm!E]))";
    // The perimeter times H. B is missing because it runs inside the outline and has no side face.
    AddResult("侧面积", "mm2", Refs("([pm!A]+[pm!C]+2*(" + upper + "+" + lower + "))*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!H]"));
    kvld::AppendOutline(*GetOutlinePointList(), HexagonOutline());
    return true;
}

bool TCaDyHexagonPegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaDyHexagonPegStageParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // The sketch uses fixed coordinates, so changed defaults do not alter it. Its vertices come in
    // the order of HexagonOutline, with -Y at the top.
    AddSketchElement(list, "TCaParamDrawingArea", {{121, 72}, {81, 152}, {91, 192}, {191, 192}, {201, 152}, {161, 72}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{141, 152}});
    AddSketchElement(list, "TCaParamDrawingLine", {{91, 194}, {91, 210}});
    AddSketchElement(list, "TCaParamDrawingLine", {{191, 194}, {191, 210}});
    AddSketchElement(list, "TCaParamDrawingLine", {{121, 70}, {121, 54}});
    AddSketchElement(list, "TCaParamDrawingLine", {{161, 70}, {161, 54}});
    for (double level : {72.0, 152.0, 192.0})
        AddSketchElement(list, "TCaParamDrawingLine", {{203, level}, {219, level}});
    // Dimension arrows run in pairs from the middle of a span outwards and stop 2 short of its
    // ends: B spans 81 to 201, so the tips are at 83 and 199.
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 152}, {83, 152}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 152}, {199, 152}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 202}, {93, 202}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 202}, {189, 202}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 62}, {123, 62}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{141, 62}, {159, 62}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 112}, {211, 74}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 112}, {211, 150}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 172}, {211, 154}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{211, 172}, {211, 190}});
    AddSketchElement(list, "TCaParamDrawingNote", {{133, 204}, {149, 216}}, "C");
    AddSketchElement(list, "TCaParamDrawingNote", {{133, 154}, {149, 166}}, "B");
    AddSketchElement(list, "TCaParamDrawingNote", {{133, 46}, {149, 58}}, "A");
    AddSketchElement(list, "TCaParamDrawingNote", {{221, 106}, {241, 118}}, "D");
    AddSketchElement(list, "TCaParamDrawingNote", {{221, 166}, {241, 178}}, "E");
    AddSketchElement(list, "TCaParamDrawingNote", {{101, 220}, {181, 232}}, GetName());
    kvld::AddCornerHeightNote(list, "H为基础高度");
    return true;
}

void TCaDyHexagonPegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaDyHexagonPegStageParameterizeShape::GetStorageFileName() const
{
    return "等腰六边形桩承台" + std::string(kvld::kShapeFileExt);
}

void TCaDyHexagonPegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, HexagonOutline());
}
