/*
 * Sorts a typed number into a result code and leaves the lengths of its two parts for the caller.
 * The checks run from cheap to strict, and the lengths are written only after the text has proved
 * to be plain ASCII digits with at most one point.
 */
#include "BusiModel/Params/unCaFloatValidator.h"

#include "Library/Text/kvldTextRoutines.h"
#include "Library/Text/kvldUtf8.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

// The whole text is ASCII digits whose number fits a signed 64-bit integer.
bool IsInt64(std::string_view Digits)
{
    std::int64_t value = 0;
    const char* end = Digits.data() + Digits.size();
    // from_chars stops at the first character it cannot use, so ptr must reach the end. It also
    // accepts a leading minus, hence the separate test.
    const auto [ptr, error] = std::from_chars(Digits.data(), end, value);
    return !Digits.empty() && Digits.front() != '-' && error == std::errc() && ptr == end;
}

} // namespace

int TCaFloatValidator::Validate(std::string_view Text)
{
    const std::size_t point = Text.find('.');
    std::string digits(Text);
    if (point != std::string_view::npos)
        digits.erase(point, 1);
    if (!IsAllNumberChars(digits))
        return vrAcceptable;
    const auto length = static_cast<int>(kvld::Utf8Length(Text));
    if (length > kMaxLength)
        return vrTooLong;
    if (!IsInt64(digits))
        return vrNotANumber;
    // Only ASCII digits are left, so bytes count characters.
    FIntLength = point == std::string_view::npos ? length : static_cast<int>(point);
    // "1234567890123.5" has 15 characters and passes the total limit, but its point is at 13, so
    // the lengths are 13 and 1 and the result is vrIntegerTooLong.
    FFracLength = point == std::string_view::npos ? 0 : length - static_cast<int>(point) - 1;
    return FIntLength > kMaxIntDigits ? vrIntegerTooLong : vrAcceptable;
}

TCaFloatValidator& GetFloatValidator()
{
    // Built on the first call and shared, so the next Validate by any caller can replace the
    // lengths.
    static TCaFloatValidator validator;
    return validator;
}
