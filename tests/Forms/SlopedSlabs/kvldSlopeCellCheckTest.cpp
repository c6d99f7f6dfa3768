// The edge table's cell checks and the slope column's conversion.
#include "Forms/SlopedSlabs/kvldSlopeCellCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same text can pass in one mode and fail in the other: ratios count only as factors, and
// 85.236 is valid only as an angle.
TEST(SlopeCellCheck, SlopeCellsTakeFactorsRatiosOrAngles)
{
    struct Case {
        const char* Text;
        bool FactorMode;
        bool Valid;
        // An empty string means that the text after the check is not compared, not that it should
        // be empty.
        const char* After;
    };
    // Zero is excluded, but 0.0000001 still passes, so the lower limit is a strict comparison and
    // not a rounded one. A refused ratio such as 3/0 keeps its text.
    const Case cases[] = {
        {"1:2", true, true, "0.5"},     {"1/4", true, true, "0.25"},   {":2", true, false, ":2"},
        {"3/0", true, false, "3/0"},    {"1:", true, false, "1:"},     {"1:2", false, false, "1:2"},
        {"12", true, true, "12"},       {"12.001", true, false, ""},   {"0", true, false, ""},
        {"85.236", false, true, ""},    {"85.237", false, false, ""},  {"", true, false, ""},
        {"1。5", true, false, ""},      {"12345678", true, false, ""}, {"1234567.5", true, false, ""},
        {"-1", true, false, ""},        {"1.5.", true, false, ""},     {"0.0000001", true, true, ""},
    };
    for (const Case& c : cases) {
        // The check rewrites its argument, 1:2 becoming 0.5, so it needs a string it can change.
        std::string text = c.Text;
        EXPECT_EQ(kvld::ValidateSlopeCell(text, c.FactorMode), c.Valid) << c.Text;
        if (*c.After) {
            EXPECT_EQ(text, c.After) << c.Text;
        }
    }
}

TEST(SlopeCellCheck, NumberCellsMayBeEmptyAndKeepTheirRanges)
{
    struct Case {
        const char* Text;
        bool Elevation;
        bool Valid;
    };
    // True selects the elevation range from -250 to 500, false the width range from -10000 to
    // 10000. That is why -10000 is valid only with false.
    const Case cases[] = {
        {"", true, true},       {"", false, true},        {"-250", true, true},   {"500.1", true, false},
        {"-10000", false, true}, {"10001", false, false}, {"1。", true, false},    {"1234567", false, false},
        {"1234.56", false, true}, {"123456.5", false, false}, {"abc", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvld::ValidateNumberCell(c.Text, c.Elevation), c.Valid) << c.Text;
    // An empty flat roof elevation is allowed, as in the number cells, but its range runs from
    // -1000 to 1000.
    EXPECT_TRUE(kvld::ValidateFlatRoofElevation(""));
    EXPECT_TRUE(kvld::ValidateFlatRoofElevation("-1000"));
    EXPECT_FALSE(kvld::ValidateFlatRoofElevation("1000.1"));
    EXPECT_FALSE(kvld::ValidateFlatRoofElevation("1001"));
}

TEST(SlopeCellCheck, TheSlopeColumnConvertsBetweenFactorsAndAngles)
{
    // True converts a factor to an angle in degrees, false an angle back to a factor.
    EXPECT_EQ(kvld::ConvertSlopeText("12", true), "85.236");
    EXPECT_EQ(kvld::ConvertSlopeText("85.236", false), "12");
    EXPECT_EQ(kvld::ConvertSlopeText("1", true), "45");
    EXPECT_EQ(kvld::ConvertSlopeText("45", false), "1");
    // A text that is no number comes back unchanged.
    EXPECT_EQ(kvld::ConvertSlopeText("x", false), "x");
    EXPECT_EQ(kvld::RoundCellText("0.12345"), "0.123");
    EXPECT_EQ(kvld::RoundCellText("12"), "12");
}

} // namespace
