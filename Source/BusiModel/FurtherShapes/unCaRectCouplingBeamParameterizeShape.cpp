#include "BusiModel/FurtherShapes/unCaRectCouplingBeamParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldRectangleSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRectCouplingBeamParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectCouplingBeamParameterizeShape>, {})

TCaRectCouplingBeamParameterizeShape::TCaRectCouplingBeamParameterizeShape() { FName = "矩形"; }

bool TCaRectCouplingBeamParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectCouplingBeamParameterizeShape::InitParams()
{
    kvld::DeclareWallBeamSection(*this, true);
    return true;
}

bool TCaRectCouplingBeamParameterizeShape::InitSteelParams()
{
    kvld::AddWallBeamSteel(*this, true);
    return true;
}

bool TCaRectCouplingBeamParameterizeShape::InitDrawing()
{
    kvld::AddRectangleSectionSketch(*GetDrawingList(), "b", "h", GetName());
    return true;
}

void TCaRectCouplingBeamParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("梁")->FindOrAddSubClass("连梁");
}

std::string TCaRectCouplingBeamParameterizeShape::GetStorageFileName() const
{
    return "矩形连梁" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectCouplingBeamParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectCouplingBeamParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("b", "h");
}
