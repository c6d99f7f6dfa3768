/*
 * Remembers the serial of the transaction open at construction and rolls back only if that same
 * one is still open.
 */
#include "BusiModel/Commands/CadTables/kvldTransactionRollback.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

namespace kvld {

namespace {
constexpr std::uint32_t kCommandSpace = 1;
}

TTransactionRollback::TTransactionRollback()
    : FSerial(TCaUndoRedoManager::GetInstance().GetOpenTransactionSerial(kCommandSpace))
{
}

void TTransactionRollback::Rollback()
{
    if (FRolledBack)
        return;
    // Set before the check, so it records that a rollback was asked for, even if none was open.
    FRolledBack = true;
    TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
    if (FSerial != 0 && undo.GetOpenTransactionSerial(kCommandSpace) == FSerial)
        undo.RollbackTransaction(kCommandSpace);
}

} // namespace kvld
