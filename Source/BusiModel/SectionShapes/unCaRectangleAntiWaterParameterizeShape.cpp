#include "BusiModel/SectionShapes/unCaRectangleAntiWaterParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

KVLD_DEFINE_CLASS(TCaRectangleAntiWaterParameterizeShape, TCaGirderParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleAntiWaterParameterizeShape>, {})
KVLD_DEFINE_CLASS(TCaRectangleBaseGirderParameterizeShape, TCaRectangleAntiWaterParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleBaseGirderParameterizeShape>, {})

TCaRectangleAntiWaterParameterizeShape::TCaRectangleAntiWaterParameterizeShape() { FName = "矩形"; }

bool TCaRectangleAntiWaterParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("b", "mm", "240");
    AddInput("h", "mm", "240");
    AddResult("断面面积", "mm2", ParamRef("b") + "*" + ParamRef("h"));
    AddResult("断面周长", "mm", "(" + ParamRef("b") + "+" + ParamRef("h") + ")*2");
    AddResult("宽", "mm", ParamRef("b"));
    AddResult("高", "mm", ParamRef("h"));
    BuildCentredRectangle("b", "h");
    return true;
}

void TCaRectangleAntiWaterParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("零星构件")->FindOrAddSubClass("止水素砼带");
}

std::string TCaRectangleAntiWaterParameterizeShape::GetStorageFileName() const
{
    return "矩形止水素砼带" + std::string(kvld::kShapeFileExt);
}

std::string TCaRectangleAntiWaterParameterizeShape::GetSizeText() const
{
    return InputText("b") + "mm X " + InputText("h") + "mm";
}

std::string TCaRectangleAntiWaterParameterizeShape::GetShortSizeText() const
{
    return InputText("b") + "*" + InputText("h");
}
