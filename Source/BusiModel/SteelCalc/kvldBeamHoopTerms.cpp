#include "BusiModel/SteelCalc/kvldBeamHoopTerms.h"

#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Steel/kvldFormulaText.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldHoopHook.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSteelInfo.h"
#include "BusiModel/Steel/unCaGirderLableDataIntf.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "BusiModel/SteelShapes/unCaHoopSteelMediator.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kvld {

std::string SpacingText(double Value) { return std::to_string(std::llround(Value)); }

THoopCountTerms HoopCountTerms(std::string Mode, std::string Start, double Min, double Max,
                               const TSpanLables& Lables, bool OneEnd)
{
    THoopCountTerms terms;
    terms.FMode = Mode.empty() ? std::string("向上取整") : std::move(Mode);
    terms.FStart = Start.empty() ? std::string("50") : std::move(Start);
    terms.FMin = SpacingText(Min);
    terms.FMax = SpacingText(Max);
    terms.FSameSpacing = terms.FMin == terms.FMax;
    terms.FOneEnd = OneEnd;
    terms.FDens = DensifiedLength(Lables, OneEnd);
    return terms;
}

bool DensZonesFillSpan(TCaBaseSteelCalc& Calc, std::string_view Dens, std::string_view Net, bool OneEnd)
{
    if (Dens.empty() || Net.empty())
        return false;
    TVariant value;
    const std::string check = std::string(Net) + (OneEnd ? "-" : "-2*") + std::string(Dens);
    return Calc.Evaluate(check, "mm", value) == 0 && value.AsDouble() <= 0;
}

int TruncatedCount(TCaBaseSteelCalc& Calc, const std::string& Formula, int Fallback)
{
    TVariant value;
    if (Formula.empty() || Calc.Evaluate(Formula, "mm", value) != 0)
        return Fallback;
    return static_cast<int>(std::trunc(value.AsDouble()));
}

std::string SteelRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord)
{
    const TVariant arguments[] = {TVariant(static_cast<TObject*>(Bar)), TVariant(std::string(PartWord)),
                                  TVariant(std::string())};
    TVariant answer;
    GetRuleMediator().Query({9, 0}, arguments, answer);
    return answer.AsString();
}

std::string SteelRulePicNo(TCaBaseCompSteel* Bar)
{
    const TVariant arguments[] = {TVariant(static_cast<TObject*>(Bar))};
    TVariant answer;
    GetRuleMediator().Query({10, 0}, arguments, answer);
    return answer.AsString();
}

int NotationBarCount(std::string_view Notation, bool FirstRowOnly)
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

TSpanLables::TSpanLables(ICaGirderLableData* Data, std::string_view Span) : FData(Data)
{
    if (!FData)
        return;
    if (!Span.empty())
        FSpan = FData->FindLableBySpan(Span);
    if (!TryStrToInt(Span, FSpanNo))
        FSpanNo = 0;
    for (int i = 0; i < FData->GetLableCount() && !FCollective; ++i)
        if (TCaGirderLable* lable = FData->GetLable(i); lable && !lable->GetIsIn_SituLabel())
            FCollective = lable;
}

TCaGirderLable* TSpanLables::Beside(int Offset) const
{
    return FData && FSpanNo > 0 ? FData->FindLableBySpan(std::to_string(FSpanNo + Offset)) : nullptr;
}

int MaxTopBarCount(const TSpanLables& Lables)
{
    if (!Lables.FData)
        return 0;
    const int top =
        NotationBarCount(Lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetTopSteel(); }), true);
    std::string left = Lables.FSpan ? Lables.FSpan->GetLeftBearingSteel() : std::string();
    if (left.empty())
        if (TCaGirderLable* before = Lables.Beside(-1))
            left = before->GetRightBearingSteel();
    std::string right = Lables.FSpan ? Lables.FSpan->GetRightBearingSteel() : std::string();
    if (right.empty())
        if (TCaGirderLable* after = Lables.Beside(1))
            right = after->GetLeftBearingSteel();
    return std::max({top, NotationBarCount(left, true), NotationBarCount(right, true)});
}

std::string DensifiedLength(const TSpanLables& Lables, bool OneEnd)
{
    std::string dens =
        UpperCase(Lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetHoopEncryptionLength(); }));
    // The settings write the larger of two lengths as "max(...)", which the
    // evaluator knows as "_MAX(...)"; left as written no hoop count evaluates.
    dens = WithEvaluatorCalls(dens);
    dens = ReplaceAllText(dens, "L", "[单筋!净长]");
    return ReplaceAllText(dens, "H", OneEnd ? "[起点高]" : "[H]");
}

std::string SideBarText(const TSpanLables& Lables)
{
    std::string side = Lables.SpanOrCollective([](TCaGirderLable& L) { return L.GetSideSteel(); });
    side = ReplaceAllText(ReplaceAllText(side, "G", ""), "N", "");
    return side.empty() ? std::string() : IntToStr(NotationBarCount(side, false));
}

bool HoopLaidOutByShape(std::string_view Limbs, std::string_view HoopNo)
{
    static constexpr std::array<std::string_view, 4> kPlainNumbers{"单肢箍(1#)", "单肢箍(2#)", "单肢箍(3#)",
                                                                   "外侧箍筋(1#)"};
    return Limbs != "1" && Limbs != "2"
           && std::find(kPlainNumbers.begin(), kPlainNumbers.end(), HoopNo) == kPlainNumbers.end();
}

std::string HoopRuleFormula(std::string_view Limbs, int ShapeNo, std::string_view HoopNo, int TopBarCount,
                            std::string_view Side)
{
    const bool laidOut = HoopLaidOutByShape(Limbs, HoopNo);
    const TVariant arguments[] = {TVariant(std::string(Limbs)),
                                  TVariant(laidOut ? IntToStr(ShapeNo) : std::string()),
                                  TVariant(std::string(HoopNo)),
                                  TVariant(laidOut ? IntToStr(TopBarCount) : std::string()),
                                  TVariant(std::string(Side))};
    TVariant answer;
    GetRuleMediator().Query({7, 0}, arguments, answer);
    return answer.AsString();
}

std::string HoopHookLength(std::string_view Angle, bool Seismic, std::string_view Diameter)
{
    return HoopHookText(TVariant(std::string(Angle)), Seismic, Diameter);
}

std::string HoopExtraLength(std::string_view HoopNo)
{
    const bool singleLimb = HoopNo.find("单肢箍") != std::string_view::npos;
    TVariant answer;
    GetRuleMediator().Query({7, static_cast<std::uint8_t>(singleLimb ? 2 : 1)}, {}, answer);
    return answer.AsString();
}

std::string WithHookAndExtra(std::string Formula, std::string_view Hook, std::string_view Extra)
{
    if (Formula.empty())
        return Formula;
    if (!Hook.empty())
        Formula += "+2*" + std::string(Hook);
    if (!Extra.empty() && Extra != "0")
        Formula += "+" + std::string(Extra);
    return Formula;
}

std::string HoopPicNoOfAngle(std::string_view Angle, std::string_view HoopNo, bool WholeDegrees)
{
    std::string picture = "undefined";
    double angle = 0;
    if (!TryStrToFloat(ReplaceAllText(Angle, "°", ""), angle))
        return picture;
    const bool singleLimb = HoopNo.find("单肢箍") != std::string_view::npos;
    TCaHoopSteelMediator::GetHoopPicNum(singleLimb ? "拉筋" : "箍筋", WholeDegrees ? std::trunc(angle) : angle, picture);
    return picture;
}

} // namespace kvld
