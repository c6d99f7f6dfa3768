#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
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
