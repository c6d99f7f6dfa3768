#pragma once
// One edit as one transaction of space 1, ended however the scope ends: committed
// when the scope is left normally, rolled back when an exception passes it.
// Scopes nest by count: an inner scope joins the transaction of the outermost one,
// which alone ends it. A scope may drop a transaction that changed nothing
// (CommitTransactionIfChanged). Nothing is opened in non-undoable mode, while the store is
// suspended, or when a transaction is open already without a scope. Lives on the
// stack only.
#include <cstddef>
#include <string_view>

class TCaUndoRedoManager;

namespace kvld {

class TTransactionScope {
public:
    // Whether a transaction that changed nothing is kept as a step.
    enum class TUnchanged { Kept, Dropped };

    explicit TTransactionScope(std::string_view Caption, TUnchanged Unchanged = TUnchanged::Kept);
    ~TTransactionScope();

    TTransactionScope(const TTransactionScope&) = delete;
    TTransactionScope& operator=(const TTransactionScope&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // True for the scope that opened the transaction.
    bool Owns() const noexcept { return FOwns; }
    // The scope that opened the transaction rolls it back now (the scope then
    // ends nothing): true when it did. False for an inner scope, or when the
    // store could not restore the pages (the edit then stands).
    bool Rollback() noexcept;

private:
    TCaUndoRedoManager& FManager;
    int FExceptions;
    TUnchanged FUnchanged;
    bool FOwns = false;
};

} // namespace kvld
