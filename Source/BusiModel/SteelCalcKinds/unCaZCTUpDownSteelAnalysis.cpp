/*
 * Turns the top and bottom long-bar notation of beam-style caps into single bars. The constructor
 * hands the kind and the accepted pattern to the beam analyser base, and CreateCompSteels parses
 * the text, sorts it and fills one list item per entry. The derived classes differ only in their
 * kind, and the factory makes each by its class name.
 */
#include "BusiModel/SteelCalcKinds/unCaZCTUpDownSteelAnalysis.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "BusiModel/SteelCalcKinds/kvldPillarNotation.h"
#include "BusiModel/SteelCalcKinds/unCaZCTHoopSteelAnalysis.h"
#include "Platform/Core/kvldNumText.h"

#include <memory>

namespace {

// Two forms pass: a sum with an optional row split after blanks, as in "4C20+2C22 2/4", or sums
// parted by at most one slash, as in "4C20/2C22". A second slash between sums is refused.
constexpr std::string_view kLongPattern =
    R"(^(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*([ ]+\d+(\/\d+)+)?|)"
    R"(\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*)"
    R"((\/\d+([A-E]|([BCE]F))\d+(\.\d+)?(\+\d+([A-E]|([BCE]F))\d+(\.\d+)?)*)?)$)";

template <class T> std::unique_ptr<TCaBaseSteelAnalysis> Make() { return std::make_unique<T>(); }

} // namespace

TCaZCUPorDownStressSteeAnalysis::TCaZCUPorDownStressSteeAnalysis(std::string_view SteelKind) :
    TCaGirderSteelAnalysis5("基础工程", "桩承台", SteelKind, kLongPattern)
{
}

bool TCaZCUPorDownStressSteeAnalysis::CreateCompSteels(TObject* Component, std::string_view Kind,
                                                       const kvld::TClassInfo& BarClass, TObject* List,
                                                       std::string_view Text)
{
    auto* steels = dynamic_cast<TCaCompSingleSteelList*>(List);
    // The kind must be this analyser's own as well as one of the two, so the top analyser leaves
    // bottom bars alone.
    if (!steels || Text.empty() || Kind != GetSteelKind() || (Kind != "上部受力筋" && Kind != "下部受力筋") ||
        !kvld::IsBeamStyleCap(Component))
        return false;
    TCaCompSteelInfoList bars;
    bars.Parse(Text, true, '+', true);
    // Sorting must precede the loop, whose counter becomes the steel index: 4C20+2C22 gives the
    // 22s indexes 0 and 1, and the 20s indexes 2 to 5.
    bars.SortByDiameter(true);
    bool made = false;
    for (int k = 0; k < bars.Count(); ++k) {
        const TCaCompSteelInfo& info = *bars.Items(k);
        TCaBaseCompSteel* bar = kvld::AddPillarBar(steels, BarClass);
        // Bars added before a failure stay in the list, and the result still reports them.
        if (!bar)
            break;
        const std::string diameter = kvld::FloatToStr(info.Diameter);
        bar->SetCode(bar->GetCompSteelType());
        bar->SetSteelIndex(k);
        bar->SetSteelLevel(info.Grade);
        bar->SetSteelDiameter(diameter);
        bar->SetSteelRadical("1");
        bar->SetSteelFormula("[单筋!净长]-2*[构件!保护层]");
        bar->SetSteelJoinType(kvld::ConnectSetting(info.Grade, diameter, "基础"));
        // A picture number the bar already carries is kept.
        if (bar->GetSteelPicNum().empty())
            bar->SetSteelPicNum("0001");
        made = true;
    }
    return made;
}

void RegisterZCTUpDownSteelAnalysisClasses()
{
    TCaSteelAnalysisFactory& factory = GetSteelAnalysisFactory();
    factory.RegisterClass("TCaZCUPorDownStressSteeAnalysis", Make<TCaZCUPorDownStressSteeAnalysis>);
    factory.RegisterClass("TCaZCTUPStressSteelAnalysis", Make<TCaZCTUPStressSteelAnalysis>);
    factory.RegisterClass("TCaZCTDownStressSteelAnalysis", Make<TCaZCTDownStressSteelAnalysis>);
}
