#include "BusiModel/ComponentSets/kvldStoreyComponents.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kvld {

namespace {

// The history lets a storey component go: one that a rolled-back step left in
// the list leaves it first; one set aside has no owner any more.
void FreeStoreyComponent(TCaUndoRedoObject* Child) noexcept
{
    auto* component = dynamic_cast<TCaComponent*>(Child);
    if (!component) {
        delete Child;
        return;
    }
    try {
        if (auto* list = dynamic_cast<TCaComponentList*>(component->GetOwner()); list && list->IndexOf(component) >= 0)
            list->Extract(component);
    } catch (...) {
        // Leaving the list tells the summaries; the component goes anyway.
    }
    component->DropOwnerLink();
    delete component;
}

// The placed component in the pages that holds the storey components: the
// history's record of them is kept with it.
const void* HolderOf(ICaBluePrintComponent& Host) { return dynamic_cast<const void*>(&Host); }

// Related: what the component named before it or its ring girders left.
void SetAside(TCaComponentList& List, TCaComponent& Component, const std::vector<std::string>& Related)
{
    // Leaving the list unlinks it from its placed component and a wall from
    // its ring girders; the state an undo brings back holds them again, so it
    // keeps naming them.
    const std::string placed = Component.GetBluePrintComponentIDPath();
    List.Extract(&Component);
    Component.SetBluePrintComponentIDPath(placed);
    Component.SetRelatedCompList(Related);
    // Its list may be gone before the history lets it go.
    Component.DropOwnerLink();
}

// A wall's storey component takes the components generated on it (its ring
// girders) out of the list as it leaves (TCaComponent::RemoveRelatedComps).
// Each goes first through its own placed component, so that none is freed
// while its placed component still holds it, and undo can bring it back.
void TakeOutRelatedStoreyComponents(TCaComponentList& List, TCaComponent& Wall)
{
    auto* root = dynamic_cast<ICaIDItem*>(List.GetRoot());
    if (!root || Wall.GetCompCategory() != "墙")
        return;
    for (const std::string& path : Wall.GetRelatedCompList()) {
        auto* related = dynamic_cast<TCaComponent*>(root->FindByIDPath(path));
        if (!related || related == &Wall || List.IndexOf(related) < 0)
            continue;
        const std::string placed = related->GetBluePrintComponentIDPath();
        if (auto* host = placed.empty() ? nullptr : dynamic_cast<ICaBluePrintComponent*>(root->FindByIDPath(placed)))
            TakeOutStoreyComponent(List, *host, *related);
    }
}

} // namespace

void NoteStoreyComponentAdded(ICaBluePrintComponent& Host, TCaComponent& Component)
{
    TCaUndoRedoManager::GetInstance().AdoptHeapChild(HolderOf(Host), &Component, &FreeStoreyComponent);
}

void TakeOutStoreyComponent(TCaComponentList& List, ICaBluePrintComponent& Host, TCaComponent& Component)
{
    const std::vector<std::string> related = Component.GetRelatedCompList();
    TakeOutRelatedStoreyComponents(List, Component);
    Host.ReleaseFloorComponent(&Component);
    const bool kept = TCaUndoRedoManager::GetInstance().ReleaseHeapChild(HolderOf(Host), &Component, &FreeStoreyComponent);
    if (List.IndexOf(&Component) < 0)
        return;
    if (kept)
        SetAside(List, Component, related);
    else
        List.Remove(&Component);
}

TStoreyComponents PlacedStoreyComponents(TCaBluePrintComponentList& Placed)
{
    TStoreyComponents components;
    for (int i = 0; i < Placed.GetCount(); ++i)
        if (auto* host = dynamic_cast<TCaBluePrintComponent*>(Placed.EntryAt(i)))
            host->CollectFloorComponents(components);
    return components;
}

void FollowPlacedStoreyComponents(TCaComponentList& List, const TStoreyComponents& Before, const TStoreyComponents& After)
{
    std::unordered_set<const TObject*> listed;
    listed.reserve(static_cast<std::size_t>(List.GetCount()));
    for (int i = 0; i < List.GetCount(); ++i)
        listed.insert(List.GetItem(i));
    const std::unordered_set<const TCaComponent*> before(Before.begin(), Before.end());
    const std::unordered_set<const TCaComponent*> after(After.begin(), After.end());
    // Walls go last: a wall leaving the list takes what is related to it
    // with it, which must have been set aside before. Each keeps what it
    // named before any of them left.
    std::vector<std::pair<TCaComponent*, std::vector<std::string>>> leaving;
    for (TCaComponent* component : Before)
        if (!after.count(component) && listed.count(component))
            leaving.emplace_back(component, component->GetRelatedCompList());
    std::stable_partition(leaving.begin(), leaving.end(),
                          [](const auto& Entry) { return Entry.first->GetCompCategory() != "墙"; });
    for (const auto& [component, related] : leaving)
        SetAside(List, *component, related);
    for (TCaComponent* component : After)
        if (!before.count(component) && !listed.count(component)) {
            // It comes back under the ID the pages name it by (taking an
            // owner draws a fresh one).
            const std::uint32_t id = component->GetIDValue();
            component->SetOwner(&List);
            if (id != 0)
                component->SetID(std::to_string(id));
            List.Add(component);
            // Leaving the list took it out of the summaries: its quantities,
            // calculated before it left, are filed again now, since a redone
            // recalculation (whose state the pages give back) calculates
            // nothing.
            component->InvalidateQty(nullptr, nullptr);
            component->UpdateQty();
        }
}

} // namespace kvld
