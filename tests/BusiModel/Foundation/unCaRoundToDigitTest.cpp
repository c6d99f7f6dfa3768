/*
 * Runs RoundToDigit over a table in which the digit is a power of ten, so 14.9 at digit 1 gives
 * 10.
 */
#include "BusiModel/Foundation/unCaRoundToDigit.h"

#include <gtest/gtest.h>

TEST(RoundToDigit, HalvesAwayFromZeroAtTheGivenPower)
{
    // 2.675 is stored slightly below its decimal value, yet must still round up to 2.68.
    const struct {
        double FX;
        int FDigit;
        double FExpected;
    } cases[] = {
        {1e-11, -2, 0}, {0.125, -2, 0.13}, {-0.125, -2, -0.13}, {2.5, 0, 3}, {-2.5, 0, -3},
        {14.9, 1, 10}, {15, 1, 20}, {2.675, -2, 2.68}, {1.005, -2, 1.01}, {0.3, -10, 0.3},
        {123.4564999, -3, 123.456}, {-7.0, 0, -7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RoundToDigit(c.FX, static_cast<std::int8_t>(c.FDigit)), c.FExpected) << c.FX << " " << c.FDigit;
}
