#include "BusiModel/SectionShapes/unCaBasedgzdfjParameterizeShape.h"

KVLD_DEFINE_CLASS(TCaBasedgzdfjParameterizeShape, TCaListParameterizeShape, kvld::NewParameterizeShape<TCaBasedgzdfjParameterizeShape>, {})

TCaBasedgzdfjParameterizeShape::TCaBasedgzdfjParameterizeShape() { FName = "等宽等高砖大放脚"; }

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

std::string TCaBasedgzdfjParameterizeShape::GetStorageFileName() const { return GetName() + std::string(kvld::kShapeFileExt); }

void TCaBasedgzdfjParameterizeShape::BuildStepOutline(int Steps) { kvld::BuildBrickFootingOutline(*GetOutlinePointList(), Steps, kKind); }
