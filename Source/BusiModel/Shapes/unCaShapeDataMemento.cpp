/*
 * Records and puts back the state of shape data for undo, as a tree of mementos that follows the
 * data's own structure. The memento of plan-shape data saves the common part through its base
 * class, then the peg points, and leaves the extended data to a memento whose class that data
 * names itself. SaveState and RestoreState mirror each other field by field, so a field added to
 * one must be added to the other. Restoring writes into the objects the shape holds at that time;
 * just the extend areas are built anew.
 */
#include "BusiModel/Shapes/unCaShapeDataMemento.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaFillUpPoint.h"
#include "BusiModel/Shapes/unCaAreaRectangData.h"
#include "BusiModel/Shapes/unCaDigitizerExtendArea.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaExtendShapeData.h"
#include "BusiModel/Shapes/unCaLineAreaData.h"
#include "BusiModel/Shapes/unCaShapeData.h"

KVLD_DEFINE_CLASS(TCaDigitizerPointListMemenTo, TCaPointListMemenTo, kvld::NewOnHeap<TCaDigitizerPointListMemenTo>, {})
KVLD_DEFINE_CLASS(TCaFillUpPointListMemoTo, TCaDigitizerPointListMemenTo, kvld::NewOnHeap<TCaFillUpPointListMemoTo>, {})
KVLD_DEFINE_CLASS(TCaShapeDataMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaShapeDataMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDigitizerShapeDataMemenTo, TCaShapeDataMemenTo, kvld::NewOnHeap<TCaDigitizerShapeDataMemenTo>, {})
KVLD_DEFINE_CLASS(TCaExtendShapeDataMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaExtendShapeDataMemenTo>, {})
KVLD_DEFINE_CLASS(TCaAreaRoundDataMemenTo, TCaExtendShapeDataMemenTo, kvld::NewOnHeap<TCaAreaRoundDataMemenTo>, {})
KVLD_DEFINE_CLASS(TCaLineAreaDataMemenTo, TCaExtendShapeDataMemenTo, kvld::NewOnHeap<TCaLineAreaDataMemenTo>, {})
KVLD_DEFINE_CLASS(TCaDigitizerExtendAreaMemoTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaDigitizerExtendAreaMemoTo>, {})
KVLD_DEFINE_CLASS(TCaDigitizerExtendAreaListMemoTo, TCaBaseItemListMemenTo,
                  kvld::NewOnHeap<TCaDigitizerExtendAreaListMemoTo>, {})

namespace kvld {

// Without a factory the pointer is null, the cast fails and the result is nullptr. An object of
// another class is deleted by its unique_ptr on the way out.
std::unique_ptr<TCaMemenTo> MakeMementoOf(const TClassInfo& Info)
{
    std::unique_ptr<TObject> made(Info.FFactory ? Info.FFactory() : nullptr);
    if (!dynamic_cast<TCaMemenTo*>(made.get()))
        return nullptr;
    return std::unique_ptr<TCaMemenTo>(static_cast<TCaMemenTo*>(made.release()));
}

} // namespace kvld

// ---- Shape data -----------------------------------------------------------------

std::unique_ptr<TCaPointListMemenTo> TCaShapeDataMemenTo::CreatePointListMemento()
{
    return std::make_unique<TCaPointListMemenTo>();
}

void TCaShapeDataMemenTo::SaveState(TObject* Object)
{
    auto* data = dynamic_cast<TCaShapeData*>(Object);
    if (!data)
        return;
    FID = data->GetIDValue();
    FLocked = data->GetLocked();
    FLockedPoint = data->GetLockedPoint();
    // The virtual call lets a derived memento choose the class of the list memento. Each save
    // replaces the one before, so nothing of an earlier save remains.
    FPoints = CreatePointListMemento();
    FPoints->SaveState(data->GetPoints());
}

void TCaShapeDataMemenTo::RestoreState(TObject* Object)
{
    auto* data = dynamic_cast<TCaShapeData*>(Object);
    if (!data)
        return;
    data->SetIDValue(FID);
    data->SetLocked(FLocked);
    data->SetLockedPoint(FLockedPoint);
    // Null until the first save; the vertices are then left as they are.
    if (FPoints)
        FPoints->RestoreState(data->GetPoints());
}

// Serves twice in a save: the base class calls it for the vertices, and SaveState below calls it
// for the peg points.
std::unique_ptr<TCaPointListMemenTo> TCaDigitizerShapeDataMemenTo::CreatePointListMemento()
{
    return std::make_unique<TCaDigitizerPointListMemenTo>();
}

void TCaDigitizerShapeDataMemenTo::SaveState(TObject* Object)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Object);
    if (!data)
        return;
    // The class is tested before the base is called, so an object that is plain shape data changes
    // no part of this memento, not even the common part.
    TCaShapeDataMemenTo::SaveState(Object);
    TCaExtendShapeData* extended = data->GetExtendShapeData();
    // Stays null when the data names a class that is no memento; the extended data is then skipped
    // on restoring.
    FExtendData = kvld::MakeMementoOf(extended->GetMementoClass());
    if (FExtendData)
        FExtendData->SaveState(extended);
    FPegPoints = CreatePointListMemento();
    FPegPoints->SaveState(data->GetPegPointList());
}

void TCaDigitizerShapeDataMemenTo::RestoreState(TObject* Object)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Object);
    if (!data)
        return;
    TCaShapeDataMemenTo::RestoreState(Object);
    // If the shape has changed its kind of extended data since the save, the class test inside the
    // memento fails. A rectangle's saved values, for example, are not applied to line-area data.
    if (FExtendData)
        FExtendData->RestoreState(data->GetExtendShapeData());
    if (FPegPoints)
        FPegPoints->RestoreState(data->GetPegPointList());
}

// ---- Extended data ----------------------------------------------------------------

TCaAreaRoundDataMemenTo::TCaAreaRoundDataMemenTo() : FAreas(std::make_unique<TCaDigitizerExtendAreaListMemoTo>()) {}
// The header declares the class of FAreas just by name ahead of this one, so the destructor, which
// needs the full type, stands here.
TCaAreaRoundDataMemenTo::~TCaAreaRoundDataMemenTo() = default;

// Object is the extended data handed down by the plan-shape memento, not the shape data that holds
// it.
void TCaAreaRoundDataMemenTo::SaveState(TObject* Object)
{
    auto* data = dynamic_cast<TCaAreaRectangData*>(Object);
    if (!data)
        return;
    FWD = data->WD;
    FHD = data->HD;
    FCY = data->CY;
    FCX = data->CX;
    FAreas->SaveState(data->GetExtendAreaList());
}

void TCaAreaRoundDataMemenTo::RestoreState(TObject* Object)
{
    auto* data = dynamic_cast<TCaAreaRectangData*>(Object);
    if (!data)
        return;
    data->WD = FWD;
    data->HD = FHD;
    data->CY = FCY;
    data->CX = FCX;
    FAreas->RestoreState(data->GetExtendAreaList());
}

void TCaLineAreaDataMemenTo::SaveState(TObject* Object)
{
    auto* data = dynamic_cast<TCaLineAreaData*>(Object);
    if (!data)
        return;
    FBL = data->GetBL();
    FPX = data->GetPX();
    FLeft.SaveState(data->GetLeftSidePointList());
    FRight.SaveState(data->GetRightSidePointList());
    FFillUp.SaveState(data->GetFillUpPointList());
}

void TCaLineAreaDataMemenTo::RestoreState(TObject* Object)
{
    auto* data = dynamic_cast<TCaLineAreaData*>(Object);
    if (!data)
        return;
    // The index of the base line goes through SetBaseLine, while the save reads it with GetBL;
    // both mean the same field of the memento.
    data->SetBaseLine(FBL);
    data->SetPX(FPX);
    FLeft.RestoreState(data->GetLeftSidePointList());
    FRight.RestoreState(data->GetRightSidePointList());
    FFillUp.RestoreState(data->GetFillUpPointList());
}

// ---- Extend areas ----------------------------------------------------------------

void TCaDigitizerExtendAreaMemoTo::SaveState(TObject* Object)
{
    auto* area = dynamic_cast<TCaDigitizerExtendArea*>(Object);
    if (!area)
        return;
    // The item state goes to the base class, the outline to a list memento held by value, and EL
    // is kept here.
    TCaBaseItemMemoTo::SaveState(Object);
    FOutline.SaveState(area->GetPoints());
    FEL = area->GetEL();
}

void TCaDigitizerExtendAreaMemoTo::RestoreState(TObject* Object)
{
    auto* area = dynamic_cast<TCaDigitizerExtendArea*>(Object);
    if (!area)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    FOutline.RestoreState(area->GetPoints());
    area->SetEL(FEL);
}

void TCaDigitizerExtendAreaListMemoTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaDigitizerExtendAreaList*>(Object);
    if (!list)
        return;
    // Calls the item memento directly, past the immediate base TCaBaseItemListMemenTo, because the
    // areas are recorded one by one below.
    TCaBaseItemMemoTo::SaveState(Object);
    // Without this a second save would append its areas to those of the first, and restoring would
    // bring back both sets.
    FAreas.clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto memento = std::make_unique<TCaDigitizerExtendAreaMemoTo>();
        memento->SaveState(list->GetArea(i));
        FAreas.push_back(std::move(memento));
    }
}

void TCaDigitizerExtendAreaListMemoTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaDigitizerExtendAreaList*>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    // The areas put back are new objects, so a pointer to an area taken before the restore does
    // not refer to one in the list afterwards.
    list->Clear();
    // One empty list serves as the starting outline for all areas. Each area is added without
    // vertices and with EL 0, and its memento then fills in the item state, outline and EL.
    const std::unique_ptr<TCaPointList> empty = kvld::MakeUnrecorded<TCaPointList>();
    for (const auto& memento : FAreas) {
        const int index = list->AddExtendArea(empty.get(), 0);
        memento->RestoreState(list->GetArea(index));
    }
}
