#include "BusiModel/Params/unCaFloatValidator.h"

#include <gtest/gtest.h>

#include <string>

TEST(FloatValidator, JudgesPlainDecimalNumbersByCharactersAndIntegerDigits)
{
    struct TCase {
        std::string FText;
        int FResult;
        int FIntLength; // -1: the lengths of the case before stay
        int FFracLength;
    };
    const TCase cases[] = {
        {"123456789012", TCaFloatValidator::vrAcceptable, 12, 0},
        {"1234567890123", TCaFloatValidator::vrIntegerTooLong, 13, 0},
        {"123456789012.12", TCaFloatValidator::vrAcceptable, 12, 2},      // 15 characters
        {"1234567890123.1", TCaFloatValidator::vrIntegerTooLong, 13, 1},
        {"1234567890.123456", TCaFloatValidator::vrTooLong, -1, -1},      // 17 characters
        {"1234567890123456", TCaFloatValidator::vrTooLong, -1, -1},
        {".5", TCaFloatValidator::vrAcceptable, 0, 1},
        {"", TCaFloatValidator::vrNotANumber, -1, -1},
        {".", TCaFloatValidator::vrNotANumber, -1, -1},
        {"１２３", TCaFloatValidator::vrNotANumber, -1, -1},              // full-width digits
        {"+5", TCaFloatValidator::vrAcceptable, -1, -1},                  // not judged
        {"-12345678901234567", TCaFloatValidator::vrAcceptable, -1, -1},
        {"1e3", TCaFloatValidator::vrAcceptable, -1, -1},
        {"1.2.3", TCaFloatValidator::vrAcceptable, -1, -1},
    };
    TCaFloatValidator validator;
    int intLength = 0;
    int fracLength = 0;
    for (const TCase& c : cases) {
        EXPECT_EQ(validator.Validate(c.FText), c.FResult) << c.FText;
        if (c.FIntLength >= 0) {
            intLength = c.FIntLength;
            fracLength = c.FFracLength;
        }
        EXPECT_EQ(validator.GetIntLength(), intLength) << c.FText;
        EXPECT_EQ(validator.GetFracLength(), fracLength) << c.FText;
    }
    EXPECT_EQ(validator.GetMaxLength(), 15);
    EXPECT_EQ(validator.GetMaxIntDigits(), 12);
    EXPECT_EQ(&GetFloatValidator(), &GetFloatValidator());
}
