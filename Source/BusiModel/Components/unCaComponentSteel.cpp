/*
 * Makes the component's steel container on first need, keeps its kind in step with the component's
 * category and sub-class, and copies steel between components. GetCaSteel is the one place that
 * creates the container and fills FCaSteel. CountNotatedSteel and FollowKindChange test FCaSteel
 * first, so asking them never creates steel.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "Platform/Core/kvldFastCast.h"

#include <memory>

ICaComponentSteel* TCaComponent::GetCaSteel()
{
    if (!FCaSteel) {
        // The steel is recalculated, never undone: it lives off the pages.
        std::unique_ptr<TObject> made;
        {
            kvld::TUndoSuspendScope suspended;
            made.reset(TCaBaseItemFactory::GetInstance().CreateItem(kComponentSteelClass));
        }
        // Both casts are tested while made still owns the object, so one of the wrong class is
        // freed on the early return.
        auto* item = dynamic_cast<TCaBaseItem*>(made.get());
        auto* steel = dynamic_cast<ICaComponentSteel*>(made.get());
        if (!item || !steel)
            return nullptr;
        made.release();
        // FCaSteel is filled before the two calls below, so a call back into GetCaSteel finds this
        // container.
        FCaSteel.reset(std::unique_ptr<TCaBaseItem>(item));
        item->SetOwner(this);
        steel->SetSteelKind(GetCompCategory(), GetCompSubClass());
    }
    return kvld::FastCast<ICaComponentSteel>(FCaSteel.get());
}

TCaBaseItem* TCaComponent::GetCaSteelItem() { return GetCaSteel() ? FCaSteel.get() : nullptr; }

int TCaComponent::CountNotatedSteel(std::string_view SteelType)
{
    // Counting makes no steel: a component without it has no bars.
    auto* steel = dynamic_cast<ICaComponentSteel*>(FCaSteel.get());
    return steel ? steel->CountNotatedSteel(SteelType) : 0;
}

void TCaComponent::ResetSteelKind()
{
    if (!FCaSteel) {
        GetCaSteel(); // made for the current kind
        return;
    }
    if (auto* steel = dynamic_cast<ICaComponentSteel*>(FCaSteel.get()))
        steel->SetSteelKind(GetCompCategory(), GetCompSubClass());
}

void TCaComponent::AssignSteel(TCaComponent& Source)
{
    // If just one side has steel, the calls below make the other side's container before copying.
    if (!Source.FCaSteel && !FCaSteel)
        return;
    ICaComponentSteel* theirs = Source.GetCaSteel();
    ICaComponentSteel* mine = GetCaSteel();
    if (theirs && mine)
        mine->GetSteelItem()->Assign(theirs->GetSteelItem());
}

// Call it after the change: the old values are compared with the current ones.
void TCaComponent::FollowKindChange(const std::string& OldCategory, const std::string& OldSubClass)
{
    if (FCaSteel && (GetCompCategory() != OldCategory || GetCompSubClass() != OldSubClass))
        ResetSteelKind();
}

TCaPersistentBaseItem* TCaComponent::GetCompSteelList()
{
    ICaComponentSteel* steel = GetCaSteel();
    return steel ? steel->GetCompSteelListItem() : nullptr;
}
