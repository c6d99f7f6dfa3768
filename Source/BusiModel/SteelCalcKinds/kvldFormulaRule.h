#pragma once
// The two questions pillar and wall calculators put to the formula rules:
// a bar's length formula for a group and qualifier, and its picture number.
#include <string>
#include <string_view>

class TCaBaseCompSteel;

namespace kvld {

// Family 9; "undefine" when no rule fits.
std::string FormulaRuleOf(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier);
// Family 10.
std::string PictureRuleOf(TCaBaseCompSteel& Steel);

} // namespace kvld
