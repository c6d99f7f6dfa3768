#include "Platform/Core/kvldDateTime.h"

#include <chrono>
#include <ctime>

namespace kvld {

namespace {

constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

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
