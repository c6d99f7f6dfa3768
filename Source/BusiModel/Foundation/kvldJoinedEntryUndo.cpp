#include "BusiModel/Foundation/kvldJoinedEntryUndo.h"

namespace kvld {

void FreeJoinedEntry(TCaUndoRedoObject* Entry) noexcept
{
    if (auto* item = dynamic_cast<TCaBaseItem*>(Entry))
        item->DropOwnerLink();
    delete Entry;
}

} // namespace kvld
