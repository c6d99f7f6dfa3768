#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaShapeNone.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelDigitShapeGraphic.h"
#include "Library/BaseItem/unBaseItemIntf.h"

KVLD_DEFINE_CLASS(TCaBaseSteelShape, TCaBaseItemNotify, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelDigitizerShape, TCaBaseSteelShape, kvld::NewModelObject<TCaSteelDigitizerShape>, {})

ICaBluePrint* TCaBaseSteelShape::GetBluePrintIntf()
{
    // A shape not yet on a sheet looks again next time.
    for (TObject* owner = GetOwner(); owner && !FBluePrint;) {
        FBluePrint = dynamic_cast<ICaBluePrint*>(owner);
        auto* item = dynamic_cast<IBaseItem*>(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return FBluePrint;
}

void TCaBaseSteelShape::RemoveFromSheet()
{
    if (ICaBluePrint* sheet = GetBluePrintIntf())
        sheet->RemoveSteelShape(this);
}

TCaSteelDigitizerShape::TCaSteelDigitizerShape() : FShapeData(kvld::NewObject<TCaSteelDigitShapeData>())
{
    FShapeData->SetOwner(this);
}

TCaSteelDigitizerShape::~TCaSteelDigitizerShape()
{
    // The graphic refers to the data, so it goes first; neither failure stops
    // the other.
    TCaShapeGraphic* graphic = FGraphic;
    FGraphic = nullptr;
    try {
        delete graphic;
    } catch (...) {
    }
    TCaSteelDigitShapeData* data = FShapeData;
    FShapeData = nullptr;
    try {
        delete data;
    } catch (...) {
    }
}

TCaPointList* TCaSteelDigitizerShape::GetPointList() { return FShapeData->GetPoints(); }

TCaShapeGraphic* TCaSteelDigitizerShape::GetGraphic()
{
    if (!FGraphic) {
        FGraphic = kvld::NewObject<TCaShapeNone>(FShapeData);
        FGraphic->SetOwner(this);
    }
    return FGraphic;
}

void TCaSteelDigitizerShape::SetGraphicClass(const kvld::TShapeGraphicClass* GraphicClass)
{
    if (!GraphicClass || !GraphicClass->Create)
        return;
    if (FGraphic && FGraphic->GetGraphicClass()->Info == GraphicClass->Info)
        return;
    TCaShapeGraphic* old = FGraphic;
    FGraphic = nullptr;
    delete old;
    FGraphic = GraphicClass->Create(FShapeData);
    FGraphic->SetOwner(this);
}

std::string TCaSteelDigitizerShape::GetSteelType()
{
    auto* steel = dynamic_cast<TCaSteelDigitShapeGraphic*>(GetGraphic());
    return steel ? steel->GetSteelKind() : std::string();
}

int TCaSteelDigitizerShape::AddPoint(double X, double Y)
{
    return GetGraphic()->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), X, Y);
}

bool TCaSteelDigitizerShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseSteelShape::DispatchMessage(Message);
    if (Message.CalcInfo && Message.CalcInfo->Direction == cdUpward)
        if (auto* owner = dynamic_cast<ICaNotify*>(GetOwner()))
            owner->Notify(Message);
    return true;
}
