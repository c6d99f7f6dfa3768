#include "BusiModel/Foundation/kvldHeapChild.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

namespace kvld::detail {

namespace {
// The holder may be gone by now: the child must not climb to it.
void FreeDetached(TCaUndoRedoObject* Child) noexcept
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(Child))
        item->DropOwnerLink();
    delete Child;
}
} // namespace

void AdoptHeapChild(const void* Holder, TCaUndoRedoObject* Child) noexcept
{
    TCaUndoRedoManager::GetInstance().AdoptHeapChild(Holder, Child, &FreeDetached);
}

bool ReleaseHeapChild(const void* Holder, TCaUndoRedoObject* Child) noexcept
{
    return TCaUndoRedoManager::GetInstance().ReleaseHeapChild(Holder, Child, &FreeDetached);
}

} // namespace kvld::detail
