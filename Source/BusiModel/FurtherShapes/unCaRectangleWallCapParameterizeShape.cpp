#include "BusiModel/FurtherShapes/unCaRectangleWallCapParameterizeShape.h"

#include "BusiModel/FurtherShapes/kvldRectangleSections.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRectangleWallCapParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleWallCapParameterizeShape>, {})

using kvld::Refs;

TCaRectangleWallCapParameterizeShape::TCaRectangleWallCapParameterizeShape() { FName = "矩形"; }

bool TCaRectangleWallCapParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaRectangleWallCapParameterizeShape::InitParams()
{
    AddInput("b", "mm", "300");
    AddInput("h", "mm", "200");
    AddResult("断面面积", "mm2", Refs("[pm!b]*[pm!h]"));
    AddResult("断面周长", "mm", Refs("([pm!b]+[pm!h])*2"));
    AddResult("宽", "mm", Refs("[pm!b]"));
    AddResult("高", "mm", Refs("[pm!h]"));
    kvld::AppendOutline(*GetOutlinePointList(), kvld::SpacedRectangleOutline("b", "h"));
    return true;
}

bool TCaRectangleWallCapParameterizeShape::InitDrawing()
{
    kvld::AddRectangleSectionSketch(*GetDrawingList(), "b", "h", GetName());
    return true;
}

void TCaRectangleWallCapParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("零星构件")->FindOrAddSubClass("压顶");
}

std::string TCaRectangleWallCapParameterizeShape::GetStorageFileName() const
{
    return "矩形压顶" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleWallCapParameterizeShape::GetSizeText() const { return RectangleSizeText("b", "h"); }

std::string TCaRectangleWallCapParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("b", "h");
}
