#pragma once
// Dates and times as the model stores them: a day count with day 0 at
// 30 December 1899 and the time of day as its fraction.
namespace kvld {

// Today's local date at time 0.
double Date();

// The day count of a calendar date (Year 1..9999, Month 1..12, Day 1..31).
double EncodeDate(int Year, int Month, int Day);

} // namespace kvld
