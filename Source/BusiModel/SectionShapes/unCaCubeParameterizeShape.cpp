#include "BusiModel/SectionShapes/unCaCubeParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

KVLD_DEFINE_CLASS(TCaCubeParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaCubeParameterizeShape>, {})

TCaCubeParameterizeShape::TCaCubeParameterizeShape() { FName = "长方体"; }

bool TCaCubeParameterizeShape::InitParams()
{
    AddInput("长", "mm", "1500");
    AddInput("宽", "mm", "1500");
    AddInput("h", "mm", "500");
    BuildCentredRectangle("长", "宽");
    return true;
}

bool TCaCubeParameterizeShape::InitSteelParams()
{
    for (const char* code : {"横向受力筋", "纵向受力筋", "短向加强筋", "顶部柱间钢筋"})
        AddSteelParam(code, 0);
    return true;
}

bool TCaCubeParameterizeShape::InitDrawing()
{
    SketchRectangle("长", "宽");
    return true;
}

void TCaCubeParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("基础工程")->FindOrAddSubClass("独立基础");
}

std::string TCaCubeParameterizeShape::GetStorageFileName() const { return "长方体" + std::string(kvld::kShapeFileExt); }

std::string TCaCubeParameterizeShape::GetSizeText() const { return RectangleSizeText("长", "宽"); }

std::string TCaCubeParameterizeShape::GetShortSizeText() const { return RectangleShortSizeText("长", "宽"); }
