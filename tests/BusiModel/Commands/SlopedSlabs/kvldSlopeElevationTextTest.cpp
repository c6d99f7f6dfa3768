/*
 * Runs a table of texts through the plain-decimal check and the range check, whose limits -250 and
 * 500 both count as inside, so a text can be plain and still out of range.
 */
#include "BusiModel/Commands/SlopedSlabs/kvldSlopeElevationText.h"

#include <gtest/gtest.h>

namespace {

TEST(SlopeElevationText, APlainDecimalWithinTheRange)
{
    struct Case {
        const char* Text;
        bool Plain;
        bool InRange;
    };
    // "3." passes and ".5" does not: a digit must come before the point.
    const Case cases[] = {
        {"3", true, true},      {" -2.5 ", true, true}, {"500", true, true},   {"500.001", true, false},
        {"-250", true, true},   {"-250.5", true, false}, {"3.", true, true},   {".5", false, false},
        {"", false, false},     {"1e2", false, false},  {"3。5", false, false}, {"+3", false, false},
        {"--3", false, false},  {"600", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvld::IsPlainDecimalText(c.Text), c.Plain) << c.Text;
        EXPECT_EQ(kvld::IsPlainDecimalInRange(c.Text, -250, 500), c.InRange) << c.Text;
    }
}

} // namespace
