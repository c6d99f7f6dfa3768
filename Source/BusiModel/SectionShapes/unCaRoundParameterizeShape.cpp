#include "BusiModel/SectionShapes/unCaRoundParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/kvldShapeTexts.h"

KVLD_DEFINE_CLASS(TCaRoundParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaRoundParameterizeShape>, {})

TCaRoundParameterizeShape::TCaRoundParameterizeShape() { FName = "圆形"; }

bool TCaRoundParameterizeShape::InitParams()
{
    using kvld::ParamRef;
    AddInput("D", "mm", "400");
    AddResult("断面面积", "mm2", "[PI]*_Sqr(" + ParamRef("D") + "/2)");
    AddResult("断面周长", "mm", "[PI]*" + ParamRef("D"));
    return true;
}

void TCaRoundParameterizeShape::InitCategories() { kvld::AddPillarCategories(*GetCategoryList()); }

std::string TCaRoundParameterizeShape::GetStorageFileName() const
{
    return "圆形柱" + std::string(kvld::kShapeFileExt);
}

void TCaRoundParameterizeShape::ApplyOffset(double DX, double DY)
{
    AccumulateOffset(DX, DY);
    TCaListParameterizeShape::ApplyOffset(DX, DY);
}

void TCaRoundParameterizeShape::GetOutlineBounds(TCaShapeBounds& Bounds)
{
    double x = 0;
    double y = 0;
    GetInsertPoint(x, y);
    const double r = GetRadius();
    Bounds = {static_cast<float>(x - r), static_cast<float>(y - r), static_cast<float>(x + r),
              static_cast<float>(y + r)};
}
