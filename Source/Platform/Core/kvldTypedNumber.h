#pragma once
// A number the user typed: a text that is no number is answered with the
// Chinese request for a number, never with the conversion's own wording.
#include <string_view>

namespace kvld {

inline constexpr std::string_view kNotANumberText = "请输入数字。";

// True with the number in Value; else shows "请输入数字。" as an error and
// leaves Value unchanged.
bool ReadTypedNumber(std::string_view Text, double& Value);

} // namespace kvld
