#include "BusiModel/FurtherShapes/unCaRectHiddenBeamParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldRectangleSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRectHiddenBeamParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectHiddenBeamParameterizeShape>, {})

TCaRectHiddenBeamParameterizeShape::TCaRectHiddenBeamParameterizeShape() { FName = "矩形"; }

bool TCaRectHiddenBeamParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectHiddenBeamParameterizeShape::InitParams()
{
    kvld::DeclareWallBeamSection(*this, false);
    return true;
}

bool TCaRectHiddenBeamParameterizeShape::InitSteelParams()
{
    kvld::AddWallBeamSteel(*this, false);
    return true;
}

bool TCaRectHiddenBeamParameterizeShape::InitDrawing()
{
    kvld::AddRectangleSectionSketch(*GetDrawingList(), "b", "h", GetName());
    return true;
}

void TCaRectHiddenBeamParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("墙")->FindOrAddSubClass("暗梁");
}

std::string TCaRectHiddenBeamParameterizeShape::GetStorageFileName() const
{
    return "矩形暗梁" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectHiddenBeamParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectHiddenBeamParameterizeShape::GetSectionKeyText() const { return RectangleSectionKeyText("b", "h"); }
