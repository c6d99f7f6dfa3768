#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Floors/unCaBaseFloor.h"

KVLD_DEFINE_CLASS(TCaComponent, TCaBaseComponent, kvld::NewModelObject<TCaComponent>, {})

TCaBaseFloor* TCaComponent::GetFloor()
{
    auto* root = dynamic_cast<ICaIDItem*>(GetRoot());
    if (!root || GetRoot() == this || FCompFloorIDPath.empty())
        return nullptr;
    return dynamic_cast<TCaBaseFloor*>(root->FindByIDPath(FCompFloorIDPath.str()));
}
