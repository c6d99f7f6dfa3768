#pragma once
// What the pillar and construct-pillar calculators share of a hoop's texts:
// the length formula with its hooks, extra length and picture, which differ
// only by the setting that holds the hook angle (the hook texts themselves are
// those walls share too, kvldHookTexts).
#include <string>
#include <string_view>

class TCaBaseSteelCalc;
class TCaPillarCompHoopSteel;

namespace kvld {

// The hook text of the hoop for the angle the setting AngleSetting gives.
std::string PillarHoopHookText(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting);
// The extra length of a single- or double-limb hoop (rule family 7).
std::string PillarHoopExtraLength(TCaPillarCompHoopSteel& Hoop);
// The hoop's picture for the angle of AngleSetting; "undefined" when the
// angle is no number or has no picture.
std::string PillarHoopPicNum(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting);
// The length formula of the hoop (outer, B- or H-side by the rules, its own
// for a custom hoop); a non-empty rule formula takes the hooks, the extra
// length and sets the picture.
std::string PillarHoopFormula(TCaBaseSteelCalc& Calc, TCaPillarCompHoopSteel& Hoop, std::string_view AngleSetting);

} // namespace kvld
