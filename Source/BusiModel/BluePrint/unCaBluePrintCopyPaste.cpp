/*
 * Finds or makes the counterpart of this sheet in a target project and files an item into the list
 * there that fits its type. Context is used when it is a sheet, then a copy found for the project,
 * and only then a new sheet, which is registered so that it can be found again.
 */
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Shapes/unCaAssistantShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "BusiModel/Shapes/unCaRegionShape.h"
#include "BusiModel/Shapes/unCaShapeList.h"

#include <memory>

namespace {

// Item into List of the sheet; the list's owner becomes the item's.
template <class TList> void PlaceInto(TList& List, TObject* Item)
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(Item))
        item->SetOwner(&List);
    List.Add(Item);
}

} // namespace

TObject* TCaBluePrint::CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item)
{
    auto* target = dynamic_cast<TCaBluePrint*>(Context);
    if (!target)
        target = dynamic_cast<TCaBluePrint*>(FindCopyIn(TargetProject));
    if (!target) {
        auto* sheets = dynamic_cast<ICaCopyPaste*>(GetOwner());
        std::unique_ptr<TCaBluePrint> made = kvld::MakeObject<TCaBluePrint>();
        // The owner must accept the new sheet before it is filled and registered; if it does not,
        // made frees it.
        if (!sheets || !sheets->CreateCopyFor(TargetProject, nullptr, made.get()))
            return nullptr;
        target = made.release(); // the list that took it owns it
        target->AssignWithFloorMap(*this);
        RegisterCopyIn(TargetProject, target);
    }
    if (!Item)
        return target;
    // An item of none of these types gives null and is not placed, but a sheet made above stays in
    // the project.
    if (dynamic_cast<TCaRegionShape*>(Item))
        PlaceInto(target->GetRegionShapeList(), Item);
    else if (dynamic_cast<TCaDigitizerShape*>(Item))
        PlaceInto(*target->GetShapeList(), Item);
    else if (dynamic_cast<TCaNote*>(Item))
        PlaceInto(target->GetNoteList(), Item);
    else if (dynamic_cast<TCaAssistantShape*>(Item))
        PlaceInto(target->GetAssistantShapeList(), Item);
    else
        return nullptr;
    return target;
}
