/*
 * Computes the lengths of a beam's support bars from net span lengths, support widths and the span
 * divisor of the bar's row, and writes the matching formula text beside each number.
 * GetReachLength serves left and right bars, GetMiddleNetLength middle ones, and both use EndPart
 * for an outer span. These calls are not pure queries: they can change the end figures of the bar,
 * so a figure may differ once a length was asked for.
 */
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/kvldBeamBars.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>

KVLD_DEFINE_CLASS(TCaGirderCompBearingSteel, TCaBaseGirderCompSteel, kvld::NewModelObject<TCaGirderCompBearingSteel>,
                  {})

namespace {

constexpr std::string_view kPlaceholder = "DWCLC";

// A length of the descriptions, to 2 decimals.
std::string Shown(double Length) { return kvld::FloatToStr(RoundToDigit(Length, -2)); }

// Text + "+" when the text is not empty.
std::string WithPlus(const std::string& Text) { return Text.empty() ? Text : Text + "+"; }

} // namespace

TCaGirderCompBearingSteel::TCaGirderCompBearingSteel()
{
    SetCompCategory("梁");
    SetCompSubClass("框架梁");
    SetCompSteelType("负筋");
    SetSteelBelong("直筋");
    SetSteelType(sstLong);
}

void TCaGirderCompBearingSteel::SetStraightEndPicture(bool AtStart)
{
    // Nothing but the placeholder gives way; a figure set earlier, by a caller or by EndPart,
    // stays.
    const char* picture = GetSteelLevel() == "A" ? "0100" : "0000";
    if (AtStart && GetLeftPicNo() == kPlaceholder)
        SetLeftPicNo(picture);
    else if (!AtStart && GetRightPicNo() == kPlaceholder)
        SetRightPicNo(picture);
}

// Works with the longer of the two net lengths beside the support. With 6000 and 7500 and a
// divisor of 3 the bar reaches 7500 / 3 = 2500. Where SupportKind is not 0, a first-row bar takes
// the longer length whole, 7500, and a bar of another row gets 0 with an empty text.
double TCaGirderCompBearingSteel::ReachInto(int Span, bool TowardPrevious, std::string& Describe)
{
    const double a = NetLength(TowardPrevious ? Span - 1 : Span);
    const double b = NetLength(TowardPrevious ? Span : Span + 1);
    const double m = std::max(a, b);
    if (SupportKind(Span) == 0) {
        const double div = GetSpanDivisor(GetRowNo());
        Describe = Shown(m) + "/" + kvld::FloatToStr(div);
        return m / div;
    }
    if (!IsFirstRow()) {
        Describe.clear();
        return 0;
    }
    Describe = Shown(m);
    return m;
}

double TCaGirderCompBearingSteel::EndPart(bool AtStart, std::string& Describe)
{
    Describe.clear();
    // Must be read before SetStraightEndPicture replaces the placeholder; the bent figure further
    // down depends on it.
    const bool wasPlaceholder = (AtStart ? GetLeftPicNo() : GetRightPicNo()) == kPlaceholder;
    SetStraightEndPicture(AtStart);
    const int span = AtStart ? StartSpan() : EndSpan();
    const double net = NetLength(span);
    if (SupportKind(span) != 0) {
        if (!IsFirstRow())
            return 0;
        Describe = Shown(net) + "(跨净长)";
        return net;
    }
    // Net 6000 beside 7500 with divisor 3 gives 2500, which ends inside the span. Net 2000 beside
    // 7500 gives the same 2500, which does not fit, so the bar is carried on into the support.
    const double m = std::max(net, NetLength(AtStart ? span + 1 : span - 1));
    const double div = GetSpanDivisor(GetRowNo());
    const double reach = m / div;
    if (reach <= net) {
        const std::string divText = kvld::FloatToStr(div);
        Describe = Shown(m) + "/" + divText + "(跨净长/" + divText + ")";
        return reach;
    }
    // The bar runs through the span into the support beyond it.
    ICaSteel* intf = GetCompIntf();
    const double width = intf ? intf->GetSpanStartSupportWidth(span) : 0;
    const double d = kvld::StrToFloat(GetSteelDiameter());
    const bool seismic = intf && intf->IsSeismic();
    // Net 2000 again, with width 400, diameter 25 and anchorage 800: max(5 * 25 + 200, 800) = 800.
    // At an end support this exceeds 400 - 20, so the part becomes 400 + 15 * 25 - 20 = 755, and
    // the bar's part is 755 + 2000 = 2755.
    double into = std::max(5 * d + width / 2, GetAnchorage(seismic));
    if ((AtStart ? IsStartAtEndSupport() : IsEndAtEndSupport()) && into > width - 20) {
        into = width + 15 * d - 20;
        // The straight figure set above is replaced by the bent one if the end held the
        // placeholder on entry.
        if (wasPlaceholder) {
            const char* picture = GetSteelLevel() == "A" ? "1100" : "1000";
            if (AtStart)
                SetLeftPicNo(picture);
            else
                SetRightPicNo(picture);
        }
    }
    Describe = Shown(into) + "(伸入支座长)+" + Shown(net) + "(" + std::to_string(StartSpan()) + "跨净长)";
    return into + net;
}

double TCaGirderCompBearingSteel::GetReachLength(std::string& Describe)
{
    Describe.clear();
    ICaSteel* intf = GetCompIntf();
    if (!intf)
        return 0;
    const std::string subClass = intf->GetCompSubClass();
    if (subClass != "框架梁" && subClass != "屋面框架梁" && subClass != "非框架梁")
        return 0;
    const int s = StartSpan();
    const int e = EndSpan();
    const std::string first = std::to_string(s);
    const std::string middleName = "(" + std::to_string(s + 1) + "-" + std::to_string(e - 1) + "跨净长)";
    double middle = 0;
    double reach = 0;
    std::string part;
    if (FSupportBarKind == kLeftBar) {
        const double net = NetLength(s);
        // Spans between the first and the last count in full. When GetSpansLength answers false,
        // two neighbouring spans are joined by the support width; otherwise, as with s equal to e,
        // ReachInto gives the whole length.
        if (intf->GetSpansLength(s + 1, e - 1, middle)) {
            reach = net + middle + EndPart(false, part);
            Describe = Shown(net) + "(" + first + "跨净长)+" + Shown(middle) + middleName + (part.empty() ? "" : "+" + part);
        } else if (s + 1 != e) {
            reach = ReachInto(s, true, part);
            Describe = part + "(" + first + "跨伸入长度)";
        } else {
            const double width = intf->GetSpanEndSupportWidth(s);
            reach = net + width + EndPart(false, part);
            Describe = Shown(net) + "(" + first + "跨净长)+" + Shown(width) + "(" + first + "跨支座宽)" +
                       (part.empty() ? "" : "+" + part);
        }
        // Needed for the ReachInto branch, which sets no figure; after EndPart the placeholder is
        // already gone.
        SetStraightEndPicture(false);
    } else if (FSupportBarKind == kRightBar) {
        const double net = NetLength(e);
        const std::string last = "(" + std::to_string(e) + "跨净长)";
        if (intf->GetSpansLength(s + 1, e - 1, middle)) {
            reach = EndPart(true, part) + middle + net;
            Describe = WithPlus(part) + Shown(middle) + middleName + "+" + Shown(net) + last;
        } else if (s + 1 != e) {
            reach = ReachInto(e, false, part);
            Describe = part + "(" + first + "跨伸入长度)";
        } else {
            const double width = intf->GetSpanEndSupportWidth(s);
            reach = EndPart(true, part) + width + net;
            Describe = WithPlus(part) + Shown(width) + "(" + first + "跨支座宽)+" + Shown(net) + last;
        }
        SetStraightEndPicture(true);
    } else {
        return 0;
    }
    // Rounding to 5 decimals first keeps floating-point noise from adding a whole millimetre:
    // 2500.0000001 stays 2500, while 2500.01 becomes 2501.
    return std::ceil(RoundToDigit(reach, -5));
}

double TCaGirderCompBearingSteel::GetMiddleNetLength(std::string& Describe)
{
    // Checked first, so that a bar of another kind raises before EndPart can change its end
    // figures.
    if (FSupportBarKind != kMiddleBar)
        throw kvld::Exception("负筋公式推导有问题！");
    Describe.clear();
    const int s = StartSpan();
    const int e = EndSpan();
    std::string left;
    std::string right;
    const double leftPart = EndPart(true, left);
    std::string middleText;
    const double middle = kvld::MiddleSpansPart(GetCompIntf(), s, e, middleText);
    const double rightPart = EndPart(false, right);
    Describe = WithPlus(left) + middleText + (right.empty() ? "" : "+" + right);
    // Two decimals here against five in GetReachLength: 6000.004 gives 6000, where the finer
    // rounding would give 6001.
    return std::ceil(RoundToDigit(leftPart + middle + rightPart, -2));
}

bool TCaGirderCompBearingSteel::GetVariableValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::SupportBarVariable(*this, Name, Value, Unit) || TCaBaseGirderCompSteel::GetVariableValue(Name, Value, Unit);
}

std::string TCaGirderCompBearingSteel::GetVariableText(std::string_view Name, std::uint8_t Kind)
{
    if (Kind != 3 || !kvld::IsSupportBarVariable(Name))
        return TCaBaseGirderCompSteel::GetVariableText(Name, Kind);
    return kvld::SupportBarVariableText(*this, Name);
}

std::string TCaGirderCompBearingSteel::GetXmlAttributes()
{
    std::string text = TCaBaseGirderCompSteel::GetXmlAttributes();
    AppendAttr(text, "BT", std::to_string(FSupportBarKind));
    return text;
}

void TCaGirderCompBearingSteel::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    TCaBaseGirderCompSteel::ReadAttributes(Attributes);
    std::string text;
    std::int32_t value = 0;
    // A missing or non-numeric BT reads as 0, a left bar. Other numbers are kept: with 3,
    // GetReachLength answers 0 and GetMiddleNetLength raises.
    FSupportBarKind = Attributes.TryGetValue("BT", text) && kvld::TryStrToInt(text, value) ? value : 0;
}
