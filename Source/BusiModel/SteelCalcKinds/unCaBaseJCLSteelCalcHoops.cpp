// The hoop, tie and additional-hoop steps of the foundation-beam calculator:
// hoop length formulas with hooks and extra lengths, picture numbers by the
// hook angle, and the counts along a span, which also count the hoops that
// run through the supports. Every setting is read under the calculation type
// of the beam's kind.
#include "BusiModel/SteelCalcKinds/unCaBaseJCLSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalcKinds/unCaJCLCompHoopSteel.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using kvld::ReplaceAllText;

constexpr std::string_view kNetSpan = "[净跨长]";
constexpr std::string_view kCover = "[bhc]";

// The bars a notation counts (groups at "+", each expanded into single bars).
int BarCount(std::string_view Notation, bool FirstRowOnly)
{
    TCaCompSteelInfoList bars;
    if (Notation.empty() || !bars.Parse(Notation, true, '+', true))
        return 0;
    int count = 0;
    for (int i = 0; i < bars.Count(); ++i)
        if (!FirstRowOnly || bars.Items(i)->Row == 0)
            count += bars.Items(i)->Count;
    return count;
}

// The foundation beam's labels as a hoop reads them: its span's, the
// collective one, and those of the spans beside it.
struct TBeamLables {
    ICaGirderLableData* FData = nullptr;
    TCaGirderLable* FSpan = nullptr;
    TCaGirderLable* FCollective = nullptr;
    int FSpanNo = 0;

    explicit TBeamLables(const TCaBaseJCLCompSteel& Hoop) : FData(kvld::FindGirderLableData(Hoop.GetOwner()))
    {
        if (!FData)
            return;
        const std::string span = Hoop.GetStartSpan();
        if (!span.empty())
            FSpan = FData->FindLableBySpan(span);
        if (!kvld::TryStrToInt(span, FSpanNo))
            FSpanNo = 0;
        for (int i = 0; i < FData->GetLableCount() && !FCollective; ++i)
            if (TCaGirderLable* lable = FData->GetLable(i); lable && !lable->GetIsIn_SituLabel())
                FCollective = lable;
    }
    TCaGirderLable* Beside(int Offset) const
    {
        return FData && FSpanNo > 0 ? FData->FindLableBySpan(std::to_string(FSpanNo + Offset)) : nullptr;
    }
    // The span label's text, else the collective label's.
    template <class TGet> std::string SpanOrCollective(TGet Get) const
    {
        std::string text = FSpan ? Get(*FSpan) : std::string();
        if (text.empty() && FCollective)
            text = Get(*FCollective);
        return text;
    }
};

ICaSteel* BeamOf(const TCaBaseCompSteel& Bar) { return dynamic_cast<ICaSteel*>(Bar.GetComponent()); }

int StartSpanSupportKind(const TCaBaseJCLCompSteel& Hoop)
{
    ICaSteel* beam = BeamOf(Hoop);
    return beam ? beam->GetSpanSupportKind(Hoop.GetStartSpan()) : 0;
}

// A span with exactly one unsupported end.
bool IsOneEnded(const TCaBaseJCLCompSteel& Hoop)
{
    const int kind = StartSpanSupportKind(Hoop);
    return kind == 1 || kind == 2;
}

// A spacing or width written as a whole number.
std::string Whole(double Value) { return std::to_string(std::llround(Value)); }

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

// The texts both counts are built from.
struct TCountTerms {
    std::string FMode;
    std::string FStart;
    std::string FMin;
    std::string FMax;
    std::string FDens;
    bool FOneEnd = false;
    bool FSameSpacing = false;
};

} // namespace

// ---- Steps ------------------------------------------------------------------------------------

void TCaBaseJCLSteelCalc::CalcHoopSteel()
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(GetHoopFormula(hoop));
    CalcLengthAndWeight(hoop);
    const std::string kind = hoop->GetCompSteelType();
    // Additional hoops keep the count their notation gave them.
    if (kvld::SameText(kind, "拉筋"))
        hoop->SetSteelRadical(kvld::IntToStr(GetTieCount(hoop)));
    else if (kvld::SameText(kind, "箍筋"))
        hoop->SetSteelRadical(kvld::IntToStr(GetHoopCount(hoop)));
}

// ---- Hoop formula ------------------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetHoopFormula(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaJCLCompHoopSteel*>(Hoop);
    if (!hoop)
        return {};
    const THoopSteelType type = hoop->GetHoopSteelType();
    if (type != hstBSide && type != hstHSide)
        return {};
    const std::string limbs = hoop->GetOwnerLimbs();
    const std::string number = hoop->GetHoopSteelNo();
    static constexpr std::array<std::string_view, 4> kPlainNumbers{"单肢箍(1#)", "单肢箍(2#)", "单肢箍(3#)",
                                                                   "外侧箍筋(1#)"};
    const bool laidOut = limbs != "1" && limbs != "2"
                         && std::find(kPlainNumbers.begin(), kPlainNumbers.end(), number) == kPlainNumbers.end();
    const kvld::TVariant arguments[] = {
        kvld::TVariant(limbs), kvld::TVariant(laidOut ? kvld::IntToStr(hoop->GetHoopShapeNo()) : std::string()),
        kvld::TVariant(number), kvld::TVariant(laidOut ? kvld::IntToStr(GetMaxTopBarCount(hoop)) : std::string()),
        kvld::TVariant(std::string(type == hstBSide ? "B" : "H"))};
    kvld::TVariant answer;
    GetRuleMediator().Query({7, 0}, arguments, answer);
    std::string formula = answer.AsString();
    if (formula.empty())
        return formula;
    const TCurSteelScope current(*this, hoop);
    if (const std::string hook = GetHoopHookLength(*hoop); !hook.empty())
        formula += "+2*" + hook;
    const bool singleLimb = number.find("单肢箍") != std::string::npos;
    kvld::TVariant extra;
    GetRuleMediator().Query({7, static_cast<std::uint8_t>(singleLimb ? 2 : 1)}, {}, extra);
    if (const std::string text = extra.AsString(); !text.empty() && text != "0")
        formula += "+" + text;
    hoop->SetSteelPicNum(GetHoopPicNo());
    return formula;
}

std::string TCaBaseJCLSteelCalc::GetHoopHookLength(TCaJCLCompHoopSteel& Hoop)
{
    const std::string angle = GetHoopHookAngle();
    ICaSteel* beam = BeamOf(Hoop);
    const bool seismic = !beam || beam->IsSeismic();
    double diameter = 0;
    if (seismic && angle == "135°" && kvld::TryStrToFloat(Hoop.GetSteelDiameter(), diameter) && diameter * 10 < 75)
        return "(75+1.9*[gd])";
    const kvld::TVariant arguments[] = {kvld::TVariant(angle), kvld::TVariant(seismic)};
    kvld::TVariant answer;
    GetRuleMediator().Query({6, 0}, arguments, answer);
    return answer.AsString();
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
    std::string picture = "undefined";
    double angle = 0;
    if (!hoop || !kvld::TryStrToFloat(ReplaceAllText(GetHoopHookAngle(), "°", ""), angle))
        return picture;
    const bool singleLimb = hoop->GetHoopSteelNo().find("单肢箍") != std::string::npos;
    TCaHoopSteelMediator::GetHoopPicNum(singleLimb ? "拉筋" : "箍筋", std::trunc(angle), picture);
    return picture;
}

int TCaBaseJCLSteelCalc::GetMaxTopBarCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaBaseJCLCompSteel*>(Hoop);
    if (!hoop)
        return 0;
    const TBeamLables lables(*hoop);
    if (!lables.FData)
        return 0;
    const int top = BarCount(lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetTopSteel(); }), true);
    std::string left = lables.FSpan ? lables.FSpan->GetLeftBearingSteel() : std::string();
    if (left.empty())
        if (TCaGirderLable* before = lables.Beside(-1))
            left = before->GetRightBearingSteel();
    std::string right = lables.FSpan ? lables.FSpan->GetRightBearingSteel() : std::string();
    if (right.empty())
        if (TCaGirderLable* after = lables.Beside(1))
            right = after->GetLeftBearingSteel();
    return std::max({top, BarCount(left, true), BarCount(right, true)});
}

// ---- Counts -----------------------------------------------------------------------------------

std::string TCaBaseJCLSteelCalc::GetStartDistance(std::string_view CalcType)
{
    return GetCalcSettingByType("起始箍筋距支座边距离", CalcType);
}

bool TCaBaseJCLSteelCalc::DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd)
{
    if (Dens.empty() || Net.empty())
        return false;
    kvld::TVariant value;
    const std::string check = std::string(Net) + (OneEnd ? "-" : "-2*") + std::string(Dens);
    return Evaluate(check, "mm", value) == 0 && value.AsDouble() <= 0;
}

int TCaBaseJCLSteelCalc::EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula)
{
    const TCurSteelScope current(*this, Bar);
    kvld::TVariant value;
    if (Formula.empty() || Evaluate(Formula, "mm", value) != 0)
        return 1;
    return static_cast<int>(std::trunc(value.AsDouble()));
}

namespace {

TCountTerms CountTermsOf(TCaBaseJCLSteelCalc& Calc, const TCaJCLCompHoopSteel& Hoop)
{
    TCountTerms terms;
    ICaSteel* beam = BeamOf(Hoop);
    const bool main = !beam || kvld::JCLCalcType(beam->GetFoundationBeamKind()) == "JCZL";
    const std::string type = main ? "JCZL" : "JCCL";
    terms.FMode = Calc.GetCalcSettingByType(main ? "箍筋/拉筋根数计算方式" : "基础次梁箍筋/拉筋根数计算方式", type);
    if (terms.FMode.empty())
        terms.FMode = "向上取整";
    terms.FStart = Calc.GetStartDistance(type);
    if (terms.FStart.empty())
        terms.FStart = "50";
    terms.FMin = Whole(Hoop.GetSteelMin());
    terms.FMax = Whole(Hoop.GetSteelMax());
    terms.FSameSpacing = terms.FMin == terms.FMax;
    terms.FOneEnd = IsOneEnded(Hoop);
    const TBeamLables lables(Hoop);
    std::string dens =
        kvld::UpperCase(lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetHoopEncryptionLength(); }));
    dens = ReplaceAllText(dens, "L", "[单筋!净长]");
    terms.FDens = ReplaceAllText(dens, "H", terms.FOneEnd ? "[起点高]" : "[H]");
    return terms;
}

// The hoops in a support: from one side of an outer support, from both sides
// of a middle one. A first hoop nearer the face than a spacing adds its
// distance to the support's width; one farther off leaves the part of its
// distance beyond a spacing out.
std::string SupportHoops(const TSupport& Support, const TCountTerms& Terms, double Min)
{
    const std::string width = Whole(Support.FWidth);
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
        if (DensZonesFillSpan(dens, net, true) || terms.FSameSpacing)
            formula = w("(" + net + "-" + s + ")/" + spacing);
        else if (plainLeft || plainRight)
            formula = w("(" + net + "-" + s + ")/" + max);
        else
            formula = w("(" + dens + "-" + s + ")/" + min) + "+" + w("(" + net + "-" + dens + "-" + cover + ")/" + max);
    } else if (DensZonesFillSpan(dens, net, false) || terms.FSameSpacing) {
        formula = w("(" + net + "-2*" + s + ")/" + spacing);
    } else if (!plainLeft && !plainRight) {
        const std::string zone = w("(" + dens + "-" + s + ")/" + min);
        formula = zone + "+" + zone + "+" + w("(" + net + "-2*(" + dens + "))/" + max) + "-1";
    } else if (plainLeft && plainRight) {
        formula = w("(" + net + "-2*" + s + ")/" + max) + "+1";
    } else {
        // One densified end: its zone and the rest of the span from the
        // zone's end to the first hoop at the other end.
        formula = w("(" + dens + "-" + s + ")/" + min) + "+" + w("(" + net + "-" + dens + "-" + s + ")/" + max);
    }

    const double minValue = hoop->GetSteelMin();
    if (start.FComponent)
        formula += "+" + w(SupportHoops(start, terms, minValue));
    // A middle support at the end counts only when there is none at the start.
    if (end.FComponent && (end.FOuter || !start.FComponent))
        formula += "+" + w(SupportHoops(end, terms, minValue));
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

    const TBeamLables lables(*tie);
    std::string side = lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetSideSteel(); });
    side = ReplaceAllText(ReplaceAllText(side, "G", ""), "N", "");
    // An empty side-bar notation leaves a count that does not evaluate.
    const std::string bars = side.empty() ? std::string() : kvld::IntToStr(BarCount(side, false));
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
