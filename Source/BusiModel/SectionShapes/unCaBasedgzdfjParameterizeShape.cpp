#include "BusiModel/SectionShapes/unCaBasedgzdfjParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaBasedgzdfjParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBasedgzdfjParameterizeShape>, {})

TCaBasedgzdfjParameterizeShape::TCaBasedgzdfjParameterizeShape() { FName = "等宽等高砖大放脚"; }

bool TCaBasedgzdfjParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaBasedgzdfjParameterizeShape::InitParams()
{
    kvld::DeclareBrickFooting(*this, kKind);
    return true;
}

bool TCaBasedgzdfjParameterizeShape::InitDrawing()
{
    kvld::SketchBrickFooting(*GetDrawingList(), GetName(), kKind);
    return true;
}

void TCaBasedgzdfjParameterizeShape::InitCategories() { kvld::AddBrickFootingCategories(*GetCategoryList()); }

std::string TCaBasedgzdfjParameterizeShape::GetStorageFileName() const
{
    return GetName() + std::string(kvld::kShapeFileExt);
}

void TCaBasedgzdfjParameterizeShape::BuildStepOutline(int Steps)
{
    kvld::BuildBrickFootingOutline(*GetOutlinePointList(), Steps, kKind);
}
