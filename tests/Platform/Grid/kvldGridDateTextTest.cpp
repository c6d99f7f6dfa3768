/*
 * Checks that date values and grid text convert into each other, and that impossible dates and
 * trailing characters are refused.
 */
#include "Platform/Grid/kvldGridDateText.h"

#include "Platform/Core/kvldDateTime.h"

#include <gtest/gtest.h>

TEST(GridDateText, MidnightLeavesTheTimeOut)
{
    const double day = kvld::EncodeDate(2024, 2, 29);
    EXPECT_EQ(kvld::DateTimeToGridText(day), "2024-02-29");
    // The fraction is the part of the day that has passed, so 0.5 is noon.
    EXPECT_EQ(kvld::DateTimeToGridText(day + 0.5), "2024-02-29 12:00:00");
    double value = 0;
    ASSERT_TRUE(kvld::TryGridTextToDateTime("2024-02-29 12:00:00", value));
    EXPECT_DOUBLE_EQ(value, day + 0.5);
    ASSERT_TRUE(kvld::TryGridTextToDateTime("2024/2/29", value));
    EXPECT_DOUBLE_EQ(value, day);
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01 25:00", "2024-01-01x", "十二"})
        EXPECT_FALSE(kvld::TryGridTextToDateTime(bad, value)) << bad;
}
