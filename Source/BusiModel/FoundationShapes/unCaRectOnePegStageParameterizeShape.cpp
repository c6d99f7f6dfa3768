#include "BusiModel/FoundationShapes/unCaRectOnePegStageParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaRectOnePegStageParameterizeShape, TCaRectPileCapParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectOnePegStageParameterizeShape>, {})

TCaRectOnePegStageParameterizeShape::TCaRectOnePegStageParameterizeShape() { FName = "矩形(一桩)"; }

std::string TCaRectOnePegStageParameterizeShape::GetStorageFileName() const
{
    return "矩形一桩桩承台" + std::string(kvld::kShapeFileExt);
}

std::vector<kvld::TShapeNumberDef> TCaRectOnePegStageParameterizeShape::Params() const { return BlockParams(); }

std::vector<kvld::TShapeNumberDef> TCaRectOnePegStageParameterizeShape::Results() const { return BlockResults(); }

std::vector<kvld::TShapePointDef> TCaRectOnePegStageParameterizeShape::Outline() const { return BlockOutline(false); }

std::vector<kvld::TShapePointDef> TCaRectOnePegStageParameterizeShape::OffsetOutline() const
{
    return BlockOutline(true);
}

std::vector<kvld::TShapePointDef> TCaRectOnePegStageParameterizeShape::Piles() const
{
    return {{kvld::Refs("[JD!X]"), kvld::Refs("[JD!Y]")}};
}

kvld::TCapSketch TCaRectOnePegStageParameterizeShape::Sketch() const { return BlockSketch({{0.5, 0.5}}); }
