#pragma once
// The fixed words by which several subsystems name the wall-thickness and
// construct-pillar rules, their answers and two parameters.
#include <string>
#include <string_view>

namespace kvld {

// The construct-pillar parameter whose value follows the wall thickness; the
// component works it out and the parameter grid does not let it be edited.
inline constexpr std::string_view kParamFollowWallThick = "随墙厚";
// The condition under which the bill and quota reserved-length rule lists look
// up the two rules below.
inline constexpr std::string_view kParamCalcSetting = "计算设置";
// The wall-thickness rule and its answers; the second is also the formula
// variable of a component's converted thickness.
inline constexpr std::string_view kParamWallThickRule = "墙厚规则";
inline constexpr std::string_view kParamWallThick = "墙厚";
inline constexpr std::string_view kParamConvertedThick = "折算厚度";
// The construct-pillar section-height rule and its answers; the second is also
// the formula variable of the converted section height.
inline constexpr std::string_view kParamPillarSectionHeightRule = "构造柱截面高规则";
inline constexpr std::string_view kParamPillarSectionHeight = "柱截面高";
inline constexpr std::string_view kParamConvertedPillarSectionHeight = "折算柱截面高";
// The door-and-window type parameter of a template component.
inline constexpr std::string_view kParamDoorWindowType = "门窗类型";

// The answer a formula receives for the bill or quota wall-thickness rule
// ("清单墙厚规则", "定额墙厚规则") or construct-pillar section-height rule
// ("清单构造柱截面高规则", "定额构造柱截面高规则") whose current text is RuleText:
// the first answer when RuleText is it, else the second. False for other names.
bool GetParamRuleAnswer(std::string_view RuleName, std::string_view RuleText, std::string& Answer);

} // namespace kvld
