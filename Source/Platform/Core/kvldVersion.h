#pragma once
// Comparison of version texts such as "1.00.0006".
#include <string_view>

namespace kvld {

// Compares field by field, the fields separated by ".": the leading digits of a
// field compare as a number (any length, leading zeros ignored, none counts as 0),
// the rest of the field as bytes; a missing field is an empty one. So "1.00.0006"
// is below "1.00.0012", "1.2" below "1.10", and "1.00" equals "1.00.0000".
// Answers <0, 0 or >0.
int CompareVersion(std::string_view a, std::string_view b);

} // namespace kvld
