/*
 * Checks the component, kind, bar class and list, then calls Build once for each span label of the
 * beam, in list order.
 */
#include "BusiModel/SteelCalc/kvldSpanLableWalk.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

bool WalkSpanLables(TObject* Component, std::string_view Kind, std::string_view WantedKind,
                    const TClassInfo& BarClass, std::string_view ClassName, TObject* List,
                    const TSpanLableBuild& Build)
{
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    if (!dynamic_cast<TCaComponent*>(Component) || !SameText(Kind, WantedKind)
        || std::string_view(BarClass.FName) != ClassName || !steels)
        return false;
    TCaGirderLableList* lables = GirderLablesOf(Component);
    // Label 0 is the collective one and spans start at index 1, hence the minimum of two.
    TCaGirderLable* collective = lables && lables->GetCount() >= 2 ? lables->GetLable(0) : nullptr;
    if (!collective)
        return false;
    // Later answers overwrite earlier ones: true, passed over, false gives false, although the
    // first span made its bars.
    bool built = false;
    for (int i = 1; i < lables->GetCount(); ++i)
        if (TCaGirderLable* span = lables->GetLable(i))
            if (const std::optional<bool> result = Build(*collective, *span, *steels))
                built = *result;
    return built;
}

} // namespace kvld
