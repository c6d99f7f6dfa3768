/*
 * Describes a slab bar by text fields alone: a table of six bar settings becomes edit boxes, and
 * the shape is filed under the slab category.
 */
#include "BusiModel/SectionShapes/unCaBoardCompSteelParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParamTypes.h"

KVLD_DEFINE_CLASS(TCaBoardCompSteelParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBoardCompSteelParameterizeShape>, {})

TCaBoardCompSteelParameterizeShape::TCaBoardCompSteelParameterizeShape() { FName = "空板受力筋"; }

bool TCaBoardCompSteelParameterizeShape::InitSteelParams()
{
    const struct {
        const char* Code;
        const char* Default;
    } params[] = {{"钢筋信息", "B12@200"}, {"类别", "面筋"},  {"左弯折", "0"},
                  {"右弯折", "0"},         {"钢筋锚固", "0"}, {"钢筋搭接", "0"}};
    // Boxes are added in table order, and each default is text, even the "0" of the bends,
    // anchorage and lap.
    for (const auto& param : params)
        AddSteelParam(param.Code, etEditBox, param.Default);
    return true;
}

void TCaBoardCompSteelParameterizeShape::InitCategories()
{
    GetCategoryList()->FindOrAddCategory("板")->FindOrAddSubClass("板受力筋");
}

std::string TCaBoardCompSteelParameterizeShape::GetStorageFileName() const
{
    // The literal lacks the first character of FName, so the file name does not follow the shape's
    // name.
    return "板受力筋" + std::string(kvld::kShapeFileExt);
}
