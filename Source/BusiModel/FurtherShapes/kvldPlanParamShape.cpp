/*
 * Builds parameters, categories and the file name of a plan shape from the table its derived class
 * passes in, so such a shape needs hardly any code of its own.
 */
#include "BusiModel/FurtherShapes/kvldPlanParamShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"

namespace kvld {

KVLD_DEFINE_CLASS(TPlanParamShape, TCaListParameterizeShape, nullptr, {})

TPlanParamShape::TPlanParamShape(const TPlanParamKind& Kind) : FKind(Kind) { FName = Kind.Name; }

bool TPlanParamShape::InitParams()
{
    // FKind is a reference to that table, not a copy, so the table has to outlive the shape.
    for (const auto& [code, value] : FKind.Params)
        AddDigShapeParam(code, "mm", value);
    return true;
}

void TPlanParamShape::InitCategories()
{
    TCaParameterizeCategory* category = GetCategoryList()->FindOrAddCategory(FKind.Category);
    for (std::string_view subClass : FKind.SubClasses)
        category->FindOrAddSubClass(subClass);
}

std::string TPlanParamShape::GetStorageFileName() const
{
    return std::string(FKind.FileStem) + std::string(kShapeFileExt);
}

} // namespace kvld
