#include "BusiModel/SectionShapes/unCaRectangleWindowParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

KVLD_DEFINE_CLASS(TCaRectangleWindowParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRectangleWindowParameterizeShape>, {})

TCaRectangleWindowParameterizeShape::TCaRectangleWindowParameterizeShape() { FName = "矩形"; }

bool TCaRectangleWindowParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("b", "mm", "1200");
    AddInput("h", "mm", "1200");
    AddResult("断面面积", "mm2", ParamRef("b") + "*" + ParamRef("h"));
    AddResult("断面周长", "mm", "(" + ParamRef("b") + "+" + ParamRef("h") + ")*2");
    AddResult("宽", "mm", ParamRef("b"));
    AddResult("高", "mm", ParamRef("h"));
    BuildCentredRectangle("b", "h");
    return true;
}

bool TCaRectangleWindowParameterizeShape::InitSteelParams()
{
    AddOpeningBeamSteel();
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
    return InputText("b") + "mm X " + InputText("h") + "mm";
}

std::string TCaRectangleWindowParameterizeShape::GetShortSizeText() const
{
    return InputText("b") + "*" + InputText("h");
}
