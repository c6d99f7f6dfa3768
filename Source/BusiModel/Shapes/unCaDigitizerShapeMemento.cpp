#include "BusiModel/Shapes/unCaDigitizerShapeMemento.h"

#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaParasiticPointList.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeDataMemento.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "Library/BaseItem/unListIntf.h"

KVLD_DEFINE_CLASS(TCaDigitizerShapeMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaDigitizerShapeMemenTo>, {})

TCaDigitizerShapeMemenTo::TCaDigitizerShapeMemenTo() = default;
TCaDigitizerShapeMemenTo::~TCaDigitizerShapeMemenTo() = default;

std::unique_ptr<TCaShapeDataMemenTo> TCaDigitizerShapeMemenTo::CreateShapeDataMemento()
{
    return std::make_unique<TCaDigitizerShapeDataMemenTo>();
}

void TCaDigitizerShapeMemenTo::SaveState(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    if (!shape)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FLabelIdPath = shape->GetLabelIdPath();
    FSectionShapeIdPath = shape->GetSectionShapeIdPath();
    FIsAdded = shape->TCaBaseShape::GetIsAdded();
    FGraphicClass = shape->GetGraphicClass();
    FShapeData = CreateShapeDataMemento();
    FShapeData->SaveState(shape->GetShapeData());
    FParasiticPoints = std::make_unique<TCaParasiticPointListMemenTo>();
    FParasiticPoints->SaveState(shape->GetParasiticPointList());
    auto* list = dynamic_cast<IList*>(shape->GetOwner());
    FIndex = list ? list->IndexOf(shape) : -1;
}

void TCaDigitizerShapeMemenTo::RestoreState(TObject* Object)
{
    auto* shape = dynamic_cast<TCaDigitizerShape*>(Object);
    if (!shape)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    shape->SetIsAdded(FIsAdded);
    shape->RestoreIdPaths(FLabelIdPath, FSectionShapeIdPath);
    if (FGraphicClass)
        shape->SetGraphicClass(FGraphicClass);
    if (FShapeData)
        FShapeData->RestoreState(shape->GetShapeData());
    if (FParasiticPoints)
        FParasiticPoints->RestoreState(shape->GetParasiticPointList());
}
