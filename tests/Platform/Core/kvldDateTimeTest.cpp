#include "Platform/Core/kvldDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

TEST(DateTime, DayCountsStartAtTheLastDaysOf1899)
{
    EXPECT_EQ(kvld::EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(kvld::EncodeDate(1899, 12, 31), 1);
    EXPECT_EQ(kvld::EncodeDate(1900, 3, 1), 61) << "1900 is no leap year";
    EXPECT_EQ(kvld::EncodeDate(2000, 1, 1), 36526);
    EXPECT_EQ(kvld::EncodeDate(1800, 1, 1), -36522);
}

TEST(DateTime, TodayIsAWholeDayNearTheClock)
{
    const double today = kvld::Date();
    EXPECT_EQ(today, std::floor(today));
    // Days since 1970 plus the 25569 days from 1899-12-30, give or take the zone.
    const double utcDays = static_cast<double>(std::time(nullptr)) / 86400.0 + 25569.0;
    EXPECT_NEAR(today, utcDays, 1.5);
}
