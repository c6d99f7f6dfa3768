#include "BusiModel/Foundation/kvldUnrecordedClose.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

namespace kvld {

TUnrecordedClose::TUnrecordedClose() : FManager(TCaUndoRedoManager::GetInstance())
{
    if (FManager.GetOpenTransactionSerial(1) != 0)
        FManager.CommitTransaction(1);
    // A transaction still open (recording is suspended) leaves the pages
    // writable: nothing is recorded then either.
    if (!FManager.NonUndoable() && FManager.GetOpenTransactionSerial(1) == 0) {
        FManager.BeginNonUndoable();
        FStarted = true;
    }
}

TUnrecordedClose::~TUnrecordedClose()
{
    if (!FStarted)
        return;
    FManager.ClearHistory();
    FManager.EndNonUndoable();
}

} // namespace kvld
