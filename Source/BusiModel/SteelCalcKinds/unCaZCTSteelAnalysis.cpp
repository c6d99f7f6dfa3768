/*
 * Builds the notation patterns for the main and side bars of pile caps, decides which
 * reinforcement forms a main-bar kind serves and finds the first bar's distance from the cap's
 * edge. The steel kind passed to the constructor steers the main bars: LimitsGroups reads it back,
 * and ServesForm tells straight bars from loops by that answer.
 */
#include "BusiModel/SteelCalcKinds/unCaZCTSteelAnalysis.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/unCaCalcSetting_JLQ.h"
#include "BusiModel/SteelCalcKinds/kvldEdgeDistance.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

// A part has a count or a spacing, not both: 12B14 and B12@100 match, 12B14@100 does not.
constexpr std::string_view kPart = R"((\d+([A-E]|[BCE]F)\d+(\.\d+)?|([A-E]|[BCE]F)\d+(\.\d+)?@\d+))";

std::string MainPattern()
{
    // Further parts follow a '/', as in B12@100/12B14; an empty part between slashes does not
    // match.
    return "^" + std::string(kPart) + R"((\/)" + std::string(kPart) + ")*$";
}

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

TCaZCTBaseSteelAnalysis::TCaZCTBaseSteelAnalysis(std::string_view SteelKind, std::string_view Pattern)
    : TCaDLJCBaseSteelAnalysis("桩承台", SteelKind, Pattern)
{
}

int TCaZCTBaseSteelAnalysis::RoundCount(std::string_view Setting, double Value)
{
    return static_cast<int>(RoundCountByMode(Setting, Value));
}

double TCaZCTBaseSteelAnalysis::GetEdgeDistance(TObject* Component, double Spacing)
{
    const std::string edge = kvld::UpperCase(kvld::ReadCalcSetting("桩承台基础边缘第一根钢筋距基础边的距离"));
    double value = 0;
    // A plain number is taken before the component is looked at, so it works without one.
    if (kvld::TryStrToFloat(edge, value))
        return value;
    auto* component = dynamic_cast<TCaComponent*>(Component);
    if (!component)
        return 0;
    if (edge == "BHC") {
        TCaCompParamList* params = component->GetParamList();
        // A cap without the cover parameter gets distance 0.
        return params && params->FindParamByCode("保护层厚度") ? params->GetParamFloatByCode("保护层厚度") : 0;
    }
    return kvld::EvaluateEdgeSetting(component, edge, Spacing);
}

TCaZCTStressSteelAnalysis::TCaZCTStressSteelAnalysis(std::string_view SteelKind)
    : TCaZCTBaseSteelAnalysis(SteelKind, MainPattern())
{
}

bool TCaZCTStressSteelAnalysis::LimitsGroups() const
{
    return GetSteelKind() == "纵向受力筋" || GetSteelKind() == "横向受力筋";
}

bool TCaZCTStressSteelAnalysis::ServesForm(std::string_view Form) const
{
    if (Form == "梁式配筋")
        return false;
    const bool loop = !LimitsGroups();
    // Loop-style caps take only loops and plate-style caps only straight bars; any other form, an
    // empty one included, takes both.
    return !(Form == "环式配筋" && !loop) && !(Form == "板式配筋" && loop);
}

TCaZCTSideStressSteelAnalysis::TCaZCTSideStressSteelAnalysis()
    : TCaZCTBaseSteelAnalysis("侧面受力筋", "^" + std::string(kPart) + "$")
{
}

void RegisterZCTSteelAnalysisClasses()
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    factory.RegisterClass("TCaZCTStressSteelAnalysis_Horz", Make<TCaZCTStressSteelAnalysis_Horz>);
    factory.RegisterClass("TCaZCTStressSteelAnalysis_Vert", Make<TCaZCTStressSteelAnalysis_Vert>);
    factory.RegisterClass("TCaZCTLoopStressSteelAnalysis_Horz", Make<TCaZCTLoopStressSteelAnalysis_Horz>);
    factory.RegisterClass("TCaZCTLoopStressSteelAnalysis_Vert", Make<TCaZCTLoopStressSteelAnalysis_Vert>);
    factory.RegisterClass("TCaZCTSideStressSteelAnalysis", Make<TCaZCTSideStressSteelAnalysis>);
}
