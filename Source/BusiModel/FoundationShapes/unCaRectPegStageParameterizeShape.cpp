#include "BusiModel/FoundationShapes/unCaRectPegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectPegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectPegStageParameterizeShape>, {})

TCaRectPegStageParameterizeShape::TCaRectPegStageParameterizeShape() { FName = "矩形"; }

std::string TCaRectPegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectPegStageParameterizeShape::Params() const { return BlockParams(); }

std::vector<kvld::TShapeNumberDef> TCaRectPegStageParameterizeShape::Results() const { return BlockResults(); }

std::vector<kvld::TShapePointDef> TCaRectPegStageParameterizeShape::Outline() const { return BlockOutline(false); }

std::vector<kvld::TShapePointDef> TCaRectPegStageParameterizeShape::OffsetOutline() const { return BlockOutline(true); }

kvld::TCapSketch TCaRectPegStageParameterizeShape::Sketch() const { return BlockSketch({}); }

std::vector<std::string_view> TCaRectPegStageParameterizeShape::SubClasses() const { return {"桩承台", "设备基础"}; }
