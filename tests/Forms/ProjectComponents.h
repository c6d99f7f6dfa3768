#pragma once
// A component of the project's component list, drawn as DigitizerType
// ("点", "线" ...; not drawn when empty).
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProject.h"

#include <string_view>

namespace kvld::test {

inline TCaComponent* AddProjectComponent(TCaProject& Project, std::string_view Name, std::string_view DigitizerType)
{
    TCaComponentList& components = *Project.GetComponentList();
    auto* component = kvld::NewObject<TCaComponent>();
    component->SetOwner(&components);
    component->SetName(Name);
    if (!DigitizerType.empty()) {
        kvld::TUndoSuspendScope suspended;
        component->GetParamList()->AddParam("数字化类型", "数字化类型", etEditBox, pitInput, ptText, "", false,
                                            DigitizerType);
    }
    components.Add(component);
    return component;
}

} // namespace kvld::test
