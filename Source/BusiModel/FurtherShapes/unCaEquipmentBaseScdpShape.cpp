#include "BusiModel/FurtherShapes/unCaEquipmentBaseScdpShape.h"

#include "BusiModel/FoundationShapes/kvldIndependentFooting.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/kvldConcreteFooting.h"

KVLD_DEFINE_CLASS(TCaEquipmentBaseScdpShape, TCaListParameterizeShape,
                  kvld::NewParameterizeShape<TCaEquipmentBaseScdpShape>, {})

TCaEquipmentBaseScdpShape::TCaEquipmentBaseScdpShape() { FName = "设备基础双层带坡"; }

bool TCaEquipmentBaseScdpShape::DrawExample(kvld::TBitmap32& Picture)
{
    return GetDrawingList()->DrawAll(Picture, kvld::TViewTransform{});
}

bool TCaEquipmentBaseScdpShape::InitParams()
{
    kvld::AddNumberParams(*GetShapeParamList(), kvld::SlopedTwoTierParams());
    kvld::AddNumberParams(*GetShapeResultList(), kvld::SlopedTwoTierResults());
    kvld::AppendOutline(*GetOutlinePointList(), kvld::HalfFactorRectangle("a", "b"));
    return true;
}

bool TCaEquipmentBaseScdpShape::InitDrawing()
{
    kvld::SketchSlopedTwoTier(*GetDrawingList(), GetName());
    return true;
}

void TCaEquipmentBaseScdpShape::InitCategories() { kvld::AddFootingCategories(*this, {"设备基础"}); }

std::string TCaEquipmentBaseScdpShape::GetStorageFileName() const
{
    return "设备基础双层带坡" + std::string(kvld::kShapeFileExt);
}

void TCaEquipmentBaseScdpShape::ApplyOffset(double DX, double DY)
{
    ApplyOffsetToOutline(DX, DY, kvld::HalfFactorRectangle("a", "b"));
}
