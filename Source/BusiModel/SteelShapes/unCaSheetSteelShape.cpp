/*
 * Ties a steel shape to its sheet, its data and its graphic. The sheet is found by walking up the
 * owners, and the data is made with the shape. The graphic waits for the first GetGraphic call and
 * is replaced when its class changes. AddPoint and GetSteelType go through GetGraphic, so either
 * may create it.
 */
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Shapes/kvldShapeGraphicPair.h"
#include "BusiModel/SteelShapes/unCaSteelDigitPoint.h"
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
        // An owner that is no IBaseItem ends the walk with nullptr. Once the sheet is found, the
        // loop test stops before this next owner is looked at.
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

TCaSteelDigitizerShape::~TCaSteelDigitizerShape() { kvld::FreeGraphicAndData(FGraphic, FShapeData); }

TCaPointList* TCaSteelDigitizerShape::GetPointList() { return FShapeData->GetPoints(); }

TCaShapeGraphic* TCaSteelDigitizerShape::GetGraphic()
{
    // The shape is passed along with its data, so the empty graphic is tied to both, as one set by
    // SetGraphicClass is.
    if (!FGraphic)
        kvld::ReplaceShapeGraphic(FGraphic, FShapeData, this, kvld::GraphicClassOf<TCaSteelShapeNone>());
    return FGraphic;
}

void TCaSteelDigitizerShape::SetGraphicClass(const kvld::TShapeGraphicClass* GraphicClass)
{
    kvld::ReplaceShapeGraphic(FGraphic, FShapeData, this, GraphicClass);
}

std::string TCaSteelDigitizerShape::GetSteelType()
{
    auto* steel = dynamic_cast<TCaSteelDigitShapeGraphic*>(GetGraphic());
    return steel ? steel->GetSteelKind() : std::string();
}

int TCaSteelDigitizerShape::AddPoint(double X, double Y)
{
    return GetGraphic()->AddPoint(&TCaSteelDigitPoint::StaticClassInfo(), X, Y);
}

bool TCaSteelDigitizerShape::DispatchMessage(TMessage& Message)
{
    if (Message.Msg != CM_CHANGE)
        return TCaBaseSteelShape::DispatchMessage(Message);
    // A change without CalcInfo, or in another direction, ends here. The result is true either
    // way, even when the owner takes no notifications.
    if (Message.CalcInfo && Message.CalcInfo->Direction == cdUpward)
        if (auto* owner = dynamic_cast<ICaNotify*>(GetOwner()))
            owner->Notify(Message);
    return true;
}
