/*
 * Describes the sloped two-tier footing by handing its names and rules to shared footing helpers,
 * which declare the parameters, results, steel, category and sketch. InitDrawing puts the sketch
 * into the drawing list, and DrawExample paints whatever that list holds. InitParams and
 * ApplyOffset name the same half-factor rectangle, so the outline keeps its form when the footing
 * is shifted.
 */
#include "BusiModel/FoundationShapes/unCaIndependenceBaseScdpShape.h"

#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"

KVLD_DEFINE_CLASS(TCaIndependenceBaseScdpShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaIndependenceBaseScdpShape>, {})

TCaIndependenceBaseScdpShape::TCaIndependenceBaseScdpShape() { FName = "独立基础双层带坡"; }

bool TCaIndependenceBaseScdpShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaIndependenceBaseScdpShape::InitParams()
{
    kvld::DeclareConcreteFooting(*this, kvld::SlopedTwoTierParams(), kvld::SlopedTwoTierResults(),
                                 kvld::HalfFactorRectangle("a", "b"));
    return true;
}

bool TCaIndependenceBaseScdpShape::InitSteelParams()
{
    kvld::AddIndependentFootingSteel(*this);
    return true;
}

bool TCaIndependenceBaseScdpShape::InitDrawing()
{
    kvld::SketchSlopedTwoTier(*GetDrawingList(), GetName());
    return true;
}

void TCaIndependenceBaseScdpShape::InitCategories() { kvld::AddIndependentFootingCategory(*this); }

std::string TCaIndependenceBaseScdpShape::GetStorageFileName() const
{
    return "独立基础双层带坡" + std::string(kvld::kShapeFileExt);
}

void TCaIndependenceBaseScdpShape::ApplyOffset(double DX, double DY)
{
    // The order a, b must match InitParams: swapped, an offset would rebuild X from b and Y from
    // a.
    ApplyOffsetToOutline(DX, DY, kvld::HalfFactorRectangle("a", "b"));
}
