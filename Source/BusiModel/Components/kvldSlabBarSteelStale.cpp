#include "BusiModel/Components/kvldSlabBarSteelStale.h"

#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kvld {

void MarkSlabBarSteelNotCalculated(TCaComponentList& List)
{
    static constexpr std::array<std::string_view, 6> kBarKinds{"板受力筋", "板负筋",   "跨板受力筋",
                                                               "筏板主筋", "筏板负筋", "跨筏板主筋"};
    ForEachStillListed(List, [](TObject* Entry) {
        auto* component = dynamic_cast<TCaComponent*>(Entry);
        if (!component || std::find(kBarKinds.begin(), kBarKinds.end(), component->GetCompSubClass()) == kBarKinds.end())
            return;
        ICaComponentSteel* steel = component->GetCaSteel();
        if (auto* calculation = steel ? dynamic_cast<ICaCalculate*>(steel->GetSteelItem()) : nullptr)
            calculation->SetIsCalculated(false);
    });
}

} // namespace kvld
