#pragma once
// Dates and times as the model stores them: a day count with day 0 at
// 30 December 1899 and the time of day as its fraction.
#include <string>
#include <string_view>

namespace kvld {

// Today's local date at time 0.
double Date();

// The day count of a calendar date (Year 1..9999, Month 1..12, Day 1..31).
double EncodeDate(int Year, int Month, int Day);

// "yyyy-mm-dd", followed by " hh:nn:ss" when the value has a time of day.
std::string DateTimeToStr(double Value);
// Reads "yyyy-mm-dd" or "yyyy/m/d", optionally followed by a blank and "hh:nn"
// or "hh:nn:ss"; false, Value untouched, for any other text or an impossible date.
bool TryStrToDateTime(std::string_view Text, double& Value);

} // namespace kvld
