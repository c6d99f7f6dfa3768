#pragma once
// The two calculation rules that are chosen from a list rather than ticked:
// the wall thickness and the construct pillar's section height. The project's
// rule tree and a component's own rules show them alike.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

inline constexpr std::string_view kWallThicknessRule = "墙厚规则";
inline constexpr std::string_view kConstructPillarRule = "构造柱截面高规则";

// Whether the rule node of that name is chosen from a drop-down.
bool IsChosenRule(std::string_view Name);

// The values a drop-down rule node offers; none for any other node.
std::vector<std::string> RuleChoices(std::string_view Name);

} // namespace kvld
