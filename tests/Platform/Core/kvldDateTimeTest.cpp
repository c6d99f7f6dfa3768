/*
 * Checks dates kept as doubles, with whole days counted from 1899-12-30 and the time as a fraction
 * of a day, and their conversion to text and back.
 */
#include "Platform/Core/kvldDateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

TEST(DateTime, DayCountsStartAtTheLastDaysOf1899)
{
    EXPECT_EQ(kvld::EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(kvld::EncodeDate(1899, 12, 31), 1);
    // 1900-01-01 is day 2, and the 31 + 28 days of January and February lead to 61; a 29 February
    // would make it 62.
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
    // Dropping the time of day takes off up to 1, and a zone 12 hours behind UTC another 0.5.
    EXPECT_NEAR(today, utcDays, 1.5);
}

TEST(DateTime, TextsOfDatesAndTimesReadBack)
{
    const double noon = kvld::EncodeDate(2024, 2, 29) + 0.5;
    EXPECT_EQ(kvld::DateTimeToStr(noon), "2024-02-29 12:00:00");
    EXPECT_EQ(kvld::DateTimeToStr(kvld::EncodeDate(2000, 1, 1)), "2000-01-01");
    struct TCase {
        const char* FText;
        bool FRead;
        double FValue;
    };
    // Either separator is read, but not both in one date, and nothing may follow the text that was
    // understood.
    const TCase cases[] = {
        {"2024-02-29 12:00:00", true, noon},
        {"2024/2/29 12:00", true, noon},
        {"2000-01-01", true, 36526},
        {"2023-02-29", false, 0},
        {"2024-13-01", false, 0},
        {"2024-01-01 24:00", false, 0},
        {"2024-01-01x", false, 0},
        {"2024-01/01", false, 0},
        {"明天", false, 0},
        {"", false, 0},
    };
    for (const TCase& c : cases) {
        // No case reads as -1, so finding it afterwards shows that a failed read left the caller's
        // value alone.
        double value = -1;
        EXPECT_EQ(kvld::TryStrToDateTime(c.FText, value), c.FRead) << c.FText;
        EXPECT_DOUBLE_EQ(value, c.FRead ? c.FValue : -1) << c.FText;
    }
}
