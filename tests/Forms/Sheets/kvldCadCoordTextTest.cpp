/*
 * Pins the text of CAD coordinates: 1234.56789 is rounded to seven significant digits, 1234.568,
 * while 12000000 of either sign takes an exponent and seven decimals.
 */
#include "Forms/Sheets/kvldCadCoordText.h"

#include <gtest/gtest.h>

TEST(CadCoordText, SevenDigitsBelowTenMillionAndTheExponentFormFromThereOn)
{
    EXPECT_EQ(kvld::CadCoordText(1000000.0), "1000000");
    EXPECT_EQ(kvld::CadCoordText(1234.56789), "1234.568");
    EXPECT_EQ(kvld::CadCoordText(12000000.0), "1.2000000e+07");
    EXPECT_EQ(kvld::CadCoordText(-12000000.0), "-1.2000000e+07");
    EXPECT_EQ(kvld::CadScreenPosText(12, 34), "X:12  Y:34");
    EXPECT_EQ(kvld::CadDrawingPosText(1.5, -2, 0), "X:1.5  Y:-2  Z:0");
}
