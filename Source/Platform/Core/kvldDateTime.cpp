/*
 * Turns calendar dates and text into day counts and back, both directions sharing one day zero and
 * one seconds-per-day constant. EncodeDate does the day arithmetic for today's date and for parsed
 * text alike. Parsing eats the text from the front, each helper removing what it matched, so the
 * checks run in reading order, and the result is written only after they pass.
 */
#include "Platform/Core/kvldDateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kvld {

namespace {

// 1 January 1900 is therefore day 2, and dates before this one count negative.
constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};
constexpr int kSecondsPerDay = 86400;

// The unsigned number at the front of Text, removed from it; false when none.
bool TakeNumber(std::string_view& Text, int& Value)
{
    const auto [end, error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // from_chars takes a leading minus, so the sign is turned down here; a number too large for
    // int sets error.
    if (error != std::errc() || end == Text.data() || Value < 0)
        return false;
    Text.remove_prefix(static_cast<std::size_t>(end - Text.data()));
    return true;
}

bool TakeChar(std::string_view& Text, char Wanted)
{
    if (Text.empty() || Text.front() != Wanted)
        return false;
    Text.remove_prefix(1);
    return true;
}

} // namespace

double EncodeDate(int Year, int Month, int Day)
{
    const std::chrono::year_month_day date{std::chrono::year{Year}, std::chrono::month{static_cast<unsigned>(Month)},
                                           std::chrono::day{static_cast<unsigned>(Day)}};
    return static_cast<double>((std::chrono::sys_days{date} - kDayZero).count());
}

double Date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace kvld

namespace kvld {

std::string DateTimeToStr(double Value)
{
    // floor, not truncation, keeps the time of day positive before day zero: -0.25 is day -1 at
    // 18:00:00.
    const double days = std::floor(Value);
    const std::chrono::year_month_day date{kDayZero + std::chrono::days{static_cast<long>(days)}};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    std::string text = buffer;
    // Rounded, because a fraction such as 37230/86400 is not exact in a double and could otherwise
    // lose a second.
    const long seconds = std::lround((Value - days) * kSecondsPerDay);
    if (seconds > 0 && seconds < kSecondsPerDay) {
        std::snprintf(buffer, sizeof buffer, " %02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
        text += buffer;
    }
    return text;
}

bool TryStrToDateTime(std::string_view Text, double& Value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    if (!TakeNumber(Text, year) || Text.empty())
        return false;
    const char separator = Text.front();
    // The separator found first must also be the second, so "2024-1/5" fails.
    if ((separator != '-' && separator != '/') || !TakeChar(Text, separator) || !TakeNumber(Text, month)
        || !TakeChar(Text, separator) || !TakeNumber(Text, day))
        return false;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (TakeChar(Text, ' ')) {
        if (!TakeNumber(Text, hour) || !TakeChar(Text, ':') || !TakeNumber(Text, minute))
            return false;
        if (TakeChar(Text, ':') && !TakeNumber(Text, second))
            return false;
    }
    if (!Text.empty() || year < 1 || year > 9999 || hour > 23 || minute > 59 || second > 59)
        return false;
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Without this, sys_days would carry 2023-02-29 over into 1 March.
    if (!date.ok())
        return false;
    // "1900-01-01 12:00" gives 2 + 43200 / 86400 = 2.5; the double divisor prevents a whole-number
    // division.
    Value = EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / double(kSecondsPerDay);
    return true;
}

} // namespace kvld
