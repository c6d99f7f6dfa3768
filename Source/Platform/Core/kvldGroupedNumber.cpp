#include "Platform/Core/kvldGroupedNumber.h"

#include <cmath>

namespace kvld {

std::string FormatGrouped(double Value, bool DropZeroFraction)
{
    const long long cents = std::llround(std::fabs(Value) * 100.0);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<std::size_t>(at), ",");
    const long long fraction = cents % 100;
    std::string text = (Value < 0 && cents != 0 ? "-" : "") + whole;
    if (fraction != 0 || !DropZeroFraction)
        text += "." + std::string(fraction < 10 ? "0" : "") + std::to_string(fraction);
    return text;
}

} // namespace kvld
