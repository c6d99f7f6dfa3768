#pragma once
// The typed elevations of the sloped-slab commands and their dialogs: a plain
// decimal ("-" optional, digits, an optional "." and digits) within a range.
#include <string_view>

namespace kvld {

// Not empty, no "。", and the trimmed text matches ^-?[0-9]+\.?[0-9]*$.
bool IsPlainDecimalText(std::string_view Text);
// A plain decimal text whose value lies in [Low, High].
bool IsPlainDecimalInRange(std::string_view Text, double Low, double High);
// The characters the floating elevation box takes: backspace, "-", "." and
// the digits.
bool IsElevationBoxCharacter(char32_t Key);

} // namespace kvld
