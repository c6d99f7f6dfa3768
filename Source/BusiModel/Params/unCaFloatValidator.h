#pragma once
// The numeric input validator of the property grids: a number may have at most
// 15 digits in all and 12 before the decimal point. Parameter editing puts the
// two limits into its warnings.
#include <string_view>

class TCaFloatValidator {
public:
    enum : int { vrAcceptable = 0, vrTooManyDigits = 1, vrIntegerTooLong = 2 };

    // vrTooManyDigits when the text holds more digits than GetMaxDigits, else
    // vrIntegerTooLong when more of them stand before the decimal point (or in
    // a text without one) than GetMaxIntDigits, else vrAcceptable. Signs and
    // other characters are not counted. Remembers the text's decimals.
    int Validate(std::string_view Text);
    // The digits after the decimal point of the text validated last.
    int GetDecimalCount() const { return FDecimalCount; }

    int GetMaxDigits() const { return kMaxDigits; }
    int GetMaxIntDigits() const { return kMaxIntDigits; }

private:
    static constexpr int kMaxDigits = 15;
    static constexpr int kMaxIntDigits = 12;
    int FDecimalCount = 0;
};
