#include "BusiModel/Foundation/kvldBetweenSteps.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "Platform/Core/kvldPageMemory.h"

namespace kvld {

bool WritesBetweenSteps(const void* Address) noexcept
{
    if (!IsPageAddress(Address))
        return false;
    const TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    return store.GetOpenTransactionSerial(1) == 0 && !store.NonUndoable() && !store.Clearing() &&
           !store.InUndoRedo();
}

} // namespace kvld
