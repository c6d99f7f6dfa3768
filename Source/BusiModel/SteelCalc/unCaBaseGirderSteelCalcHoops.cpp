// The hoop, tie, additional-hoop and hanging-bar steps of the beam calculator:
// hoop length formulas with hooks and extra lengths, picture numbers by the
// hook angle, and the counts of hoops and ties along a span with densified
// zones at its supports.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"
#include "BusiModel/SteelCalc/kvldZoneHoopCount.h"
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
#include <vector>

namespace {

using kvld::ReplaceAllText;

constexpr std::string_view kNetSpan = "[净跨长]";
constexpr std::string_view kCover = "[bhc]";

// The beam's labels as a hoop of it reads them.
kvld::TSpanLables LablesOf(const TCaBaseGirderCompSteel& Hoop)
{
    return kvld::TSpanLables(Hoop.GetGirderLableIntf(), Hoop.GetStartSpanID());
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

using TCountTerms = kvld::THoopCountTerms;

TCountTerms CountTermsOf(TCaBaseGirderSteelCalc& Calc, const TCaGirderCompHoopSteel& Hoop)
{
    return kvld::HoopCountTerms(Calc.GetCalcSetting("框架梁箍筋、拉筋根数计算方式"), Calc.GetStartDistance(),
                                Hoop.GetSteelMin(), Hoop.GetSteelMax(), LablesOf(Hoop),
                                kvld::IsOneEndedSpan(Hoop.GetStartSpanSupportKind()));
}

// The hoops over the zones of a span: each zone's spaces rounded by
// themselves, one more when the counting method adds one, so that a hoop
// where two zones meet counts once.
std::string ZoneCount(std::string_view Mode, const std::vector<std::string>& Spaces)
{
    return kvld::ZoneHoopCount(Mode, Spaces, kvld::RoundingAddsOne(Mode));
}

} // namespace

// ---- Steps ------------------------------------------------------------------------------------

void TCaBaseGirderSteelCalc::CalcHoopSteel() { kvld::CalcHoopStep<TCaGirderCompHoopSteel>(*this); }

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
    std::string formula = kvld::HoopSideFormula(*hoop, [this, hoop] { return GetMaxTopBarCount(hoop); });
    if (formula.empty())
        return formula;
    formula = kvld::WithHookAndExtra(formula, GetHoopHookLength(*hoop), GetHoopExtraLength(*hoop));
    hoop->SetSteelPicNum(GetHoopPicNo());
    return formula;
}

std::string TCaBaseGirderSteelCalc::GetHoopHookLength(TCaBaseCompSteel& Hoop)
{
    return kvld::HoopHookLength(GetHoopHookAngle(), ComponentIsSeismic(Hoop, true), Hoop.GetSteelDiameter());
}

std::string TCaBaseGirderSteelCalc::GetHoopExtraLength(TCaBaseCompSteel& Hoop)
{
    return kvld::HoopExtraLength(Hoop.GetHoopSteelNo());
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
    return hoop ? kvld::HoopPicNoOfAngle(GetHoopHookAngle(), hoop->GetHoopSteelNo(), false) : std::string("undefined");
}

int TCaBaseGirderSteelCalc::GetMaxTopBarCount(TCaBaseCompSteel* Hoop)
{
    auto* hoop = dynamic_cast<TCaBaseGirderCompSteel*>(Hoop);
    if (!hoop || hoop->GetStartSpanID().empty())
        return 0;
    return kvld::MaxTopBarCount(LablesOf(*hoop));
}

// ---- Counts -----------------------------------------------------------------------------------

std::string TCaBaseGirderSteelCalc::GetStartDistance() { return GetCalcSetting("起始箍筋距支座边的距离"); }

bool TCaBaseGirderSteelCalc::DensZonesFillSpan(std::string_view Dens, std::string_view Net, bool OneEnd)
{
    return kvld::DensZonesFillSpan(*this, Dens, Net, OneEnd);
}

int TCaBaseGirderSteelCalc::EvaluatedCount(TCaBaseCompSteel* Bar, const std::string& Formula, int Fallback)
{
    const TCurSteelScope current(*this, Bar);
    return kvld::TruncatedCount(*this, Formula, Fallback);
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
    const auto count = [&terms](const std::vector<std::string>& Spaces) { return ZoneCount(terms.FMode, Spaces); };

    std::string formula;
    if (DensZonesFillSpan(dens, net, oneEnd) || min == max) {
        const std::string& spacing = leftPlain || rightPlain ? max : min;
        formula = count({"(" + net + (oneEnd ? "-" : "-2*") + start + ")/" + spacing});
    } else if (oneEnd) {
        if (leftPlain || rightPlain)
            formula = count({"(" + net + "-" + start + ")/" + max});
        else
            formula = count({"(" + dens + "-" + start + ")/" + min,
                             "(" + net + "-" + dens + "-" + std::string(kCover) + ")/" + max});
    } else {
        const std::string zone = "(" + dens + "-" + start + ")/" + min;
        if (!leftPlain && !rightPlain)
            formula = count({zone, "(" + net + "-2*(" + dens + "))/" + max, zone});
        else if (leftPlain && rightPlain)
            formula = count({"(" + net + "-2*" + start + ")/" + max});
        else
            // One densified end: its zone and the rest of the span from the
            // zone's end to the first hoop at the other end.
            formula = count({zone, "(" + net + "-" + dens + "-" + start + ")/" + max});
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
    std::string rows = kvld::SideBarText(LablesOf(*tie));
    if (rows.empty())
        rows = "0";
    const std::string net(kNetSpan);
    const std::string cover(kCover);
    const auto count = [&terms](const std::vector<std::string>& Spaces) { return ZoneCount(terms.FMode, Spaces); };

    std::vector<std::string> spaces;
    if (min == max)
        spaces = {oneEnd ? "(" + net + "-" + start + "-" + cover + ")/" + min : "(" + net + "-2*" + start + ")/" + min};
    else if (oneEnd)
        spaces = DensZonesFillSpan(dens, net, true)
                     ? std::vector<std::string>{"(" + net + "-" + start + ")/" + min}
                     : std::vector<std::string>{"(" + dens + "-" + start + ")/" + min,
                                                "(" + net + "-" + dens + "-" + cover + ")/" + max};
    else if (DensZonesFillSpan(dens, net, false))
        spaces = {"(" + net + "-2*" + start + ")/" + min};
    else
        spaces = {"(" + dens + "-" + start + ")/" + min, "(" + net + "-2*" + dens + ")/" + max,
                  "(" + dens + "-" + start + ")/" + min};
    const std::string formula = "_Ceil(" + rows + "/2)*(" + count(spaces) + ")";
    return EvaluatedCount(tie, formula, 0);
}
