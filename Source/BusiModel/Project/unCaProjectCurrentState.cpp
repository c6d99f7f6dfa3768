// The project's current specification and floor as the sheet lists and the
// sheet components ask for them.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Floors/unCaBaseFloor.h"

void TCaProject::FollowCompSpec(TObject* Component)
{
    auto* component = dynamic_cast<TCaBaseComponent*>(Component);
    if (!component)
        return;
    if (const std::string spec = component->GetCompSpec(); GetCurPrjSpec() != spec)
        SetCurPrjSpec(spec);
}

std::string TCaProject::GetCurFloorNo()
{
    TCaBaseFloor* floor = GetCurFloor();
    return floor ? floor->GetFloorNo() : std::string();
}
