#include "BusiModel/SectionShapes/unCaListParameterizeShapeMemento.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaParamExtendArea.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParam.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompHoopSteelParam.h"
#include "BusiModel/Steel/unCaCompHoopSteelParamList.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"

KVLD_DEFINE_CLASS(TCaListParameterizeShapeMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaListParameterizeShapeMemenTo>,
                  {})

TCaListParameterizeShapeMemenTo::TCaListParameterizeShapeMemenTo()
    : FParams(std::make_unique<TCaParameterizeShapeParamListMemenTo>()),
      FDigShapeParams(std::make_unique<TCaCompDigShapeParamListMemenTo>()),
      FSteelParams(std::make_unique<TCaParameterizeShapeSteelParamListMemenTo>()),
      FHoopSteelParams(std::make_unique<TCaParameterizeShapeHoopSteelParamListMemenTo>()),
      FResults(std::make_unique<TCaParameterizeShapeParamListMemenTo>()),
      FOutlinePoints(std::make_unique<TCaParameterizePointListMemenTo>()),
      FPegPoints(std::make_unique<TCaParameterizePointListMemenTo>()),
      FDrawing(std::make_unique<TCaParamDrawingListMemenTo>()),
      FCustomPoints(std::make_unique<TCaPointListMemenTo>()),
      FExtendAreas(std::make_unique<TCaParamExtendAreaListMemenTo>()),
      FCategories(std::make_unique<TCaParameterizeCategoryListMemenTo>())
{
}

TCaListParameterizeShapeMemenTo::~TCaListParameterizeShapeMemenTo() = default;

void TCaListParameterizeShapeMemenTo::SaveState(TObject* Object)
{
    const auto* shape = dynamic_cast<const TCaListParameterizeShape*>(Object);
    if (!shape)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FShapeKind = shape->FShapeType;
    FBasePointX = shape->FBasePointX;
    FBasePointY = shape->FBasePointY;
    FAngle = shape->FAngle;
    FIWWW = shape->FIWWW;
    FOffsetX = shape->FOffsetX;
    FOffsetY = shape->FOffsetY;
    FCalculated = shape->FCalculated;
    FInCalculation = shape->FInCalculation;
    FParams->SaveState(shape->FShapeParamList.get());
    FDigShapeParams->SaveState(shape->FDigShapeParamList.get());
    FSteelParams->SaveState(shape->FSteelParamList.get());
    FHoopSteelParams->SaveState(shape->FHoopSteelParamList.get());
    FResults->SaveState(shape->FShapeResultList.get());
    FOutlinePoints->SaveState(shape->FOutlinePointList.get());
    FPegPoints->SaveState(shape->FPegPointList.get());
    FDrawing->SaveState(shape->FDrawingList.get());
    FCustomPoints->SaveState(shape->FCustomPointList.get());
    FExtendAreas->SaveState(shape->FExtendAreaList.get());
    FCategories->SaveState(shape->FCategoryList.get());
    FClassName = shape->ClassInfo().FName;
}

void TCaListParameterizeShapeMemenTo::RestoreState(TObject* Object)
{
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Object);
    if (!shape)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    shape->FShapeType = FShapeKind;
    shape->FBasePointX = FBasePointX;
    shape->FBasePointY = FBasePointY;
    shape->FAngle = FAngle;
    shape->FIWWW = FIWWW;
    shape->FOffsetX = FOffsetX;
    shape->FOffsetY = FOffsetY;
    shape->FCalculated = FCalculated;
    shape->FInCalculation = FInCalculation;
    FParams->RestoreState(shape->FShapeParamList.get());
    FDigShapeParams->RestoreState(shape->FDigShapeParamList.get());
    FSteelParams->RestoreState(shape->FSteelParamList.get());
    FHoopSteelParams->RestoreState(shape->FHoopSteelParamList.get());
    FResults->RestoreState(shape->FShapeResultList.get());
    FOutlinePoints->RestoreState(shape->FOutlinePointList.get());
    FPegPoints->RestoreState(shape->FPegPointList.get());
    FDrawing->RestoreState(shape->FDrawingList.get());
    shape->ForgetCustomPointSides();
    FCustomPoints->RestoreState(shape->FCustomPointList.get());
    FExtendAreas->RestoreState(shape->FExtendAreaList.get());
    shape->FExtendAreaList->SetOwner(shape);
    FCategories->RestoreState(shape->FCategoryList.get());
}
