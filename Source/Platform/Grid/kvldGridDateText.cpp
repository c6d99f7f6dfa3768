/*
 * Turns day counts into grid cell text and back. Writing splits a value with floor into whole days
 * since kDayZero and a fraction that becomes seconds. Reading runs one cursor over the text, which
 * ReadNumber and Expect move forward, and accepts it only if the cursor ends exactly at the end.
 */
#include "Platform/Grid/kvldGridDateText.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace kvld {

namespace {

constexpr std::chrono::sys_days kDayZero = std::chrono::sys_days(std::chrono::year(1899) / 12 / 30);

// Reads at most MaxDigits digits and leaves At on the first character not taken; false when there
// was no digit. The cap also keeps Value from overflowing.
bool ReadNumber(std::string_view Text, std::size_t& At, int MaxDigits, int& Value)
{
    const std::size_t start = At;
    Value = 0;
    while (At < Text.size() && At - start < static_cast<std::size_t>(MaxDigits) && Text[At] >= '0' && Text[At] <= '9')
        Value = Value * 10 + (Text[At++] - '0');
    return At > start;
}

bool Expect(std::string_view Text, std::size_t& At, char A, char B = '\0')
{
    // B of '\0' means there is no alternative, so it is tested first and a NUL in the text never
    // matches it.
    if (At < Text.size() && (Text[At] == A || (B && Text[At] == B))) {
        ++At;
        return true;
    }
    return false;
}

} // namespace

std::string DateToGridText(double Value)
{
    // Floor, not truncation, keeps the fraction positive before day zero: -1.25 gives day -2
    // (1899-12-28) and the fraction 0.75, 18:00:00. 2.25 gives 1900-01-01 06:00:00.
    const auto days = static_cast<int>(std::floor(Value));
    const std::chrono::year_month_day date(kDayZero + std::chrono::days(days));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string DateTimeToGridText(double Value)
{
    std::string text = DateToGridText(Value);
    const double fraction = Value - std::floor(Value);
    const auto seconds = static_cast<int>(std::lround(fraction * 86400.0)) % 86400;
    if (fraction == 0 || seconds == 0)
        return text;
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text + time;
}

bool TryGridTextToDateTime(std::string_view Text, double& Value)
{
    std::size_t at = 0;
    int year = 0, month = 0, day = 0;
    if (!ReadNumber(Text, at, 4, year) || !Expect(Text, at, '-', '/') || !ReadNumber(Text, at, 2, month) ||
        !Expect(Text, at, '-', '/') || !ReadNumber(Text, at, 2, day))
        return false;
    // The calendar type takes any numbers; ok() then rejects days such as 2023-02-30.
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (year < 1 || !date.ok())
        return false;
    int hour = 0, minute = 0, second = 0;
    if (at < Text.size()) {
        if (!Expect(Text, at, ' ') || !ReadNumber(Text, at, 2, hour) || !Expect(Text, at, ':') ||
            !ReadNumber(Text, at, 2, minute))
            return false;
        // Seconds are optional, but a second colon must be followed by digits: "10:30" passes,
        // "10:30:" fails.
        if (Expect(Text, at, ':') && !ReadNumber(Text, at, 2, second))
            return false;
        if (at != Text.size() || hour > 23 || minute > 59 || second > 59)
            return false;
    }
    const auto days = (std::chrono::sys_days(date) - kDayZero).count();
    // Value is written only here, so a failed read leaves the caller's value as it was.
    Value = static_cast<double>(days) + (hour * 3600 + minute * 60 + second) / 86400.0;
    return true;
}

} // namespace kvld
