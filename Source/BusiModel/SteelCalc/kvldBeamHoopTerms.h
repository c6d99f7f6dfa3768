#pragma once
// What the hoop steps of the beam and foundation-beam calculators share: the
// hoop step itself, the steel formula and picture rules' answers for a bar,
// the labels of the span a hoop lies in, the bar counts of notations, the
// densified length and the terms of the counts along a span, the hook and
// extra lengths, the hoop formula rule and the hoop picture by hook angle.
#include "BusiModel/Steel/unCaSteelParamConst.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <string>
#include <string_view>

class ICaGirderLableData;
class TCaBaseCompSteel;
class TCaBaseSteelCalc;
class TCaGirderLable;

namespace kvld {

// The count of a calculated hoop bar by its kind word (any case): ties and
// hoops get the count their calculator works out; additional hoops keep the
// one they were given.
template <class THoop, class TCalc> void SetHoopCountByKind(THoop& Hoop, TCalc& Calc)
{
    const std::string kind = Hoop.GetCompSteelType();
    if (SameText(kind, "拉筋"))
        Hoop.SetSteelRadical(IntToStr(Calc.GetTieCount(&Hoop)));
    else if (SameText(kind, "箍筋"))
        Hoop.SetSteelRadical(IntToStr(Calc.GetHoopCount(&Hoop)));
}

// The hoop step of a calculator whose hoops are of class THoop: the current
// bar's hoop formula, its length and weight, and its count by its kind.
template <class THoop, class TCalc> void CalcHoopStep(TCalc& Calc)
{
    auto* hoop = dynamic_cast<THoop*>(Calc.GetCurSteel());
    if (!hoop)
        return;
    hoop->SetSteelFormula(Calc.GetHoopFormula(hoop));
    Calc.CalcLengthAndWeight(hoop);
    SetHoopCountByKind(*hoop, Calc);
}

// A hoop spacing (or a support width) as the counts write it: a whole number.
std::string SpacingText(double Value);

// A span with exactly one unsupported end, by its support kind.
inline bool IsOneEndedSpan(int SupportKind) { return SupportKind == 1 || SupportKind == 2; }

// The steel formula rules' text of a bar for a part word ("左部长", "中部长",
// "右部长") and the picture-number rules' answer.
std::string SteelRuleFormula(TCaBaseCompSteel* Bar, std::string_view PartWord);
std::string SteelRulePicNo(TCaBaseCompSteel* Bar);

// The bars a notation counts (groups at "+", each expanded into single bars),
// of the first row only or of all rows; 0 for an empty or bad notation.
int NotationBarCount(std::string_view Notation, bool FirstRowOnly);

// A beam's labels as a hoop reads them: its span's, the collective one, and
// those of the spans beside it.
struct TSpanLables {
    ICaGirderLableData* FData = nullptr;
    TCaGirderLable* FSpan = nullptr;
    TCaGirderLable* FCollective = nullptr;
    int FSpanNo = 0;

    TSpanLables(ICaGirderLableData* Data, std::string_view Span);
    TCaGirderLable* Beside(int Offset) const;
    // The span label's text, else the collective label's.
    template <class TGet> std::string SpanOrCollective(TGet Get) const
    {
        std::string text = FSpan ? Get(*FSpan) : std::string();
        if (text.empty() && FCollective)
            text = Get(*FCollective);
        return text;
    }
};

// The most first-row bars of the span's top bars and the support bars at its
// ends (those of the spans beside it when the span's own are empty).
int MaxTopBarCount(const TSpanLables& Lables);
// The densified-zone length of the span: upper-cased, "L" as the net length
// and "H" as the height fitting the span; empty without labels.
std::string DensifiedLength(const TSpanLables& Lables, bool OneEnd);
// The bar count of the span's side bars ("G" and "N" dropped); empty text
// when there are none.
std::string SideBarText(const TSpanLables& Lables);

// The texts the hoop and tie counts along a span are built from: the
// counting method, the first hoop's distance from the support, the spacings,
// the densified length and the span's kind.
struct THoopCountTerms {
    std::string FMode;
    std::string FStart;
    std::string FMin;
    std::string FMax;
    std::string FDens;
    bool FOneEnd = false;
    bool FSameSpacing = false;
};
// The terms of a span from the settings' texts: "向上取整" for an empty
// method, "50" for an empty distance.
THoopCountTerms HoopCountTerms(std::string Mode, std::string Start, double Min, double Max,
                               const TSpanLables& Lables, bool OneEnd);
// Whether the densified zones (one for a one-ended span) cover the net span;
// false when either text is empty or the check does not evaluate (with
// Calc's current bar as scope).
bool DensZonesFillSpan(TCaBaseSteelCalc& Calc, std::string_view Dens, std::string_view Net, bool OneEnd);
// A count formula evaluated in mm with Calc's current bar as scope,
// truncated; Fallback when it is empty or does not evaluate.
int TruncatedCount(TCaBaseSteelCalc& Calc, const std::string& Formula, int Fallback);

// The rule formula of a hoop's B or H side (empty for the other hoop types);
// TopBars gives the top-bar count, asked only for hoops laid out by shape.
template <class THoop, class TTopBars> std::string HoopSideFormula(THoop& Hoop, TTopBars TopBars);

// The hoop rule's formula of a B or H side (Side "B" or "H"); the shape and
// top-bar count take part only for hoops laid out by shape.
std::string HoopRuleFormula(std::string_view Limbs, int ShapeNo, std::string_view HoopNo, int TopBarCount,
                            std::string_view Side);
// Whether a hoop of the limbs and hoop number is laid out by its shape.
bool HoopLaidOutByShape(std::string_view Limbs, std::string_view HoopNo);
// The hook part of a hoop (kvld::HoopHookText).
std::string HoopHookLength(std::string_view Angle, bool Seismic, std::string_view Diameter);
// The extra length of the hoop's limb kind.
std::string HoopExtraLength(std::string_view HoopNo);
// The formula with its hook ("+2*" hook) and extra part ("+" extra, but for
// "0") appended; an empty formula stays empty.
std::string WithHookAndExtra(std::string Formula, std::string_view Hook, std::string_view Extra);
// The picture of a hoop by its hook angle text ("135°"); "undefined" when the
// angle is no number or has no picture. WholeDegrees drops the fraction of
// the angle first.
std::string HoopPicNoOfAngle(std::string_view Angle, std::string_view HoopNo, bool WholeDegrees);

template <class THoop, class TTopBars> std::string HoopSideFormula(THoop& Hoop, TTopBars TopBars)
{
    const THoopSteelType type = Hoop.GetHoopSteelType();
    if (type != hstBSide && type != hstHSide)
        return {};
    const std::string number = Hoop.GetHoopSteelNo();
    const bool laidOut = HoopLaidOutByShape(Hoop.GetOwnerLimbs(), number);
    return HoopRuleFormula(Hoop.GetOwnerLimbs(), Hoop.GetHoopShapeNo(), number, laidOut ? TopBars() : 0,
                           type == hstBSide ? "B" : "H");
}

} // namespace kvld
