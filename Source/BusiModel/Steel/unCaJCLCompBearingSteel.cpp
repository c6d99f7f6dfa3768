// How far the support bars of a foundation beam reach into its spans: a
// non-extended end by the beam kind's reach rule, an end next to an extension
// span by the extended-end formula, and a bar that runs through its span
// anchors 15 d beyond the support's inner face.
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Steel/kvldBeamBars.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelState.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

namespace {

// A length as the formula descriptions show it.
std::string Shown(double Length) { return kvld::FloatToStr(RoundToDigit(Length, -2)); }

std::string Num(double Value) { return kvld::FloatToStr(Value); }

// Rounded to Digits decimals, then up to a whole number.
double CeilOfRounded(double Value, int Digits) { return std::ceil(RoundToDigit(Value, static_cast<std::int8_t>(-Digits))); }

// The left description, "+" and the right one, either left out when empty.
std::string JoinDescribe(const std::string& Left, const std::string& Right)
{
    // With one side empty the plain sum is the other side alone, so no stray "+" appears; two
    // empty sides give an empty text.
    if (Left.empty() || Right.empty())
        return Left + Right;
    return Left + "+" + Right;
}

} // namespace

// Takes the reach from the setting, which holds either a plain number, returned as it stands, or a
// formula in LN (L0, the bar's own span) and LN' (L1, the neighbouring span). Gives 0 without a
// beam, without loaded settings or when the formula does not evaluate.
double TCaJCLCompBearingSteel::ExtendedEndLength(double L0, double L1)
{
    ICaSteel* intf = Intf();
    if (!intf || !kvld::SteelState().FCalcSettings)
        return 0;
    const char* code = kvld::JCLCalcTypeOf(intf) == "JCCL" ? "外伸端下部非通长筋伸入跨内的长度"
                                                           : "基础主梁外伸端下部非通长筋伸入跨内的长度";
    const std::string value = kvld::JCLCalcSetting(intf, code);
    double length = 0;
    if (kvld::TryStrToFloat(value, length))
        return length;
    // Upper case first, so that the replacements below match however the setting spells its names.
    std::string formula = kvld::UpperCase(value);
    // LN' has to go before LN: the other way round, the LN inside LN' would be replaced too and
    // leave a loose quote behind the number. With L0 = 6000 and L1 = 2000, "max(Ln/3,Ln')" ends as
    // "_MAX(6000/3,2000)".
    formula = kvld::ReplaceAllText(formula, "LN'", Num(L1));
    formula = kvld::ReplaceAllText(formula, "LN", Num(L0));
    formula = kvld::ReplaceAllText(formula, "MAX", "_MAX");
    formula = kvld::ReplaceAllText(formula, "MIN", "_MIN");
    kvld::TVariant result;
    if (Evaluate(formula, result) != 0)
        return 0;
    return result.AsDouble();
}

// The bar crosses the support less the cover and goes on for 15 d: with d = 25, a support of 500
// and a cover of 40 this is 375 + 460 = 835. Without a beam the cover counts as 0.
double TCaJCLCompBearingSteel::Anchorage(double Width) const
{
    ICaSteel* intf = Intf();
    const double cover = intf ? intf->GetCoverThickness() : 0;
    double d = 0;
    kvld::TryStrToFloat(GetSteelDiameter(), d);
    return 15 * d + (Width - cover);
}

// Replaces the placeholder picture "DWCLC" at one end by the straight one of the steel grade. A
// picture that is already something else stays, so repeated calls change nothing more.
void TCaJCLCompBearingSteel::SetStraightEndPicture(bool AtStart)
{
    const char* straight = GetSteelLevel() == "A" ? "0100" : "0000";
    if (AtStart && GetLeftPicNo() == "DWCLC")
        SetLeftPicNo(straight);
    if (!AtStart && GetRightPicNo() == "DWCLC")
        SetRightPicNo(straight);
}

// The length the bar takes up in its outermost span at one end, with its description. The cases
// are tried in order: an extension span, in the own or the inner span, then the reach rule if the
// reach fits into the own span, and last the whole span plus the anchorage. It also settles that
// end's picture.
double TCaJCLCompBearingSteel::EndPart(bool AtStart, std::string& Describe)
{
    const int s = StartSpanNo();
    const int e = EndSpanNo();
    const int own = AtStart ? s : e;
    const int inner = AtStart ? s + 1 : e - 1;
    const double net = NetLength(own);
    const bool ownIsExtension = SpanSupportKind(own) != 0;
    int tested = own;
    double l1 = 0;
    // An own span that is no extension is judged by its inner neighbour, whose net length becomes
    // L1 of the formula. A bar within one span has no inner span of its own, so the own span stays
    // the tested one.
    if (!ownIsExtension && e > s) {
        tested = inner;
        l1 = NetLength(inner);
    }
    // Must be read before SetStraightEndPicture, which overwrites the placeholder; read later it
    // would be false in every case and the bent picture below would never be set.
    const bool wasPlaceholder = (AtStart ? GetLeftPicNo() : GetRightPicNo()) == "DWCLC";
    SetStraightEndPicture(AtStart);
    if (SpanSupportKind(tested) != 0) {
        // An extension span is filled over its full net length; a span beside one takes the
        // extended-end formula.
        const double part = ownIsExtension ? net : ExtendedEndLength(net, l1);
        Describe = Shown(part) + "(跨净长)";
        return part;
    }
    // The longer of the two spans sets the reach, but it has to fit into the own one. With a
    // divisor of 3, a net length of 3000 and an inner span of 6000, the part is 6000 / 3 = 2000.
    const double most = std::max(net, NetLength(inner));
    const kvld::TJCLExtensionRule rule = kvld::JCLExtensionRule(Intf());
    if (rule.Of(most) <= net) {
        if (rule.FHasDivisor) {
            Describe = Shown(most) + "/" + Num(rule.FDivisor) + "(跨净长/" + Num(rule.FDivisor) + ")";
            return most / rule.FDivisor;
        }
        Describe = Shown(rule.FFixed) + "(跨净长)";
        return rule.FFixed;
    }
    ICaSteel* intf = Intf();
    // The own span is too short for the reach, so the bar runs through it and is anchored in the
    // support.
    const double anchorage = Anchorage(intf ? intf->GetSpanStartSupportWidth(own) : 0);
    Describe = Shown(anchorage) + "(伸入支座长)+" + Shown(net) + "(" + std::to_string(s) + "跨净长)";
    // The bent picture replaces the straight one just set, but not a picture chosen before, and
    // just where the bar ends at the beam's first or last support.
    if (wasPlaceholder && (AtStart ? IsStartAtEndSupport() : IsEndAtEndSupport())) {
        const char* bent = GetSteelLevel() == "A" ? "1100" : "1000";
        AtStart ? SetLeftPicNo(bent) : SetRightPicNo(bent);
    }
    return anchorage + net;
}

// The reach of a support bar into Span when GetReachLength finds neither spans between the bar's
// ends nor two adjacent end spans. TowardPrevious picks the neighbour across the support, whose
// net length takes part in the rule.
double TCaJCLCompBearingSteel::ReachInto(int Span, bool TowardPrevious, std::string& Describe)
{
    const double n = NetLength(Span);
    const int neighbour = TowardPrevious ? Span - 1 : Span + 1;
    const double other = NetLength(neighbour);
    const bool ownIsExtension = SpanSupportKind(Span) != 0;
    // An extension span speaks for itself; otherwise the neighbour decides whether the
    // extended-end formula applies.
    const int tested = ownIsExtension ? Span : neighbour;
    ICaSteel* intf = Intf();
    const double through = Anchorage(intf ? intf->GetSpanStartSupportWidth(Span) : 0);
    double reach = 0;
    if (SpanSupportKind(tested) != 0) {
        reach = ownIsExtension ? n : ExtendedEndLength(n, other);
        if (reach > n)
            reach = through;
        Describe = Shown(reach);
        return reach;
    }
    const double most = std::max(n, other);
    const kvld::TJCLExtensionRule rule = kvld::JCLExtensionRule(intf);
    if (rule.FHasDivisor) {
        // The longer span is divided, then compared with the own one: with n = 2400, a neighbour
        // of 6000 and a divisor of 3, the share of 2000 fits and is the reach.
        const double share = most / rule.FDivisor;
        reach = n < share ? through : share;
        Describe = Shown(most) + "/" + Num(rule.FDivisor);
    } else {
        reach = rule.FFixed > n ? through : rule.FFixed;
        Describe = Shown(reach);
    }
    return reach;
}

// Total length of a support bar of kind 0 or 1, put together from left to right, with Describe
// growing in the same order. Kind 0 fills its start span and reaches into the end span through
// EndPart; kind 1 is the mirror image. Other kinds, and beams without a settings type, give 0 and
// an empty description.
double TCaJCLCompBearingSteel::GetReachLength(std::string& Describe)
{
    Describe.clear();
    ICaSteel* intf = Intf();
    if (!intf || kvld::JCLCalcTypeOf(intf).empty() || (FSupportBarKind != 0 && FSupportBarKind != 1))
        return 0;
    const int s = StartSpanNo();
    const int e = EndSpanNo();
    const bool left = FSupportBarKind == 0;
    const std::string netS = Shown(NetLength(s)) + "(" + std::to_string(s) + "跨净长)";
    const std::string netE = Shown(NetLength(e)) + "(" + std::to_string(e) + "跨净长)";
    double middle = 0;
    double reach = 0;
    // Asks for the stretch between the end spans: a bar from span 1 to span 4 asks for spans 2 to
    // 3.
    if (intf->GetSpansLength(s + 1, e - 1, middle)) {
        const std::string range = Shown(middle) + "(" + std::to_string(s + 1) + "-" + std::to_string(e - 1) + "跨净长)";
        std::string part;
        if (left) {
            reach = NetLength(s) + middle + EndPart(false, part);
            Describe = JoinDescribe(netS + "+" + range, part);
        } else {
            reach = EndPart(true, part) + middle + NetLength(e);
            Describe = JoinDescribe(part, range + "+" + netE);
        }
    } else if (s + 1 != e) {
        // Reached for a bar that starts and ends in the same span, for instance; there is just the
        // one reach to find, looking back over the left support for kind 0 and ahead over the
        // right one for kind 1.
        reach = left ? ReachInto(s, true, Describe) : ReachInto(e, false, Describe);
        Describe += "(" + GetSpanName(GetStartSpan()) + "伸入长度)";
    } else {
        // Adjacent end spans have one support between them, whose width belongs to the bar: a net
        // length of 6000, a support of 500 and an end part of 2000 give 8500.
        const double width = intf->GetSpanEndSupportWidth(s);
        const std::string support = Shown(width) + "(" + std::to_string(s) + "跨支座宽)";
        std::string part;
        if (left) {
            reach = NetLength(s) + width + EndPart(false, part);
            Describe = JoinDescribe(netS + "+" + support, part);
        } else {
            reach = EndPart(true, part) + width + NetLength(e);
            Describe = JoinDescribe(part, support + "+" + netE);
        }
    }
    // Needed for the ReachInto case, which sets no picture. After EndPart the placeholder is gone,
    // so a bent end survives this call.
    SetStraightEndPicture(!left);
    // Rounding to five decimals before going up keeps calculation noise from adding a millimetre:
    // 2000.0000001 gives 2000, while 2000.2 gives 2001.
    return CeilOfRounded(reach, 5);
}

// Length of a support bar of kind 2, which reaches into a span at both ends: the two end parts
// with the middle part between them. It throws for the other kinds, so callers have to look at the
// kind first.
double TCaJCLCompBearingSteel::GetMiddleNetLength(std::string& Describe)
{
    if (FSupportBarKind != 2)
        throw kvld::Exception("负筋公式推导有问题！");
    const int s = StartSpanNo();
    const int e = EndSpanNo();
    std::string left;
    std::string right;
    const double leftPart = EndPart(true, left);
    std::string middleText;
    const double middle = kvld::MiddleSpansPart(Intf(), s, e, middleText);
    const double rightPart = EndPart(false, right);
    Describe = JoinDescribe(JoinDescribe(left, middleText), right);
    // Two decimals here against five in GetReachLength: 2000.004 still gives 2000, and 2000.01
    // gives 2001.
    return CeilOfRounded(leftPart + middle + rightPart, 2);
}

bool TCaJCLCompBearingSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The support bar's own names come first; whatever SupportBarVariable answers with false goes
    // on to the common beam variables.
    return kvld::SupportBarVariable(*this, Name, Value, Unit) || TCaBaseJCLCompSteel::GetVariableValue(Name, Value, Unit);
}

std::string TCaJCLCompBearingSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    // Just the texts of kind 3 for the support bar's names are made here; the rest is the base
    // class's work.
    if (Kind != 3 || !kvld::IsSupportBarVariable(Name))
        return TCaBaseJCLCompSteel::GetVariableText(Name, Kind);
    return kvld::SupportBarVariableText(*this, Name);
}
