#include "BusiModel/SteelCalcKinds/unCaJCLBearingSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaBaseGirderCompSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldNumText.h"

TCaJCLBearingSteelAnalysis::TCaJCLBearingSteelAnalysis() :
    TSupportBarAnalysis("基础工程", "基础梁", kvld::kSupportBarPattern, kvld::CheckSupportBarGroup)
{
}

std::string TCaJCLBearingSteelAnalysis::ThroughNotation(TCaGirderLable& Lable) const
{
    std::string through = Lable.GetBottomThroughSteel();
    return through.empty() && FWalk.Collective ? FWalk.Collective->GetBottomThroughSteel() : through;
}

bool TCaJCLBearingSteelAnalysis::SupportPasses(std::string_view Span, std::string_view Next, bool& FirstIsBig)
{
    double step = 0;
    return FWalk.Spans && kvld::SpanFacesLevel(*FWalk.Spans, Span, Next, false, step, FirstIsBig);
}

std::pair<bool, double> TCaJCLBearingSteelAnalysis::GetExtensionRule() const
{
    const std::string kind = FWalk.Spans ? FWalk.Spans->GetFoundationBeamKind() : std::string();
    const char* code = kind == "基础主梁" || kind == "承台梁" ? "基础主梁非外伸端下部非通长筋伸入跨内的长度"
                       : kind == "基础次梁"                   ? "非外伸端下部非通长筋伸入跨内的长度"
                                                              : nullptr;
    if (!code)
        return {false, 1};
    const std::string value = kvld::CalcSettingByCode(code);
    double number = 1;
    const std::size_t slash = value.find('/');
    if (slash == std::string::npos)
        return {false, kvld::TryStrToFloat(TrimText(value), number) ? number : 1};
    return {true, TCaBaseGirderCompSteel::SpanDivisorOf(value)};
}

double TCaJCLBearingSteelAnalysis::ReachThreshold(const TCaJCLCompBearingSteel&, double X, double Y) const
{
    const auto [hasDivisor, value] = GetExtensionRule();
    return hasDivisor ? (X + Y) / value : value;
}
