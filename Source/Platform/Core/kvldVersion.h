#pragma once
// Comparison of version texts such as "1.00.0006".
#include <string_view>

namespace kvld {

// The system compares version texts character by character (ordinal), which is
// sound for the fixed-width texts its files carry ("1.00.0006" < "1.00.0012").
// Answers <0, 0 or >0.
int CompareVersion(std::string_view A, std::string_view B);

} // namespace kvld
