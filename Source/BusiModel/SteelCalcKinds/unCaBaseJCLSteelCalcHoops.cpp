// The hoop, tie and additional-hoop steps of the foundation-beam calculator:
// hoop length formulas with hooks and extra lengths, picture numbers by the
// hook angle, and the counts along a span, which also count the hoops that
// run through the supports. Every setting is read under the calculation type
// of the beam's kind.
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using kvld::ReplaceAllText;

constexpr std::string_view kNetSpan = "[净跨长]";
constexpr std::string_view kCover = "[bhc]";

// The foundation beam's labels as a hoop of it reads them.
kvld::TSpanLables LablesOf(const TCaBaseJCLCompSteel& Hoop)
{
    return kvld::TSpanLables(kvld::FindGirderLableData(Hoop.GetOwner()), Hoop.GetStartSpan());
}

ICaSteel* BeamOf(const TCaBaseCompSteel& Bar) { return dynamic_cast<ICaSteel*>(Bar.GetComponent()); }

int StartSpanSupportKind(const TCaBaseJCLCompSteel& Hoop)
{
    ICaSteel* beam = BeamOf(Hoop);
    return beam ? beam->GetSpanSupportKind(Hoop.GetStartSpan()) : 0;
}

// The support at one end of the hoop's spans: the component, its category,
// whether it is an outer support of the beam, and its width along the beam.
struct TSupport {
    TObject* FComponent = nullptr;
    std::string FCategory;
    bool FOuter = false;
    double FWidth = 0;
};

TSupport SupportAt(const TCaBaseJCLCompSteel& Hoop, bool AtStart)
{
    TSupport support;
    ICaSteel* beam = BeamOf(Hoop);
    if (!beam)
        return support;
    const std::string span = AtStart ? Hoop.GetStartSpan() : Hoop.GetEndSpan();
    support.FComponent = AtStart ? beam->GetSpanStartSupport(span) : beam->GetSpanEndSupport(span);
    if (!support.FComponent)
        return support;
    if (const auto* component = dynamic_cast<const TCaBaseComponent*>(support.FComponent))
        support.FCategory = component->GetCompCategory();
    support.FOuter = AtStart ? Hoop.IsStartAtEndSupport() : Hoop.IsEndAtEndSupport();
    if (!beam->GetSupportWidthAlongBeam(support.FComponent, support.FWidth)) {
        int spanNo = 0;
        if (!kvld::TryStrToInt(span, spanNo))
            spanNo = 0;
        support.FWidth = AtStart ? beam->GetSpanStartSupportWidth(spanNo) : beam->GetSpanEndSupportWidth(spanNo);
    }
    return support;
}

using TCountTerms = kvld::THoopCountTerms;

} // namespace

// ---- Steps ------------------------------------------------------------------------------------

void TCaBaseJCLSteelCalc::CalcHoopSteel() { kvld::CalcHoopStep<TCaJCLCompHoopSteel>(*this); }

// ---- Hoop formula ------------------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetHoopFormula(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(Hoop);
    if (!hoop)
        return {};
    std::string formula = kvld::HoopSideFormula(*hoop, [this, hoop] { return GetMaxTopBarCount(hoop); });
    if (formula.empty())
        return formula;
    const TCurSteelScope current(*this, hoop);
    formula = kvld::WithHookAndExtra(formula, GetHoopHookLength(*hoop), kvld::HoopExtraLength(hoop->GetHoopSteelNo()));
    hoop->SetSteelPicNum(GetHoopPicNo());
    return formula;
}

std::string TCaBaseJCLSteelCalc::GetHoopHookLength(TCaJCLCompHoopSteel& Hoop)
{
    ICaSteel* beam = BeamOf(Hoop);
    // A hoop without a beam counts as seismic.
    return kvld::HoopHookLength(GetHoopHookAngle(), !beam || beam->IsSeismic(), Hoop.GetSteelDiameter());
}

std::string TCaBaseJCLSteelCalc::GetHoopHookAngle()
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(GetCurSteel());
    ICaSteel* beam = hoop ? BeamOf(*hoop) : nullptr;
    const std::string type = kvld::JCLCalcTypeOf(beam);
    return type.empty() ? std::string() : GetCalcSettingByType("箍筋弯勾角度", type);
}

std::string TCaBaseJCLSteelCalc::GetHoopPicNo()
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(GetCurSteel());
    return hoop ? kvld::HoopPicNoOfAngle(GetHoopHookAngle(), hoop->GetHoopSteelNo(), true) : std::string("undefined");
}

int TCaBaseJCLSteelCalc::GetMaxTopBarCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaBaseJCLCompSteel*>(Hoop);
    return hoop ? kvld::MaxTopBarCount(LablesOf(*hoop)) : 0;
}

// ---- Counts -----------------------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetStartDistance(std::string_view CalcType)
{
    return GetCalcSettingByType("起始箍筋距支座边距离", CalcType);
}

bool TCaBaseJCLSteelCalc::DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd)
{
    return kvld::DensZonesFillSpan(*this, Dens, Net, OneEnd);
}

int TCaBaseJCLSteelCalc::EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula)
{
    const TCurSteelScope current(*this, Bar);
    return kvld::TruncatedCount(*this, Formula, 1);
}

namespace {

TCountTerms CountTermsOf(TCaBaseJCLSteelCalc& Calc, const TCaJCLCompHoopSteel& Hoop)
{
    ICaSteel* beam = BeamOf(Hoop);
    const bool main = !beam || kvld::JCLCalcType(beam->GetFoundationBeamKind()) == "JCZL";
    const std::string type = main ? "JCZL" : "JCCL";
    std::string mode = Calc.GetCalcSettingByType(main ? "箍筋/拉筋根数计算方式" : "基础次梁箍筋/拉筋根数计算方式", type);
    std::string start = Calc.GetStartDistance(type);
    return kvld::HoopCountTerms(std::move(mode), std::move(start), Hoop.GetSteelMin(), Hoop.GetSteelMax(),
                                LablesOf(Hoop), kvld::IsOneEndedSpan(StartSpanSupportKind(Hoop)));
}

// The hoops in a support: from one side of an outer support, from both sides
// of a middle one. A first hoop nearer the face than a spacing adds its
// distance to the support's width; one farther off leaves the part of its
// distance beyond a spacing out.
std::string SupportHoops(const TSupport& Support, const TCountTerms& Terms, double Min)
{
    const std::string width = kvld::SpacingText(Support.FWidth);
    const std::string& s = Terms.FStart;
    const std::string& min = Terms.FMin;
    int start = 0;
    const bool near = kvld::TryStrToInt(s, start) && start < Min;
    if (Support.FOuter)
        return near ? "(" + width + "+" + s + "-[构件!保护层])/" + min
                    : "(" + width + "-(" + min + "-" + s + ")-[构件!保护层])/" + min;
    return near ? "(" + width + "+2*(" + s + "))/" + min : "(" + width + "-2*(" + min + "-" + s + "))/" + min;
}

} // namespace

int TCaBaseJCLSteelCalc::GetHoopCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(Hoop);
    if (!hoop)
        return 1;
    const TCurSteelScope current(*this, hoop);
    const TCountTerms terms = CountTermsOf(*this, *hoop);
    const std::string& s = terms.FStart;
    const std::string& min = terms.FMin;
    const std::string& max = terms.FMax;
    const std::string& dens = terms.FDens;
    const std::string net(kNetSpan);
    const std::string cover(kCover);
    const auto w = [&terms](const std::string& Expr) { return WrapRounding(terms.FMode, Expr); };

    ICaSteel* beam = BeamOf(*hoop);
    const std::string type = !beam || kvld::JCLCalcType(beam->GetFoundationBeamKind()) == "JCZL" ? "JCZL" : "JCCL";
    const bool densifyAtBeams =
        GetCalcSettingByType("抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密", type) == "是";
    const bool seismic = beam && beam->IsSeismic();
    const TSupport start = SupportAt(*hoop, true);
    const TSupport end = SupportAt(*hoop, false);
    // An end at a beam of a seismic foundation beam is not densified unless
    // the setting asks for it.
    const bool plainLeft = seismic && !densifyAtBeams && start.FCategory == "梁";
    const bool plainRight = seismic && !densifyAtBeams && end.FCategory == "梁";
    const std::string& spacing = plainLeft || plainRight ? max : min;

    std::string formula;
    if (terms.FOneEnd) {
        // From the first hoop off the support to the free end's cover.
        if (DensZonesFillSpan(dens, net, true) || terms.FSameSpacing)
            formula = w("(" + net + "-" + s + "-" + cover + ")/" + spacing);
        else if (plainLeft || plainRight)
            formula = w("(" + net + "-" + s + ")/" + max);
        else
            formula = w("(" + dens + "-" + s + ")/" + min) + "+" + w("(" + net + "-" + dens + "-" + cover + ")/" + max);
    } else if (DensZonesFillSpan(dens, net, false) || terms.FSameSpacing) {
        formula = w("(" + net + "-2*" + s + ")/" + spacing);
    } else if (!plainLeft && !plainRight) {
        // Each zone's spaces, rounded by themselves: a hoop where two zones
        // meet ends the one and starts the other.
        const std::string zone = w("(" + dens + "-" + s + ")/" + min);
        formula = zone + "+" + zone + "+" + w("(" + net + "-2*(" + dens + "))/" + max);
    } else if (plainLeft && plainRight) {
        formula = w("(" + net + "-2*" + s + ")/" + max);
    } else {
        // One densified end: its zone and the rest of the span from the
        // zone's end to the first hoop at the other end.
        formula = w("(" + dens + "-" + s + ")/" + min) + "+" + w("(" + net + "-" + dens + "-" + s + ")/" + max);
    }

    // The hoops run on through the supports: a middle one's are the spaces
    // of the span after it, an outer one's those of the span beside it. The
    // spans' spaces so add up to the beam's, which holds one hoop more: the
    // first span, with no support before it or an outer one, counts it.
    const double minValue = hoop->GetSteelMin();
    if (start.FComponent)
        formula += "+" + w(SupportHoops(start, terms, minValue));
    if (end.FComponent && end.FOuter)
        formula += "+" + w(SupportHoops(end, terms, minValue));
    if (!start.FComponent || start.FOuter)
        formula += "+1";
    return EvaluatedCount(hoop, formula);
}

int TCaBaseJCLSteelCalc::GetTieCount(TCaBaseCompSteel* Tie)
{
    auto* tie = dynamic_cast<TCaJCLCompHoopSteel*>(Tie);
    if (!tie)
        return 1;
    const TCurSteelScope current(*this, tie);
    const TCountTerms terms = CountTermsOf(*this, *tie);
    const std::string& s = terms.FStart;
    const std::string& min = terms.FMin;
    const std::string& max = terms.FMax;
    const std::string& dens = terms.FDens;
    const std::string net(kNetSpan);
    const std::string cover(kCover);
    const auto w = [&terms](const std::string& Expr) { return WrapRounding(terms.FMode, Expr); };

    // An empty side-bar notation leaves a count that does not evaluate.
    const std::string bars = kvld::SideBarText(LablesOf(*tie));
    const std::string rows = "_Ceil(" + bars + "/2)";

    std::string formula;
    if (terms.FSameSpacing)
        formula = rows + "*("
                  + (terms.FOneEnd ? w("(" + net + "-" + s + "-" + cover + ")/" + min)
                                   : w("(" + net + "-2*" + s + ")/" + min))
                  + "+1)";
    else if (terms.FOneEnd)
        formula = DensZonesFillSpan(dens, net, true)
                      ? rows + "*(" + w("(" + net + "-" + s + ")/" + min) + "+1)"
                      : rows + "*(" + w("(" + dens + "-" + s + ")/" + min) + "+"
                            + w("(" + net + "-" + dens + "-" + cover + ")/" + max) + ")";
    else
        formula = DensZonesFillSpan(dens, net, false)
                      ? rows + "*(" + w("(" + net + "-2*" + s + ")/" + min) + "+1)"
                      : rows + "*(2*(" + w("(" + dens + "-" + s + ")/" + min) + "+1)+"
                            + w("(" + net + "-2*" + dens + ")/" + max) + "-1)";
    return EvaluatedCount(tie, formula);
}
