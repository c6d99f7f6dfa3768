// The steel of every component of the list brought up to date at once.
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

bool IsRefreshedBeamKind(std::string_view SubClass)
{
    static constexpr std::array<std::string_view, 5> kKinds{"独立梁", "框架梁", "非框架梁", "屋面框架梁", "基础梁"};
    return std::find(kKinds.begin(), kKinds.end(), SubClass) != kKinds.end();
}

// The components as they stand now: updating steel must not lose its place
// when an entry moves.
std::vector<TCaComponent*> ComponentsOf(TCaComponentList& List)
{
    std::vector<TCaComponent*> components;
    for (int i = 0; i < List.GetCount(); ++i)
        if (auto* component = dynamic_cast<TCaComponent*>(List.GetItem(i)))
            components.push_back(component);
    return components;
}

bool SteelCalculated(TCaComponent& Component)
{
    ICaComponentSteel* steel = Component.GetCaSteel();
    auto* calculation = steel ? dynamic_cast<ICaCalculate*>(steel->GetSteelItem()) : nullptr;
    return !calculation || calculation->GetIsCalculated();
}

} // namespace

void TCaComponentList::RefreshBeamSteel()
{
    if (FSteelRefreshed)
        return;
    for (TCaComponent* component : ComponentsOf(*this)) {
        if (!IsRefreshedBeamKind(component->GetCompSubClass()))
            continue;
        component->RecalcSteel();
        SendChangeNotify(component, cdDownward, 9);
    }
}

int TCaComponentList::RefreshSteel()
{
    const bool withModel = kvld::CalcSteelWithModel();
    if (!withModel) {
        for (TCaComponent* component : ComponentsOf(*this))
            if (ICaComponentSteel* steel = component->GetCaSteel())
                steel->ClearCalculatedSteel();
        return 0;
    }
    if (FSteelRefreshed)
        return 0;
    const std::vector<TCaComponent*> components = ComponentsOf(*this);
    for (TCaComponent* component : components)
        component->UpdateSteel();
    for (TCaComponent* component : components) {
        if (SteelCalculated(*component))
            continue;
        const std::string category = component->GetCompCategory();
        if (category == "墙")
            component->CalcWallSteelEndPoints();
        else if (category == "梁")
            component->CalcGirderSteelEndPoints();
        component->RebuildSteel();
    }
    FSteelRefreshed = true;
    return 0;
}
