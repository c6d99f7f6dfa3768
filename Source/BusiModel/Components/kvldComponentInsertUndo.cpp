#include "BusiModel/Components/kvldComponentInsertUndo.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace kvld {

namespace {

// Kind 3 of what the store keeps of an item outside the pages (0 is its name,
// 2 its links).
constexpr unsigned kInsertedKind = 3;

const void* KeyOf(const TCaComponent& Component) { return static_cast<const TCaBaseItem*>(&Component); }

// Its owner, when that is the project's component list or a component that
// holds it.
TCaComponentList* ListOf(TCaComponent& Component)
{
    auto* list = dynamic_cast<TCaComponentList*>(Component.GetOwner());
    return list && list->IndexOf(&Component) >= 0 ? list : nullptr;
}

TCaBaseComponent* ParentOf(TCaComponent& Component)
{
    TCaBaseComponent* parent = Component.GetOwnerComponent();
    return parent && parent->IndexOfChild(&Component) >= 0 ? parent : nullptr;
}

// The history lets go of a component it took out: one still in its owner (a
// swap that failed) leaves it first.
void FreeInserted(TCaUndoRedoObject* Child) noexcept
{
    auto* component = dynamic_cast<TCaComponent*>(Child);
    if (!component) {
        delete Child;
        return;
    }
    try {
        if (TCaBaseComponent* parent = ParentOf(*component))
            parent->ExtractChild(component);
        else if (TCaComponentList* list = ListOf(*component))
            list->Extract(component);
    } catch (...) {
        // Leaving tells the summaries; the component goes anyway.
    }
    component->DropOwnerLink();
    delete component;
}

// Kept: "not there". Swap takes the component out of its owner (kept in the
// history) or puts it back where it stood.
class TKeptInsertion final : public TUnpagedValue {
public:
    TKeptInsertion(TCaComponent& Component, TCaComponentList* List, TCaBaseComponent* Parent)
        : FComponent(Component), FList(List), FParent(Parent)
    {
    }

    void Swap() override
    {
        if (FOut)
            PutBack();
        else
            TakeOut();
        FOut = !FOut;
    }
    bool Differs() const override { return !FOut; }

private:
    void TakeOut()
    {
        FIndex = FParent ? FParent->IndexOfChild(&FComponent) : FList->IndexOf(&FComponent);
        FFiled = FComponent.GetCompSummaryObj() != nullptr;
        if (FParent)
            FParent->ExtractChild(&FComponent);
        else
            FList->Extract(&FComponent);
        FComponent.DropOwnerLink();
    }

    void PutBack()
    {
        // Back under the ID it had (taking an owner draws a fresh one).
        const std::uint32_t id = FComponent.GetIDValue();
        if (FParent) {
            FComponent.SetOwner(FParent);
            FParent->InsertChild(std::min(FIndex, FParent->GetChildCount()), &FComponent);
        } else {
            FComponent.SetOwner(FList);
            FList->Insert(std::min(FIndex, FList->GetCount()), &FComponent);
        }
        if (id != 0)
            FComponent.SetID(std::to_string(id));
        // Leaving took it out of the summaries: it is filed again where it
        // was filed.
        if (FFiled) {
            FComponent.InvalidateQty(nullptr, nullptr);
            FComponent.UpdateQty();
        }
    }

    TCaComponent& FComponent;
    TCaComponentList* FList;
    TCaBaseComponent* FParent;
    int FIndex = -1;
    bool FOut = false;
    bool FFiled = false;
};

} // namespace

void KeepInsertedForUndo(TCaComponent& Component)
{
    if (Component.InPages())
        return;
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = KeyOf(Component);
    if (!store.WantsUnpaged(key, kInsertedKind))
        return;
    TCaBaseComponent* parent = ParentOf(Component);
    TCaComponentList* list = parent ? nullptr : ListOf(Component);
    if (!parent && !list)
        return;
    // The owner is outside the pages too: the record goes with it.
    const TCaBaseItem* owner = parent ? static_cast<const TCaBaseItem*>(parent) : list;
    store.KeepUnpaged(key, kInsertedKind, std::make_unique<TKeptInsertion>(Component, list, parent), owner);
    store.AdoptUnpagedChild(key, &Component, &FreeInserted);
}

} // namespace kvld
