#include "BusiModel/SectionShapes/unCaWallCompParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParamTypes.h"

KVLD_DEFINE_CLASS(TCaWallCompParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaWallCompParameterizeShape>, {})

TCaWallCompParameterizeShape::TCaWallCompParameterizeShape() { FName = "墙钢筋"; }

bool TCaWallCompParameterizeShape::InitParams()
{
    AddDigShapeParam("墙体厚度", "mm", "250");
    return true;
}

bool TCaWallCompParameterizeShape::InitSteelParams()
{
    for (const char* code : {"垂直分布钢筋", "水平分布钢筋", "墙身拉筋"})
        AddSteelParam(code, etEditBox);
    return true;
}

void TCaWallCompParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("墙")->FindOrAddSubClass("砼墙");
}

std::string TCaWallCompParameterizeShape::GetStorageFileName() const
{
    return "砼墙" + std::string(kvld::kShapeFileExt);
}
