#include "BusiModel/SteelCalcKinds/unCaJCLFullSteelAnalysis.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"

TCaJCLFullSteelAnalysis::TCaJCLFullSteelAnalysis() : TCaGirderSteelAnalysis5("基础工程", "基础梁") {}

void TCaJCLFullSteelAnalysis::PrepareSide()
{
    SetSideFlag(BarClass()->InheritsFrom(TCaJCLCompTopSteel::StaticClassInfo()) ? 1 : 0);
    ReadSupportRules();
}

void TCaJCLFullSteelAnalysis::GetBottomSupportRules(std::string& ThroughRule, std::string& InSituRule)
{
    const std::string kind = Spans() ? Spans()->GetFoundationBeamKind() : std::string();
    const std::string_view type = kind == "基础主梁" || kind == "承台梁" ? "JCZL" : "JCCL";
    ThroughRule = kvld::CalcSettingOfType("上部通长筋遇支座做法", type);
    InSituRule = kvld::CalcSettingOfType("上部原位标注筋遇支座做法", type);
}

std::string TCaJCLFullSteelAnalysis::GetSpanNotation(bool Top, TCaGirderLable& Lable) const
{
    return Top ? Lable.GetTopSteelStr() : Lable.GetBottomThroughSteel();
}

bool TCaJCLFullSteelAnalysis::IsSupportPassable(ICaSteel& Spans, std::string_view SpanA, double& Offset,
                                                bool& FirstIsBig, bool Bottom, std::string_view SpanB)
{
    // Top bars (Bottom set) compare the tops of the two spans, bottom bars their bottoms.
    return kvld::SpanFacesLevel(Spans, SpanA, SpanB, Bottom, Offset, FirstIsBig);
}
