#pragma once
// The distance of a foundation's first bar from its edge when the setting is
// an expression: "MIN" as the minimum function and "S" as the spacing,
// evaluated for the component in millimetres.
#include <string_view>

class TCaComponent;

namespace kvld {

// Setting is upper-cased already; 0 when it does not evaluate.
double EvaluateEdgeSetting(TCaComponent* Component, std::string_view Setting, double Spacing);

} // namespace kvld
