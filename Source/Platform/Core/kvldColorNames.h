#pragma once
// Texts of colour and cursor values as property views show them. Colours are the
// stored BGR numbers ($00BBGGRR); named values are shown by name.
#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// The standard hourglass cursor ("crHourGlass") shown while long work runs.
inline constexpr std::int32_t kHourGlassCursor = -11;

// "clRed" for a named colour, otherwise "$" and eight hexadecimal digits.
std::string ColorToString(std::int32_t Color);

// The value of a colour name ("clRed", "clBtnFace"; any ASCII case).
bool ColorByName(std::string_view Name, std::int32_t& Color);

// "crDefault", "crArrow" ... for the standard cursors, otherwise the number.
std::string CursorToString(std::int32_t Cursor);

} // namespace kvld
