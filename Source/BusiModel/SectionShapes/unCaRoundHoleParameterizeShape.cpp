#include "BusiModel/SectionShapes/unCaRoundHoleParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRoundHoleParameterizeShape, TCaRoundParameterizeShape,
                  kvld::NewParameterizeShape<TCaRoundHoleParameterizeShape>, {})

bool TCaRoundHoleParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("D", "mm", "400");
    AddResult("宽", "mm", ParamRef("D"));
    // The opening's height is its diameter: the library's hole reads its
    // 洞口高 from the section's "高", as a rectangular hole's section gives it.
    AddResult("高", "mm", ParamRef("D"));
    AddResult("断面面积", "mm2", "[PI]*_Sqr(" + ParamRef("D") + "/2)");
    AddResult("断面周长", "mm", "[PI]*" + ParamRef("D"));
    return true;
}

bool TCaRoundHoleParameterizeShape::InitSteelParams()
{
    AddOpeningBeamSteel();
    return true;
}

void TCaRoundHoleParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("门窗洞口")->FindOrAddSubClass("洞");
}

std::string TCaRoundHoleParameterizeShape::GetStorageFileName() const
{
    return "圆形墙洞" + std::string(kvld::kShapeFileExt);
}
