#include "BusiModel/Foundation/kvldHeapChildLedger.h"

namespace kvld {

void THeapChildLedger::Note(TChildren& Children, TCaUndoRedoObject* Child, THeapChildFree Free,
                            std::unordered_map<const TCaUndoRedoObject*, int>& Listed)
{
    auto [it, inserted] = Children.try_emplace(Child, Free);
    if (!inserted)
        return;
    try {
        ++Listed[Child];
    } catch (...) {
        Children.erase(it);
        throw;
    }
}

void THeapChildLedger::Adopted(int Serial, TCaUndoRedoObject* Child, THeapChildFree Free)
{
    Note(FTransactions[Serial].FAdopted, Child, Free, FListed);
}

bool THeapChildLedger::Released(int Serial, TCaUndoRedoObject* Child, THeapChildFree Free)
{
    auto& children = FTransactions[Serial];
    if (children.FAdopted.erase(Child)) {
        Unlist(Child);
        return false;
    }
    Note(children.FReleased, Child, Free, FListed);
    return true;
}

void THeapChildLedger::Unlist(const TCaUndoRedoObject* Child) noexcept
{
    auto it = FListed.find(Child);
    if (it != FListed.end() && --it->second <= 0)
        FListed.erase(it);
}

void THeapChildLedger::Forget(const TCaUndoRedoObject* Child) noexcept
{
    if (!FListed.erase(Child))
        return;
    auto* key = const_cast<TCaUndoRedoObject*>(Child);
    for (auto& [serial, children] : FTransactions) {
        children.FAdopted.erase(key);
        children.FReleased.erase(key);
    }
}

void THeapChildLedger::Orphaned(TCaUndoRedoObject* Child) noexcept
{
    try {
        for (auto& [serial, children] : FTransactions) {
            if (const auto adopted = children.FAdopted.find(Child); adopted != children.FAdopted.end())
                Note(children.FReleased, Child, adopted->second, FListed);
            else if (const auto released = children.FReleased.find(Child); released != children.FReleased.end())
                Note(children.FAdopted, Child, released->second, FListed);
        }
    } catch (...) {
        // Not noted: the child stays with the history until it ends.
    }
}

THeapChildLedger::TTransactionChildren THeapChildLedger::Take(int Serial) noexcept
{
    auto it = FTransactions.find(Serial);
    if (it == FTransactions.end())
        return {};
    TTransactionChildren children = std::move(it->second);
    FTransactions.erase(it);
    return children;
}

void THeapChildLedger::FreeAll(const TChildren& Children) noexcept
{
    for (const auto& [child, free] : Children) {
        Forget(child);
        free(child);
    }
}

void THeapChildLedger::DropApplied(int Serial) noexcept
{
    TTransactionChildren children = Take(Serial);
    for (const auto& [child, free] : children.FAdopted)
        Unlist(child);
    FreeAll(children.FReleased);
}

void THeapChildLedger::DropUndone(int Serial) noexcept
{
    TTransactionChildren children = Take(Serial);
    for (const auto& [child, free] : children.FReleased)
        Unlist(child);
    FreeAll(children.FAdopted);
}

} // namespace kvld
