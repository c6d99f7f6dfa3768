#include "BusiModel/Components/kvldComponentInsertUndo.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld {

namespace {

// Kind 3 of what the store keeps of an item outside the pages (0 is its name,
// 2 its links).
constexpr unsigned kInsertedKind = 3;
// Kind 5: a wall's list of related components.
constexpr unsigned kRelatedKind = 5;
// Kind 7: the order of the project's component list.
constexpr unsigned kOrderKind = 7;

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

// Kept: whether the component stood in its owner before the step. Swap takes
// it out of its owner (kept in the history) or puts it back where it stood.
class TKeptPlace final : public TUnpagedValue {
public:
    // Out: the step took it out (a delete) rather than put it in.
    TKeptPlace(TCaComponent& Component, TCaComponentList* List, TCaBaseComponent* Parent, bool Out)
        : FComponent(Component), FList(List), FParent(Parent), FOut(Out), FOutBefore(!Out)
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
    bool Differs() const override { return FOut != FOutBefore; }

    void TakeOut()
    {
        FIndex = FParent ? FParent->IndexOfChild(&FComponent) : FList->IndexOf(&FComponent);
        if (FList)
            FFloorOrdered = FList->GetFloorOrdered();
        FFiled.clear();
        CollectFiled(FComponent);
        if (FParent)
            FParent->ExtractChild(&FComponent);
        else
            FList->Extract(&FComponent);
        FComponent.DropOwnerLink();
    }

private:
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
            // Back where it stood, the list is in the order it was then.
            FList->RestoreFloorOrdered(FFloorOrdered);
        }
        if (id != 0)
            FComponent.SetID(std::to_string(id));
        // Leaving took it and its sub-components out of the summaries: each
        // that was filed is filed again (the sub-components stay with it
        // while it is out, so they are still there).
        if (FFiled.empty())
            return;
        for (TCaComponent* filed : FFiled)
            filed->InvalidateQty(nullptr, nullptr);
        FComponent.UpdateQty();
    }

    void CollectFiled(TCaComponent& Component)
    {
        if (Component.GetCompSummaryObj())
            FFiled.push_back(&Component);
        for (int i = 0; i < Component.GetChildCount(); ++i)
            if (auto* child = dynamic_cast<TCaComponent*>(Component.GetChild(i)))
                CollectFiled(*child);
    }

    TCaComponent& FComponent;
    TCaComponentList* FList;
    TCaBaseComponent* FParent;
    int FIndex = -1;
    // The list's floor-ordered flag while the component stood in it.
    bool FFloorOrdered = false;
    bool FOut;
    const bool FOutBefore;
    // What stood in the summaries as it left.
    std::vector<TCaComponent*> FFiled;
};

class TKeptRelated final : public TUnpagedValue {
public:
    explicit TKeptRelated(TCaComponent& Wall) : FWall(Wall), FKept(Wall.GetRelatedCompList()) {}

    void Swap() override
    {
        std::vector<std::string> now = FWall.GetRelatedCompList();
        FWall.SetRelatedCompList(FKept);
        FKept = std::move(now);
    }
    bool Differs() const override { return FWall.GetRelatedCompList() != FKept; }

private:
    TCaComponent& FWall;
    std::vector<std::string> FKept;
};

// Kept: the order of the project's component list and its floor-ordered
// flag. Swap puts the kept order back (entries that left the list since are
// passed over, entries that joined it stay behind the others in their order)
// and keeps the order it found.
class TKeptOrder final : public TUnpagedValue {
public:
    explicit TKeptOrder(TCaComponentList& List) : FList(List), FOrder(OrderOf(List)), FFloorOrdered(List.GetFloorOrdered())
    {
    }

    void Swap() override
    {
        std::vector<TObject*> now = OrderOf(FList);
        const bool ordered = FList.GetFloorOrdered();
        int place = 0;
        for (TObject* item : FOrder)
            if (const int at = FList.IndexOf(item); at >= 0) {
                if (at != place)
                    FList.Move(at, place);
                ++place;
            }
        FList.RestoreFloorOrdered(FFloorOrdered);
        FOrder = std::move(now);
        FFloorOrdered = ordered;
    }
    bool Differs() const override { return OrderOf(FList) != FOrder || FList.GetFloorOrdered() != FFloorOrdered; }

private:
    static std::vector<TObject*> OrderOf(const TCaComponentList& List)
    {
        std::vector<TObject*> order;
        order.reserve(static_cast<std::size_t>(List.GetCount()));
        for (int i = 0; i < List.GetCount(); ++i)
            order.push_back(List.GetItem(i));
        return order;
    }

    TCaComponentList& FList;
    std::vector<TObject*> FOrder;
    bool FFloorOrdered;
};

// The record of where Component stands, when the open step wants one; the
// owner is outside the pages too, so the record goes with it.
TKeptPlace* KeepPlace(TCaComponent& Component, bool Out)
{
    if (Component.InPages())
        return nullptr;
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = KeyOf(Component);
    if (!store.WantsUnpaged(key, kInsertedKind))
        return nullptr;
    TCaBaseComponent* parent = ParentOf(Component);
    TCaComponentList* list = parent ? nullptr : ListOf(Component);
    if (!parent && !list)
        return nullptr;
    const TCaBaseItem* owner = parent ? static_cast<const TCaBaseItem*>(parent) : list;
    auto kept = std::make_unique<TKeptPlace>(Component, list, parent, Out);
    TKeptPlace* place = kept.get();
    store.KeepUnpaged(key, kInsertedKind, std::move(kept), owner);
    return place;
}

// A wall's related components leave the project's list with it (its
// BeforeRemove frees them): where the step can hold the wall, they are taken
// out into the history first, the list of them kept, so that undo gives back
// the wall, then them, then the list, and redo the reverse.
void TakeOutRelated(TCaComponent& Wall)
{
    auto* root = dynamic_cast<ICaIDItem*>(Wall.GetRoot());
    if (!root || Wall.GetRoot() == &Wall || Wall.GetCompCategory() != "墙" ||
        Wall.GetRelatedCompList().empty())
        return;
    auto& store = TCaUndoRedoManager::GetInstance();
    const void* key = KeyOf(Wall);
    if (store.WantsUnpaged(key, kRelatedKind))
        store.KeepUnpaged(key, kRelatedKind, std::make_unique<TKeptRelated>(Wall));
    for (std::vector<std::string> related = Wall.GetRelatedCompList(); !related.empty();
         related = Wall.GetRelatedCompList()) {
        const std::string path = related.back();
        related.pop_back();
        Wall.SetRelatedCompList(related);
        auto* component = dynamic_cast<TCaComponent*>(root->FindByIDPath(path));
        if (component && component != &Wall && ListOf(*component))
            RemoveForUndo(*component);
    }
}

} // namespace

void KeepInsertedForUndo(TCaComponent& Component)
{
    if (KeepPlace(Component, false))
        TCaUndoRedoManager::GetInstance().AdoptUnpagedChild(KeyOf(Component), &Component, &FreeInserted);
}

void KeepOrderForUndo(TCaComponentList& List)
{
    KeepUnpagedOnce(static_cast<const TCaBaseItem*>(&List), kOrderKind,
                    [&] { return std::make_unique<TKeptOrder>(List); });
}

bool RemoveForUndo(TCaComponent& Component)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    if (Component.InPages() || !store.WantsUnpaged(KeyOf(Component), kInsertedKind) ||
        (!ParentOf(Component) && !ListOf(Component)))
        return false;
    TakeOutRelated(Component);
    TKeptPlace* place = KeepPlace(Component, true);
    if (!place)
        return false;
    place->TakeOut();
    // Kept by no state of the history (the store could not note it): it goes
    // now, and its record with it.
    if (!store.ReleaseUnpagedChild(KeyOf(Component), &Component, &FreeInserted))
        FreeInserted(&Component);
    return true;
}

} // namespace kvld
