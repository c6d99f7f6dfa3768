#include "BusiModel/Steel/kvldBeamBars.h"

#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"

namespace kvld {

double MiddleSpansPart(ICaSteel* Intf, int First, int Last, std::string& Describe)
{
    double middle = 0;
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
