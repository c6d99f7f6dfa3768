/*
 * Adapts the girder's through bars to foundation beams by overriding the few points where the two
 * differ. Settings are looked up through JCLCalcSetting, so they follow the kind of the beam. The
 * bottom bars measure their first and last spans, and the cuts there, by JCLExtensionRule, taking
 * the reach into account just where a lap is set at that end. Both classes share the rewriting of
 * the code with the span text.
 */
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"

#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaJCLCompTopSteel, TCaGirderCompBottomSteel, kvld::NewModelObject<TCaJCLCompTopSteel>, {})
KVLD_DEFINE_CLASS(TCaJCLCompBottomSteel, TCaGirderCompTopSteel, kvld::NewModelObject<TCaJCLCompBottomSteel>, {})

namespace {

// span text + "." + the code's word, for a calculated bar with a span text.
void PrefixWithSpan(TCaBaseGirderCompSteel& Bar)
{
    // The code of a bar the user entered is left untouched.
    if (Bar.GetSteelOwner() == soUser)
        return;
    std::string text;
    Bar.GetSpanText(text);
    if (text.empty())
        return;
    const std::string code = Bar.GetCode();
    // In span text "第2跨" the code "面筋" becomes "第2跨.上部钢筋"; codes other than the two listed keep
    // their word.
    Bar.SetCode(text + "." + (code == "面筋" ? "上部钢筋" : code == "底筋" ? "下部通长筋" : code));
}

} // namespace

// ---- Top bars -------------------------------------------------------------------------------

TCaJCLCompTopSteel::TCaJCLCompTopSteel()
{
    SetCompCategory("基础工程");
    SetCompSteelType("面筋");
}

std::string TCaJCLCompTopSteel::GetCalcSetting(std::string_view Code)
{
    return kvld::JCLCalcSetting(GetCompIntf(), Code);
}

void TCaJCLCompTopSteel::PrefixCodeWithSpan() { PrefixWithSpan(*this); }

std::string TCaJCLCompTopSteel::GetAnchorFormula(bool AtStart) const
{
    // The span just outside the bar at this end decides between bend and straight anchorage.
    const int outer = AtStart ? StartSpan() - 1 : EndSpan() + 1;
    if (IsFirstRow() && SupportKind(outer) != 0)
        return "hc-[构件!保护层]+12*[单筋!d]";
    return "[单筋!laE]";
}

// ---- Bottom bars ----------------------------------------------------------------------------

TCaJCLCompBottomSteel::TCaJCLCompBottomSteel()
{
    SetCompCategory("基础工程");
    SetCompSteelType("底筋");
}

std::string TCaJCLCompBottomSteel::GetCalcSetting(std::string_view Code)
{
    return kvld::JCLCalcSetting(GetCompIntf(), Code);
}

void TCaJCLCompBottomSteel::PrefixCodeWithSpan() { PrefixWithSpan(*this); }

double TCaJCLCompBottomSteel::GetStartSpanPart()
{
    const int s = StartSpan();
    const double net = NetLength(s);
    if (!GetLapAtLeft())
        return net;
    const kvld::TJCLExtensionRule rule = kvld::JCLExtensionRule(GetCompIntf());
    // An extension span counts with its own length, any other with the longer of itself and the
    // span before: net 6000 after a span of 7500, at a divisor of 3, leaves 6000 - 2500 = 3500.
    return SupportKind(s) != 0 ? net - rule.Of(net) : net - rule.Of(std::max(net, NetLength(s - 1)));
}

double TCaJCLCompBottomSteel::GetEndSpanPart()
{
    const int e = EndSpan();
    const double net = NetLength(e);
    if (!GetLapAtRight())
        return net;
    return net - kvld::JCLExtensionRule(GetCompIntf()).Of(std::max(net, NetLength(e + 1)));
}

double TCaJCLCompBottomSteel::GetStartCut()
{
    const double net = NetLength(StartSpan());
    return GetLapAtLeft() ? kvld::JCLExtensionRule(GetCompIntf()).Of(net) : net;
}

double TCaJCLCompBottomSteel::GetEndCut()
{
    const int e = EndSpan();
    const double next = NetLength(e + 1);
    // A missing next span has net length 0; the bar's own end span then stands in for it.
    const double n = next > 0 ? next : NetLength(e);
    if (!GetLapAtRight())
        return n;
    const kvld::TJCLExtensionRule rule = kvld::JCLExtensionRule(GetCompIntf());
    return SupportKind(e) != 0 ? rule.Of(n) : rule.Of(std::max(NetLength(e), n));
}
