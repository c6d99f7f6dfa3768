#pragma once
// What the undo store knows of the children that page objects own on the
// ordinary heap (a section shape with its parameter lists, a template's
// parameter list). Page images restore the pointer to such a child, not the
// child, so the child must stay alive for as long as some state the history can
// reach holds it, and no longer:
// - adopted by a page holder in a transaction, it is freed once that
//   transaction is undone for good (redo discarded, rolled back);
// - released by its holder in a transaction, it is kept and freed once that
//   transaction can no longer be undone (trimmed, undo discarded).
// Released in the transaction that adopted it, it never belonged to another
// state and is freed at once.
#include <cstddef>
#include <map>
#include <unordered_map>

class TCaUndoRedoObject;

namespace kvld {

// Frees a child whose holder may be gone: it forgets its owner first.
using THeapChildFree = void (*)(TCaUndoRedoObject*) noexcept;

class THeapChildLedger {
public:
    THeapChildLedger() = default;
    THeapChildLedger(const THeapChildLedger&) = delete;
    THeapChildLedger& operator=(const THeapChildLedger&) = delete;

    // Child joined a page holder in the transaction Serial.
    void Adopted(int Serial, TCaUndoRedoObject* Child, THeapChildFree Free);
    // Child left its page holder in the transaction Serial. True: the ledger
    // keeps it; false: it was adopted in that same transaction, is forgotten,
    // and the caller frees it.
    bool Released(int Serial, TCaUndoRedoObject* Child, THeapChildFree Free);
    // Child is freed by its holder now (no history reaches it): it is dropped
    // from every transaction.
    void Forget(const TCaUndoRedoObject* Child) noexcept;
    // The holder that adopted or released Child is gone while the history
    // held Child out of it: Child is freed once its transaction leaves the
    // history, undone or applied.
    void Orphaned(TCaUndoRedoObject* Child) noexcept;
    // No state before the transaction Serial is reachable any more: what it
    // released is freed; what it adopted stays with its holders.
    void DropApplied(int Serial) noexcept;
    // No state after it is reachable any more: what it adopted is freed; what
    // it released belongs to its holders again.
    void DropUndone(int Serial) noexcept;

    // Whether the transaction Serial adopted or released a child.
    bool Holds(int Serial) const noexcept
    {
        const auto found = FTransactions.find(Serial);
        return found != FTransactions.end() && (!found->second.FAdopted.empty() || !found->second.FReleased.empty());
    }
    // Children the ledger would free, for tests.
    std::size_t Count() const noexcept { return FListed.size(); }

private:
    using TChildren = std::unordered_map<TCaUndoRedoObject*, THeapChildFree>;
    struct TTransactionChildren {
        TChildren FAdopted;
        TChildren FReleased;
    };

    static void Note(TChildren& Children, TCaUndoRedoObject* Child, THeapChildFree Free,
                     std::unordered_map<const TCaUndoRedoObject*, int>& Listed);
    void Unlist(const TCaUndoRedoObject* Child) noexcept;
    // Frees each child after dropping it from every other transaction.
    void FreeAll(const TChildren& Children) noexcept;
    // Takes the transaction's lists out of the ledger before anything is freed,
    // so that a child freeing children of its own finds the ledger consistent.
    TTransactionChildren Take(int Serial) noexcept;

    std::map<int, TTransactionChildren> FTransactions;
    // How many entries each child has, so that Forget searches only for listed
    // children.
    std::unordered_map<const TCaUndoRedoObject*, int> FListed;
};

} // namespace kvld
