/*
 * Works out support widths, slant lengths and middle lengths for beam bars from the component
 * interface and the rule mediator. The bool functions set Value only as their last step or leave
 * it to the interface, so callers must test the result.
 */
#include "BusiModel/Steel/kvldBeamBars.h"

#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Steel/unCaRuleMediator.h"
#include "Platform/Core/kvldVariant.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kvld {

bool SpanSupportWidth(ICaSteel* Intf, std::string_view Span, double& Value)
{
    if (!Intf)
        return false;
    TObject* support = nullptr;
    switch (Intf->GetSpanSupportKind(Span)) {
    case 1: support = Intf->GetSpanEndSupport(Span); break;
    case 2: support = Intf->GetSpanStartSupport(Span); break;
    default: return false;
    }
    return support && Intf->GetSupportWidthAlongBeam(support, Value);
}

bool HangingBarSlant(std::string_view CalcType, double Height, double& Value)
{
    const std::array<TVariant, 2> arguments{TVariant(std::string(CalcType)), TVariant(Height)};
    TVariant answer;
    GetRuleMediator().Query({3, 3}, arguments, answer);
    // The rules answer in degrees and std::sin takes radians. A height of 500 at 45 degrees gives
    // 707.1, which is rounded to 707.
    const double length = Height / std::sin(answer.AsDouble() * std::numbers::pi / 180);
    // No bend angle gives no length rather than an infinite one.
    if (!std::isfinite(length))
        return false;
    Value = RoundToDigit(length, 0);
    return true;
}

double MiddleSpansPart(ICaSteel* Intf, int First, int Last, std::string& Describe)
{
    double middle = 0;
    // From span 1 to span 4 the spans between are 2 to 3. For neighbours such as 2 and 3 the range
    // would be 3 to 2, which holds no span, so the support width is used. Only the text is
    // rounded; the returned length is not.
    if (Intf && Intf->GetSpansLength(First + 1, Last - 1, middle)) {
        Describe = FloatToStr(RoundToDigit(middle, -2)) + "(" + std::to_string(First + 1) + "-" +
                   std::to_string(Last - 1) + "跨净长)";
        return middle;
    }
    middle = Intf ? Intf->GetSpanEndSupportWidth(First) : 0;
    Describe = FloatToStr(RoundToDigit(middle, -2)) + "(中间支座宽)";
    return middle;
}

} // namespace kvld
