#pragma once
// The staggered-joint factor of a lap, as the steel settings give the share of
// joints in one section.
#include <string_view>

namespace kvld {

// "≤25%" 1.2, "50%" 1.4, "100%" 1.6; 0 for any other setting.
inline double LapFactor(std::string_view Percentage)
{
    if (Percentage == "≤25%")
        return 1.2;
    if (Percentage == "50%")
        return 1.4;
    if (Percentage == "100%")
        return 1.6;
    return 0;
}

} // namespace kvld
