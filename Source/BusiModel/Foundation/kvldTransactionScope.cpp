#include "BusiModel/Foundation/kvldTransactionScope.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <exception>

namespace kvld {

TTransactionScope::TTransactionScope(std::string_view Caption, TUnchanged Unchanged)
    : FManager(TCaUndoRedoManager::GetInstance()), FExceptions(std::uncaught_exceptions()), FUnchanged(Unchanged)
{
    if (FManager.ScopeDepth() == 0 && !FManager.Suspended() && !FManager.NonUndoable() &&
        FManager.GetOpenTransactionSerial(1) == 0)
        FOwns = FManager.BeginTransaction(Caption, 1) == kUndoDone && FManager.GetOpenTransactionSerial(1) != 0;
    ++FManager.ScopeDepth();
}

bool TTransactionScope::Rollback() noexcept
{
    if (!FOwns)
        return false;
    FOwns = false;
    try {
        return FManager.RollbackTransaction(1) == kUndoDone;
    } catch (...) {
        // The store ended the transaction and cleared the history.
        return false;
    }
}

TTransactionScope::~TTransactionScope()
{
    --FManager.ScopeDepth();
    if (!FOwns)
        return;
    const bool failed = std::uncaught_exceptions() > FExceptions;
    try {
        if (failed)
            FManager.RollbackTransaction(1);
        else if (FUnchanged == TUnchanged::Dropped)
            FManager.CommitTransactionIfChanged(1);
        else
            FManager.CommitTransaction(1);
    } catch (...) {
        // A destructor never raises; a rollback that could not restore the pages
        // has ended the transaction and cleared the history already.
    }
}

} // namespace kvld
