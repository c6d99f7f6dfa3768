#pragma once
// The thickness the generation on brick walls reads, given to a drawn wall
// and to its floor components.
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"

namespace kvld::test {

inline TCaDigitizerShape* WithWallThickness(TCaDigitizerShape* Wall, const char* Thickness = "240")
{
    TCaBluePrintComponent* component = kvld::ComponentOf(Wall);
    component->GetParamList()->AddParam("墙体厚度", "墙体厚度", etEditBox, pitInput, ptNumber, "", false, Thickness);
    for (int i = 0; i < component->GetFloorComponentCount(); ++i)
        component->GetFloorComponent(i)->GetParamList()->AddParam("墙体厚度", "墙体厚度", etEditBox, pitInput,
                                                                    ptNumber, "", false, Thickness);
    return Wall;
}

} // namespace kvld::test
