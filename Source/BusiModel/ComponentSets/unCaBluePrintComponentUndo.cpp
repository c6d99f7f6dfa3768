// The section children of a sheet component replaced by copies before an edit
// that undo must give back (see CopySectionsForEdit).
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"

#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"

#include <memory>

namespace {

constexpr std::uint32_t kSpace = 1;

// A copy of the list with its shapes, under Owner, made outside the pages.
// The drawn shapes find their section shapes by ID path, so the IDs go along.
std::unique_ptr<TCaSectionShapeList> CopySections(TCaSectionShapeList& List, TObject* Owner)
{
    auto copy = kvld::MakeUnrecorded<TCaSectionShapeList>();
    const kvld::TUndoSuspendScope unrecorded;
    copy->SetOwner(Owner);
    copy->Assign(&List);
    // SetID moves the registered ID paths along.
    copy->SetID(List.GetID());
    for (int i = 0; i < copy->GetCount() && i < List.GetCount(); ++i)
        copy->Items(i)->SetID(List.Items(i)->GetID());
    return copy;
}

} // namespace

void TCaBluePrintComponent::CopySectionsForEdit()
{
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    if (!InPages() || !store.IsRecording() || store.NonUndoable() || store.GetOpenTransactionSerial(kSpace) == 0)
        return;
    TCaBaseParameterizeShape* own = GetParameterizeShape();
    if (own && !own->InPages()) {
        std::unique_ptr<TCaBaseParameterizeShape> copy;
        {
            const kvld::TUndoSuspendScope unrecorded;
            copy = kvld::CopyParameterizeShape(own);
        }
        // The base's setter only swaps: the component's own would regenerate
        // the drawn shape and so calculate the originals.
        if (copy)
            TCaBasePrjComp::SetParameterizeShape(std::move(copy));
    }
    if (FSpanShapes) {
        auto copy = kvld::MakeUnrecorded<TCaSpanParameterizeShapeList>();
        {
            const kvld::TUndoSuspendScope unrecorded;
            copy->SetOwner(this);
            copy->Assign(FSpanShapes.get());
        }
        FSpanShapes.reset(std::move(copy));
    }
    if (FSectionShapes)
        FSectionShapes.reset(CopySections(*FSectionShapes.get(), this));
    // Pointers read into the originals must be found again in the copies.
    store.ReadCaches().Clear();
}
