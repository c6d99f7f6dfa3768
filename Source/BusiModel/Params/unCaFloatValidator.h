#pragma once
// Judges whether a typed decimal number is too long to be stored as a
// parameter value: at most 15 characters in all and 12 digits before the
// point. Texts that are no plain unsigned decimal number (a sign, an exponent,
// a second point) are not judged. Parameter editing words its warnings from
// the two limits and the lengths left by the last validation.
#include <string_view>

class TCaFloatValidator {
public:
    enum : int { vrNotANumber = -1, vrAcceptable = 0, vrTooLong = 1, vrIntegerTooLong = 2 };

    // vrAcceptable also for a text with a character other than number
    // characters and one point; vrTooLong for more than GetMaxLength
    // characters; vrNotANumber for an empty text or digits that do not form a
    // 64-bit number (number characters of other scripts); vrIntegerTooLong
    // for more than GetMaxIntDigits digits before the point. The lengths are
    // set once the text got past the first three checks.
    int Validate(std::string_view Text);

    int GetMaxLength() const { return kMaxLength; }
    int GetMaxIntDigits() const { return kMaxIntDigits; }
    // Characters before the point (all without one) and after it.
    int GetIntLength() const { return FIntLength; }
    int GetFracLength() const { return FFracLength; }

private:
    static constexpr int kMaxLength = 15;
    static constexpr int kMaxIntDigits = 12;
    int FIntLength = 0;
    int FFracLength = 0;
};

// The program's one validator.
TCaFloatValidator& GetFloatValidator();
