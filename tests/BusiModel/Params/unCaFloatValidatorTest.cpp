#include "BusiModel/Params/unCaFloatValidator.h"

#include <gtest/gtest.h>

#include <string>

TEST(FloatValidator, CountsAllDigitsAndTheIntegerPart)
{
    struct TCase {
        std::string FText;
        int FResult;
        int FDecimals;
    };
    const TCase cases[] = {
        {"12.5", TCaFloatValidator::vrAcceptable, 1},
        {"-123456789012.123", TCaFloatValidator::vrAcceptable, 3},     // 12 + 3 digits
        {"1234567890123", TCaFloatValidator::vrIntegerTooLong, 0},      // 13 integer digits
        {"1234567890123.5", TCaFloatValidator::vrIntegerTooLong, 1},
        {"1234567890123456", TCaFloatValidator::vrTooManyDigits, 0},   // 16 digits
        {"1.234567890123456", TCaFloatValidator::vrTooManyDigits, 15}, // 16 digits, most after the point
        {"", TCaFloatValidator::vrAcceptable, 0},
    };
    TCaFloatValidator validator;
    for (const TCase& c : cases) {
        EXPECT_EQ(validator.Validate(c.FText), c.FResult) << c.FText;
        EXPECT_EQ(validator.GetDecimalCount(), c.FDecimals) << c.FText;
    }
    EXPECT_EQ(validator.GetMaxDigits(), 15);
    EXPECT_EQ(validator.GetMaxIntDigits(), 12);
}
