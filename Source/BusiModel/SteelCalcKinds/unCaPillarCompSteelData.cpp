#include "BusiModel/SteelCalcKinds/unCaPillarCompSteelData.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaCompSteelParam.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/Steel/unCaPillarCompCornerLongSteel.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaPillarCompBLongSteel.h"

#include <algorithm>
#include <array>
#include <memory>

KVLD_DEFINE_CLASS(TCaPillarCompSteelData, TCaBaseCompSteelData, kvld::NewUnrecorded<TCaPillarCompSteelData>, {})

namespace {

constexpr std::array<std::string_view, 6> kNotationKinds{"全部纵筋", "角筋",         "箍筋", "B边一侧中部筋",
                                                         "H边一侧中部筋", "核芯区箍筋"};

} // namespace

void TCaPillarCompSteelData::Route(TObject* Component, std::string_view FactoryWord, std::string_view Kind,
                                   std::string_view Notation)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    const std::string subClass = component->GetCompSubClass();
    const std::unique_ptr<TCaBaseCompSteelFactory> factory =
        GetCompSteelFactoryFactory().CreateFactory(FactoryWord, subClass);
    const kvld::TClassInfo* bar = factory ? factory->FindClass(Kind) : nullptr;
    if (bar)
        CreateCompSteelsFromNotation(kvld::SteelAnalysisList(), component, component->GetCompCategory(), *bar,
                                     GetCompSteelList(), Notation, Kind, subClass);
}

void TCaPillarCompSteelData::RouteAnchorageZones(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    // The hoops of an anchorage zone hold the dowels of the vertical bars: a
    // pillar without vertical bars has no dowels and so no such hoops.
    TCaCompSingleSteelList* bars = GetCompSteelList();
    bool vertical = false;
    for (int i = 0; bars && i < bars->GetCount() && !vertical; ++i)
        vertical = bars->Items(i)->GetSteelType() == sstLong;
    if (!vertical)
        return;
    if (TCaComponent* base = component->FindBelowCompByCategory("基础工程"); base && base->GetCompSubClass() != "砖石条基")
        Route(Component, "柱", "基础插筋锚固区箍筋", {});
    if (TCaComponent* support = component->GetSupportBelow();
        support && (support->GetCompCategory() == "梁" || support->GetCompCategory() == "板"))
        Route(Component, "柱", "梁板插筋锚固区箍筋", {});
}

void TCaPillarCompSteelData::GenerateSteel(TObject* Component)
{
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return;
    component->RefreshRelations();
    // The bars' lengths and non-joining zones read the beam height at the
    // pillar's top and its clear height, kept on the pillar.
    component->UpdatePillarHeights();
    const int layout = kvld::PillarLayoutKind(component);
    if (layout < 0)
        return;
    if (kvld::IsDrawnPillarSection(component)) {
        Route(component, "柱", "全部纵筋", {});
        Route(component, "柱", "箍筋", {});
        Route(component, component->GetCompCategory(), "核芯区箍筋", {});
        RouteAnchorageZones(component);
        return;
    }
    if (layout != 0)
        return;
    const std::string category = component->GetCompCategory();
    const std::string subClass = component->GetCompSubClass();
    if (const TCaCompSteelParamList* params = kvld::PillarSteelParams(component)) {
        for (int i = 0; i < params->Count(); ++i) {
            TCaCompSteelParam* param = params->Items(i);
            const std::string code = param ? param->GetCode() : std::string();
            if (code.empty() || category.empty() || subClass.empty()
                || std::find(kNotationKinds.begin(), kNotationKinds.end(), code) == kNotationKinds.end())
                continue;
            Route(component, "柱", code, param->GetParamExpr());
        }
    }
    RouteAnchorageZones(component);
    kvld::RenumberPillarPairs(*GetCompSteelList());
}

void kvld::RenumberPillarPairs(TCaCompSingleSteelList& List)
{
    struct TPairCodes {
        const kvld::TClassInfo* Class;
        std::string_view Main;
        std::string_view Dowel;
    };
    const std::array<TPairCodes, 3> pairs{{
        {&TCaPillarCompCornerLongSteel::StaticClassInfo(), {}, "角部插筋"},
        {&TCaPillarCompBLongSteel::StaticClassInfo(), "B边纵筋", "B边插筋"},
        {&TCaPillarCompHLongSteel::StaticClassInfo(), "H边纵筋", "H边插筋"},
    }};
    int number = 1;
    for (int i = 0; i < List.GetCount(); ++i) {
        TCaBaseCompSteel* bar = List.Items(i);
        const auto pair = std::find_if(pairs.begin(), pairs.end(),
                                       [bar](const TPairCodes& Pair) { return &bar->ClassInfo() == Pair.Class; });
        if (pair == pairs.end())
            continue;
        const std::string code = bar->GetCode();
        const bool main = code == (pair->Main.empty() ? bar->GetCompSteelType() : std::string(pair->Main));
        if (main || code == pair->Dowel)
            bar->SetSteelIndex(number);
        if (code == pair->Dowel)
            ++number;
    }
}
