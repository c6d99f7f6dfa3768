// The seismic grade of a component: its kind as the project's seismic grade
// list names kinds, and the grade the project keeps for it.
#include "BusiModel/Components/unCaBasePrjComp.h"

#include "BusiModel/Components/kvldSeismicKind.h"
#include "BusiModel/Components/unCaComponentProjectIntf.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <array>

namespace kvld {

std::string SeismicKindOf(std::string_view Category, std::string SubClass)
{
    constexpr std::array<std::string_view, 5> kWallBound{"暗柱", "端柱", "连梁", "暗梁", "洞"};
    if (Category == "基础工程" && SubClass != "基础梁")
        return "基础";
    if (SubClass == "屋面框架梁")
        return "框架梁";
    if (std::find(kWallBound.begin(), kWallBound.end(), SubClass) != kWallBound.end())
        return "砼墙";
    if (kvld::SameText(SubClass, "压顶") || kvld::SameText(SubClass, "过梁"))
        return "圈梁";
    return SubClass;
}

} // namespace kvld

std::string TCaBasePrjComp::GetSeismicGradeText()
{
    TObject* root = GetRoot();
    auto* project = root == this ? nullptr : dynamic_cast<ICaComponentProject*>(root);
    return project ? project->GetSeismicGradeOfKind(kvld::SeismicKindOf(GetCompCategory(), GetCompSubClass()))
                   : std::string();
}
