#pragma once
// The steel calculation settings whose value depends on the case of the bar:
// a setting lists its cases as expression options (code the case key, value
// the formula), and the last option of a key holds.
#include <string>
#include <string_view>

class TCaSteelCalcSettingParam;

namespace kvld {

// The open project's setting of the code; nullptr when none or no project.
const TCaSteelCalcSettingParam* FindSteelCalcSetting(std::string_view Code);
// The Value of the last option of the setting whose Code is Key; empty when
// no option has it.
std::string SettingCaseValue(const TCaSteelCalcSettingParam& Setting, std::string_view Key);
// The case value of Key in the setting of the code; empty without the setting.
std::string SettingCaseValue(std::string_view Code, std::string_view Key);
// The setting's own Value, unless it is "按规范计算" or "按设定计算": then the
// case value of Key. Empty without the setting.
std::string ResolvedSettingValue(std::string_view Code, std::string_view Key);

} // namespace kvld
