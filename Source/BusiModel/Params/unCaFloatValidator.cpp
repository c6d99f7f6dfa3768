#include "BusiModel/Params/unCaFloatValidator.h"

int TCaFloatValidator::Validate(std::string_view Text)
{
    int integerDigits = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : Text) {
        if (c == '.')
            afterPoint = true;
        else if (c >= '0' && c <= '9')
            ++(afterPoint ? decimals : integerDigits);
    }
    FDecimalCount = decimals;
    if (integerDigits + decimals > kMaxDigits)
        return vrTooManyDigits;
    if (integerDigits > kMaxIntDigits)
        return vrIntegerTooLong;
    return vrAcceptable;
}
