// The hoop, tie, additional-hoop and hanging-bar steps of the beam calculator:
// hoop length formulas with hooks and extra lengths, picture numbers by the
// hook angle, and the counts of hoops and ties along a span with densified
// zones at its supports.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/unCaGirderCompHangSteel.h"
#include "BusiModel/SteelCalc/unCaGirderCompHoopSteel.h"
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

std::string Text(std::string_view View) { return std::string(View); }

// The bars a notation counts (groups at "+", a row split read as given).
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

// The beam's labels as a hoop reads them: its span's, the collective one, and
// those of the spans beside it.
struct THoopLables {
    ICaGirderLableData* FData = nullptr;
    TCaGirderLable* FSpan = nullptr;
    TCaGirderLable* FCollective = nullptr;
    int FSpanNo = 0;

    explicit THoopLables(const TCaBaseGirderCompSteel& Hoop) : FData(Hoop.GetGirderLableIntf())
    {
        if (!FData)
            return;
        const std::string span = Hoop.GetStartSpanID();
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

// The densified-zone length of the hoop's span: upper-cased, "L" as the net
// length and "H" as the height fitting the span; empty without labels.
std::string DensLength(const TCaBaseGirderCompSteel& Hoop, bool OneEnd)
{
    const THoopLables lables(Hoop);
    std::string dens =
        kvld::UpperCase(lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetHoopEncryptionLength(); }));
    dens = ReplaceAllText(dens, "L", "[单筋!净长]");
    return ReplaceAllText(dens, "H", OneEnd ? "[起点高]" : "[H]");
}

// A span with exactly one unsupported end.
bool IsOneEnded(const TCaBaseGirderCompSteel& Hoop)
{
    const int kind = Hoop.GetStartSpanSupportKind();
    return kind == 1 || kind == 2;
}

bool SupportIsBeam(TObject* Support)
{
    const auto* component = dynamic_cast<const TCaBaseComponent*>(Support);
    return component && component->GetCompCategory() == "梁";
}

bool ComponentIsSeismic(const TCaBaseCompSteel& Bar, bool Otherwise)
{
    auto* steel = dynamic_cast<ICaSteel*>(Bar.GetComponent());
    return steel ? steel->IsSeismic() : Otherwise;
}

// A spacing written as a whole number.
std::string Spacing(double Value) { return std::to_string(std::llround(Value)); }

// The texts both counts are built from: the counting method ("向上取整"
// without a setting), the first hoop's distance from the support ("50"
// without one), the spacings, the densified length and the span's kind.
struct TCountTerms {
    std::string FMode;
    std::string FStart;
    std::string FMin;
    std::string FMax;
    std::string FDens;
    bool FOneEnd = false;
};

TCountTerms CountTermsOf(TCaBaseGirderSteelCalc& Calc, const TCaGirderCompHoopSteel& Hoop)
{
    TCountTerms terms;
    terms.FMode = Calc.GetCalcSetting("框架梁箍筋、拉筋根数计算方式");
    if (terms.FMode.empty())
        terms.FMode = "向上取整";
    terms.FStart = Calc.GetStartDistance();
    if (terms.FStart.empty())
        terms.FStart = "50";
    terms.FMin = Spacing(Hoop.GetSteelMin());
    terms.FMax = Spacing(Hoop.GetSteelMax());
    terms.FOneEnd = IsOneEnded(Hoop);
    terms.FDens = DensLength(Hoop, terms.FOneEnd);
    return terms;
}

} // namespace

// ---- Steps ------------------------------------------------------------------------------------

void TCaBaseGirderSteelCalc::CalcHoopSteel()
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(GetHoopFormula(hoop));
    CalcLengthAndWeight(hoop);
    const std::string kind = hoop->GetCompSteelType();
    // Additional hoops keep the count they were given.
    if (kvld::SameText(kind, "拉筋"))
        hoop->SetSteelRadical(kvld::IntToStr(GetTieCount(hoop)));
    else if (kvld::SameText(kind, "箍筋"))
        hoop->SetSteelRadical(kvld::IntToStr(GetHoopCount(hoop)));
}

void TCaBaseGirderSteelCalc::CalcHangSteel()
{
    if (auto* hanging = dynamic_cast<TCaGirderCompHangSteel*>(GetCurSteel()))
        CalcLengthAndWeight(hanging);
}

// ---- Hoop formula ------------------------------------------------------------------------------

std::string TCaBaseGirderSteelCalc::GetHoopFormula(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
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
    if (const std::string hook = GetHoopHookLength(*hoop); !hook.empty())
        formula += "+2*" + hook;
    if (const std::string extra = GetHoopExtraLength(*hoop); !extra.empty() && extra != "0")
        formula += "+" + extra;
    hoop->SetSteelPicNum(GetHoopPicNo());
    return formula;
}

std::string TCaBaseGirderSteelCalc::GetHoopHookLength(TCaBaseCompSteel& Hoop)
{
    const std::string angle = GetHoopHookAngle();
    const bool seismic = ComponentIsSeismic(Hoop, true);
    double diameter = 0;
    if (seismic && angle == "135°" && kvld::TryStrToFloat(Hoop.GetSteelDiameter(), diameter) && diameter * 10 < 75)
        return "(75+1.9*[gd])";
    const kvld::TVariant arguments[] = {kvld::TVariant(angle), kvld::TVariant(seismic)};
    kvld::TVariant answer;
    GetRuleMediator().Query({6, 0}, arguments, answer);
    return answer.AsString();
}

std::string TCaBaseGirderSteelCalc::GetHoopExtraLength(TCaBaseCompSteel& Hoop)
{
    const bool singleLimb = Hoop.GetHoopSteelNo().find("单肢箍") != std::string::npos;
    kvld::TVariant answer;
    GetRuleMediator().Query({7, static_cast<std::uint8_t>(singleLimb ? 2 : 1)}, {}, answer);
    return answer.AsString();
}

std::string TCaBaseGirderSteelCalc::GetHoopHookAngle()
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    TCaBaseComponent* component = hoop ? hoop->GetComponent() : nullptr;
    if (!component)
        return {};
    const std::string subClass = component->GetCompSubClass();
    if (subClass == "框架梁" || subClass == "屋面框架梁")
        return GetCalcSettingByType("箍筋弯勾角度", "KJL");
    if (subClass == "非框架梁")
        return GetCalcSettingByType("箍筋弯勾角度", "FKJL");
    if (subClass == "圈梁")
        return GetCalcSetting("圈梁箍筋弯勾角度");
    if (subClass == "过梁")
        return GetCalcSetting("过梁箍筋/拉筋弯勾角度");
    if (subClass == "压顶")
        return "135°";
    return {};
}

std::string TCaBaseGirderSteelCalc::GetHoopPicNo()
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(GetCurSteel());
    std::string picture = "undefined";
    double angle = 0;
    if (!hoop || !kvld::TryStrToFloat(ReplaceAllText(GetHoopHookAngle(), "°", ""), angle))
        return picture;
    const bool singleLimb = hoop->GetHoopSteelNo().find("单肢箍") != std::string::npos;
    TCaHoopSteelMediator::GetHoopPicNum(singleLimb ? "拉筋" : "箍筋", angle, picture);
    return picture;
}

int TCaBaseGirderSteelCalc::GetMaxTopBarCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaBaseGirderCompSteel*>(Hoop);
    if (!hoop || hoop->GetStartSpanID().empty())
        return 0;
    const THoopLables lables(*hoop);
    if (!lables.FData)
        return 0;
    const int top =
        BarCount(lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetTopSteel(); }), true);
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

std::string TCaBaseGirderSteelCalc::GetStartDistance() { return GetCalcSetting("起始箍筋距支座边的距离"); }

bool TCaBaseGirderSteelCalc::DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd)
{
    if (Dens.empty() || Net.empty())
        return false;
    kvld::TVariant value;
    const std::string check = Text(Net) + (OneEnd ? "-" : "-2*") + Text(Dens);
    return Evaluate(check, "mm", value) == 0 && value.AsDouble() <= 0;
}

int TCaBaseGirderSteelCalc::EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula, int Fallback)
{
    const TCurSteelScope current(*this, Bar);
    kvld::TVariant value;
    if (Formula.empty() || Evaluate(Formula, "mm", value) != 0)
        return Fallback;
    return static_cast<int>(std::trunc(value.AsDouble()));
}

int TCaBaseGirderSteelCalc::GetHoopCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaGirderCompHoopSteel*>(Hoop);
    if (!hoop)
        return 1;
    const TCurSteelScope current(*this, hoop);
    const TCountTerms terms = CountTermsOf(*this, *hoop);
    const std::string& start = terms.FStart;
    const std::string& min = terms.FMin;
    const std::string& max = terms.FMax;
    const std::string& dens = terms.FDens;
    const bool oneEnd = terms.FOneEnd;
    const bool densifyAtBeams = GetCalcSetting("抗震KL、WKL端支座为梁时,则在该支座一侧箍筋加密") == "是";
    const bool seismic = ComponentIsSeismic(*hoop, false);
    // An end at a beam of a seismic component is not densified unless the
    // setting asks for it.
    const bool leftPlain = seismic && !densifyAtBeams && SupportIsBeam(hoop->GetLeftSupportComponent());
    const bool rightPlain = seismic && !densifyAtBeams && SupportIsBeam(hoop->GetRightSupportComponent());
    const std::string net(kNetSpan);
    const auto w = [&terms](const std::string& Expr) { return WrapRounding(terms.FMode, Expr); };

    std::string formula;
    if (DensZonesFillSpan(dens, net, oneEnd) || min == max) {
        const std::string& spacing = leftPlain || rightPlain ? max : min;
        formula = w("(" + net + (oneEnd ? "-" : "-2*") + start + ")/" + spacing);
    } else if (oneEnd) {
        if (leftPlain || rightPlain)
            formula = w("(" + net + "-" + start + ")/" + max);
        else
            formula = w("(" + dens + "-" + start + ")/" + min) + "+"
                      + w("(" + net + "-" + dens + "-" + std::string(kCover) + ")/" + max);
    } else {
        const std::string zone = w("(" + dens + "-" + start + ")/" + min);
        if (!leftPlain && !rightPlain)
            formula = zone + "+" + zone + "+" + w("(" + net + "-2*(" + dens + "))/" + max) + "-1";
        else if (leftPlain && rightPlain)
            formula = w("(" + net + "-2*" + start + ")/" + max);
        else
            // One densified end: its zone and the rest of the span from the
            // zone's end to the first hoop at the other end.
            formula = zone + "+" + w("(" + net + "-" + dens + "-" + start + ")/" + max);
    }
    return EvaluatedCount(hoop, formula, 1);
}

int TCaBaseGirderSteelCalc::GetTieCount(TCaBaseCompSteel* Tie)
{
    auto* tie = dynamic_cast<TCaGirderCompHoopSteel*>(Tie);
    if (!tie)
        return 0;
    const TCurSteelScope current(*this, tie);
    const TCountTerms terms = CountTermsOf(*this, *tie);
    const std::string& start = terms.FStart;
    const std::string& min = terms.FMin;
    const std::string& max = terms.FMax;
    const std::string& dens = terms.FDens;
    const bool oneEnd = terms.FOneEnd;
    const THoopLables lables(*tie);
    std::string side = lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetSideSteel(); });
    side = ReplaceAllText(ReplaceAllText(side, "G", ""), "N", "");
    const std::string rows = kvld::IntToStr(BarCount(side, false));
    const std::string net(kNetSpan);
    const std::string cover(kCover);
    const auto w = [&terms](const std::string& Expr) { return WrapRounding(terms.FMode, Expr); };

    std::string formula = "_Ceil(" + rows + "/2)";
    if (min == max) {
        formula += "*(" + (oneEnd ? w("(" + net + "-" + start + "-" + cover + ")/" + min)
                                  : w("(" + net + "-2*" + start + ")/" + min))
                   + ")";
    } else if (oneEnd) {
        formula += DensZonesFillSpan(dens, net, true)
                       ? "*(" + w("(" + net + "-" + start + ")/" + min) + ")"
                       : "*(" + w("(" + dens + "-" + start + ")/" + min) + "+"
                             + w("(" + net + "-" + dens + "-" + cover + ")/" + max) + ")";
    } else {
        formula += DensZonesFillSpan(dens, net, false)
                       ? "*(" + w("(" + net + "-2*" + start + ")/" + min) + ")"
                       : "*(2*(" + w("(" + dens + "-" + start + ")/" + min) + ")+"
                             + w("(" + net + "-2*" + dens + ")/" + max) + "-1)";
    }
    return EvaluatedCount(tie, formula, 0);
}
