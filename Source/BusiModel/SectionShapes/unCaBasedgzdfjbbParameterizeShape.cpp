/*
 * Serves the one-sided stepped brick footing by handing one constant, kKind, to the shared brick
 * footing helpers, so that its parameters, its sketch and its outline describe the same variant.
 */
#include "BusiModel/SectionShapes/unCaBasedgzdfjbbParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"

KVLD_DEFINE_CLASS(TCaBasedgzdfjbbParameterizeShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaBasedgzdfjbbParameterizeShape>, {})

TCaBasedgzdfjbbParameterizeShape::TCaBasedgzdfjbbParameterizeShape() { FName = "等宽等高砖大放脚半边"; }

bool TCaBasedgzdfjbbParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaBasedgzdfjbbParameterizeShape::InitParams()
{
    kvld::DeclareBrickFooting(*this, kKind);
    return true;
}

bool TCaBasedgzdfjbbParameterizeShape::InitDrawing()
{
    kvld::SketchBrickFooting(*GetDrawingList(), GetName(), kKind);
    return true;
}

void TCaBasedgzdfjbbParameterizeShape::InitCategories() { kvld::AddBrickFootingCategories(*GetCategoryList()); }

std::string TCaBasedgzdfjbbParameterizeShape::GetStorageFileName() const
{
    // The file name follows GetName(), so a new shape name also means a new file name.
    return GetName() + std::string(kvld::kShapeFileExt);
}

void TCaBasedgzdfjbbParameterizeShape::BuildStepOutline(int Steps)
{
    // The 1..100 limit on Steps is enforced by the helper, not here.
    kvld::BuildBrickFootingOutline(*GetOutlinePointList(), Steps, kKind);
}
