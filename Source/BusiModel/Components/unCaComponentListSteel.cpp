// The steel of every component of the list brought up to date at once.
#include "BusiModel/BluePrint/kvldPlanShapeIndex.h"
#include "BusiModel/Components/kvldComponentListWalk.h"
#include "BusiModel/Components/kvldComponentsState.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaComponentSteelIntf.h"
#include "BusiModel/Foundation/kvldDeferredFiling.h"
#include "BusiModel/Foundation/unCaCalculateIntf.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsRefreshedBeamKind(std::string_view SubClass)
{
    static constexpr std::array<std::string_view, 5> kKinds{"独立梁", "框架梁", "非框架梁", "屋面框架梁", "基础梁"};
    return std::find(kKinds.begin(), kKinds.end(), SubClass) != kKinds.end();
}

// Each component still listed; steel calculations and change messages may
// add or remove entries on the way.
template <class F> void ForEachComponent(TCaComponentList& List, F Each)
{
    kvld::ForEachStillListed(List, [&](TObject* Entry) {
        if (auto* component = dynamic_cast<TCaComponent*>(Entry))
            Each(*component);
    });
}

ICaCalculate* SteelCalculation(TCaComponent& Component)
{
    ICaComponentSteel* steel = Component.GetCaSteel();
    return steel ? dynamic_cast<ICaCalculate*>(steel->GetSteelItem()) : nullptr;
}

bool SteelCalculated(TCaComponent& Component)
{
    ICaCalculate* calculation = SteelCalculation(Component);
    return !calculation || calculation->GetIsCalculated();
}

// The concrete walls standing under a wall, whose vertical bars choose its
// dowels (their rows, their "*").
std::vector<TCaComponent*> WallsUnder(TCaComponent& Wall)
{
    std::vector<TCaComponent*> walls;
    if (Wall.GetCompCategory() != "墙")
        return walls;
    std::vector<TCaComponent*> below = Wall.GetBelowCompList();
    if (below.empty()) {
        Wall.RefreshRelations();
        below = Wall.GetBelowCompList();
    }
    for (TCaComponent* lower : below)
        if (lower && lower != &Wall && lower->GetCompSubClass() == "砼墙"
            && lower->GetParamValue("底标高") < Wall.GetParamValue("底标高"))
            walls.push_back(lower);
    return walls;
}

// Step run on a component whose steel is still to be made after the same
// step on the walls under it, so a wall's dowels find the bars below
// whatever order the walls were drawn in.
template <class F> void BottomUp(TCaComponent& Component, F Step)
{
    if (SteelCalculated(Component))
        return;
    for (TCaComponent* lower : WallsUnder(Component))
        BottomUp(*lower, Step);
    Step(Component);
}

// A pillar's bars read the matching bars of the pillars over and under it
// (how far the bars above reach down, whether a dowel meets a bar below), so
// every pillar lays its bars before any of them is calculated: neither end
// then depends on the order the pillars were drawn in.
void LayPillarBars(TCaComponent& Component)
{
    const std::string subClass = Component.GetCompSubClass();
    if (SteelCalculated(Component) || (Component.GetCompCategory() != "柱" && subClass != "暗柱" && subClass != "端柱"))
        return;
    if (ICaComponentSteel* steel = Component.GetCaSteel(); steel && !steel->RefreshSteelAnalysis()) {
        steel->RecreateSteelData();
        steel->RefreshSteelAnalysis();
    }
}

void CalculateSteel(TCaComponent& Component)
{
    if (SteelCalculated(Component))
        return;
    // The end points its bars run to, for the kinds that keep them.
    const std::string category = Component.GetCompCategory();
    if (category == "墙")
        Component.CalcWallSteelEndPoints();
    else if (category == "梁")
        Component.CalcGirderSteelEndPoints();
    Component.RebuildSteel();
}

} // namespace

void TCaComponentList::ClearAllCalculatedSteel()
{
    ForEachComponent(*this, [](TCaComponent& Component) {
        if (ICaComponentSteel* steel = Component.GetCaSteel())
            steel->ClearCalculatedSteel();
    });
}

void TCaComponentList::RefreshBeamSteel()
{
    if (FSteelRefreshed)
        return;
    ForEachComponent(*this, [](TCaComponent& Component) {
        if (!IsRefreshedBeamKind(Component.GetCompSubClass()))
            return;
        Component.RecalcSteel();
        SendChangeNotify(&Component, cdDownward, 9);
    });
}

int TCaComponentList::RefreshSteel()
{
    if (!kvld::CalcSteelWithModel()) {
        ClearAllCalculatedSteel();
        return 0;
    }
    if (FSteelRefreshed)
        return 0;
    // Laying bars leaves the drawings as they are: each sheet's plan shapes
    // are indexed once for the related shapes every pillar gathers.
    const kvld::TPlanShapeIndexScope shapesIndexed;
    // The steel summaries sort the bars of the whole pass in once, at its end.
    const kvld::TDeferredFilingScope summariesBatched;
    ForEachComponent(*this, LayPillarBars);
    ForEachComponent(*this, [](TCaComponent& Component) {
        BottomUp(Component, [](TCaComponent& Each) { Each.UpdateSteel(); });
    });
    ForEachComponent(*this, [](TCaComponent& Component) { BottomUp(Component, CalculateSteel); });
    FSteelRefreshed = true;
    return 0;
}

void TCaComponentList::MarkSteelNotCalculated()
{
    ForEachComponent(*this, [](TCaComponent& Component) {
        if (ICaCalculate* calculation = SteelCalculation(Component))
            calculation->SetIsCalculated(false);
    });
    FSteelRefreshed = false;
}
