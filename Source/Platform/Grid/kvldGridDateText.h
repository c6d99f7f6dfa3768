#pragma once
// Dates as grid cells show and take them: the short date "yyyy-mm-dd", followed
// by the long time "hh:nn:ss" unless the time is exactly midnight. Values are day
// counts with day 0 at 30 December 1899 and the time as the fraction.
#include <string>
#include <string_view>

namespace kvld {

std::string DateTimeToGridText(double Value);
// The short date alone.
std::string DateToGridText(double Value);
// Reads "yyyy-mm-dd" or "yyyy/m/d", optionally followed by "h:n" or "h:n:s";
// false for anything else.
bool TryGridTextToDateTime(std::string_view Text, double& Value);

} // namespace kvld
