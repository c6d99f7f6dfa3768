#include "BusiModel/FurtherShapes/unCaRoundPegStageParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldPolygonPileCaps.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldSectionTables.h"
#include "BusiModel/SectionShapes/kvldSketchBuilder.h"

KVLD_DEFINE_CLASS(TCaRoundPegStageParameterizeShape, TCaRoundParameterizeShape,
                  kvld::NewParameterizeShape<TCaRoundPegStageParameterizeShape>, {})

using kvld::Refs;

bool TCaRoundPegStageParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRoundPegStageParameterizeShape::InitParams()
{
    AddInput("D", "mm", "800");
    AddInput("H", "mm", "600");
    AddDigShapeParam("垫层外扩值", "mm", "100");
    AddResult("体积", "mm3", Refs("[PI]*_Sqr([pm!D]/2)*[pm!H]"));
    AddResult("侧面积", "mm2", Refs("[PI]*[pm!D]*[pm!H]"));
    AddResult("高", "mm", Refs("[pm!H]"));
    return true;
}

bool TCaRoundPegStageParameterizeShape::InitSteelParams()
{
    kvld::AddPolygonCapSteelParams(*this);
    return true;
}

bool TCaRoundPegStageParameterizeShape::InitDrawing()
{
    using kvld::AddSketchElement;
    TCaParamDrawingList& list = *GetDrawingList();
    // The circle keeps its default radius of 100 about (150, 140); D is dimensioned below it.
    AddSketchElement(list, "TCaParamDrawingRound", {{150, 140}});
    AddSketchElement(list, "TCaParamDrawingLine", {{50, 242}, {50, 258}});
    AddSketchElement(list, "TCaParamDrawingLine", {{250, 242}, {250, 258}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{150, 250}, {52, 250}});
    AddSketchElement(list, "TCaParamDrawingArrow", {{150, 250}, {248, 250}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{50, 140}, {250, 140}});
    AddSketchElement(list, "TCaParamDrawingDashLine", {{150, 40}, {150, 240}});
    AddSketchElement(list, "TCaParamDrawingPoint", {{150, 140}});
    AddSketchElement(list, "TCaParamDrawingNote", {{142, 252}, {158, 264}}, "D");
    AddSketchElement(list, "TCaParamDrawingNote", {{110, 268}, {190, 280}}, GetName());
    kvld::AddCornerHeightNote(list, "H为基础高度");
    return true;
}

void TCaRoundPegStageParameterizeShape::InitCategories() { kvld::AddPolygonCapCategories(*this); }

std::string TCaRoundPegStageParameterizeShape::GetStorageFileName() const
{
    return "圆形桩承台" + std::string(kvld::kShapeFileExt);
}
