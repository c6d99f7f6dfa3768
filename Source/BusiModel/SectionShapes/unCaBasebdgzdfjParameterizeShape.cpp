#include "BusiModel/SectionShapes/unCaBasebdgzdfjParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaBasebdgzdfjParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBasebdgzdfjParameterizeShape>, {})

TCaBasebdgzdfjParameterizeShape::TCaBasebdgzdfjParameterizeShape() { FName = "等宽不等高砖大放脚"; }

bool TCaBasebdgzdfjParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaBasebdgzdfjParameterizeShape::InitParams()
{
    kvld::DeclareBrickFooting(*this, kKind);
    return true;
}

bool TCaBasebdgzdfjParameterizeShape::InitDrawing()
{
    kvld::SketchBrickFooting(*GetDrawingList(), GetName(), kKind);
    return true;
}

void TCaBasebdgzdfjParameterizeShape::InitCategories() { kvld::AddBrickFootingCategories(*GetCategoryList()); }

std::string TCaBasebdgzdfjParameterizeShape::GetStorageFileName() const
{
    return GetName() + std::string(kvld::kShapeFileExt);
}

void TCaBasebdgzdfjParameterizeShape::BuildStepOutline(int Steps)
{
    kvld::BuildBrickFootingOutline(*GetOutlinePointList(), Steps, kKind);
}
