#include "BusiModel/SectionShapes/unCaBasebdgzdfjbbParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaBasebdgzdfjbbParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBasebdgzdfjbbParameterizeShape>, {})

TCaBasebdgzdfjbbParameterizeShape::TCaBasebdgzdfjbbParameterizeShape() { FName = "等宽不等高砖大放脚半边"; }

bool TCaBasebdgzdfjbbParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaBasebdgzdfjbbParameterizeShape::InitParams()
{
    kvld::DeclareBrickFooting(*this, kKind);
    return true;
}

bool TCaBasebdgzdfjbbParameterizeShape::InitDrawing()
{
    kvld::SketchBrickFooting(*GetDrawingList(), GetName(), kKind);
    return true;
}

void TCaBasebdgzdfjbbParameterizeShape::InitCategories() { kvld::AddBrickFootingCategories(*GetCategoryList()); }

std::string TCaBasebdgzdfjbbParameterizeShape::GetStorageFileName() const
{
    return GetName() + std::string(kvld::kShapeFileExt);
}

void TCaBasebdgzdfjbbParameterizeShape::BuildStepOutline(int Steps)
{
    kvld::BuildBrickFootingOutline(*GetOutlinePointList(), Steps, kKind);
}
