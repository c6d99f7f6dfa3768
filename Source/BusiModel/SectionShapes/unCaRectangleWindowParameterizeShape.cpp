#include "BusiModel/SectionShapes/unCaRectangleWindowParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaRectangleWindowParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleWindowParameterizeShape>, {})

TCaRectangleWindowParameterizeShape::TCaRectangleWindowParameterizeShape() { FName = "矩形"; }

bool TCaRectangleWindowParameterizeShape::InitParams()
{
    DeclareRectangle("b", "h", "1200");
    return true;
}

bool TCaRectangleWindowParameterizeShape::InitSteelParams()
{
    AddOpeningBeamSteel();
    return true;
}

bool TCaRectangleWindowParameterizeShape::InitDrawing()
{
    SketchRectangle("b", "h", 180, 180 * (std::sqrt(5.0) - 1) / 2, false);
    return true;
}

void TCaRectangleWindowParameterizeShape::InitCategories()
{
    TCaParameterizeCategory* openings = GetCategoryList()->FindOrAddCategory("门窗洞口");
    openings->FindOrAddSubClass("窗");
    openings->FindOrAddSubClass("洞");
}

std::string TCaRectangleWindowParameterizeShape::GetStorageFileName() const
{
    return "窗矩形" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleWindowParameterizeShape::GetSizeText() const
{
    return RectangleSizeText("b", "h");
}

std::string TCaRectangleWindowParameterizeShape::GetSectionKeyText() const
{
    return RectangleSectionKeyText("b", "h");
}
