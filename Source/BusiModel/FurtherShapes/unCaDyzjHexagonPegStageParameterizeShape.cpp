/*
 * Describes a pile cap made of a trapezoid on a rectangle, leaving the outline and the sketch to
 * helpers shared with the pillar of the same outline. The helpers are told which codes stand for
 * the two heights, so those codes must agree with the inputs added in InitParams. ApplyOffset has
 * to pass the same pair, or the moved outline would refer to other parameters.
 */
#include "BusiModel/FurtherShapes/unCaDyzjHexagonPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/FurtherShapes/kvldRightAngledHexagon.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaDyzjHexagonPegStageParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaDyzjHexagonPegStageParameterizeShape>, {})

using kvld::Refs;

TCaDyzjHexagonPegStageParameterizeShape::TCaDyzjHexagonPegStageParameterizeShape() { FName = "等腰直角六边形"; }

bool TCaDyzjHexagonPegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaDyzjHexagonPegStageParameterizeShape::InitParams()
{
    AddInput("A", "mm", "400");
    AddInput("C", "mm", "800");
    AddInput("D", "mm", "460");
    AddInput("E", "mm", "230");
    AddInput("H", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    // The rectangle is as wide as the trapezoid's long side C: 0.5*(400+800)*460 + 800*230 =
    // 460000 mm2, times 600 gives 276000000 mm3.
    AddResult("体积", "mm3", Refs("(0.5*([pm!A]+[pm!C])*[pm!D]+[pm!C]*[pm!E])*[pm!H]"));
    // The lower sides are vertical, so E counts at full length without a root:
    // 400+800+2*(501.6+230) is about 2663.2 mm, times H.
    AddResult("侧面积", "mm2", Refs("([pm!A]+[pm!C]+2*(_Sqrt(_Sqr(([pm!C]-[pm!A])/2)+_Sqr([pm!D]))+[pm!E]))*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!H]"));
    kvld::AppendOutline(*GetOutlinePointList(), kvld::RightAngledHexagonOutline("d", "e"));
    return true;
}

bool TCaDyzjHexagonPegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaDyzjHexagonPegStageParameterizeShape::InitDrawing()
{
    kvld::AddRightAngledHexagonSketch(*GetDrawingList(), "C", "A", "D", "E", GetName());
    kvld::AddCornerHeightNote(*GetDrawingList(), "H为基础高度");
    return true;
}

void TCaDyzjHexagonPegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaDyzjHexagonPegStageParameterizeShape::GetStorageFileName() const
{
    return "等腰直角六边形桩承台" + std::string(kvld::kShapeFileExt);
}

void TCaDyzjHexagonPegStageParameterizeShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::RightAngledHexagonOutline("d", "e"));
}
