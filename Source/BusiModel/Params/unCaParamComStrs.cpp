/*
 * Maps a bill or quota rule name and its current text to one of two fixed answers, by comparing
 * the name without its prefix.
 */
#include "BusiModel/Params/unCaParamComStrs.h"

namespace kvld {

namespace {

constexpr std::string_view kBillPrefix = "清单";
constexpr std::string_view kQuotaPrefix = "定额";

// The rule name without its bill or quota prefix, empty when it has neither.
std::string_view RuleOf(std::string_view RuleName)
{
    for (std::string_view prefix : {kBillPrefix, kQuotaPrefix})
        if (RuleName.starts_with(prefix))
            return RuleName.substr(prefix.size());
    return {};
}

} // namespace

bool GetParamRuleAnswer(std::string_view RuleName, std::string_view RuleText, std::string& Answer)
{
    // 清单墙厚规则 loses 清单 and matches 墙厚规则; the text 墙厚 then answers 墙厚, any other text 折算厚度. A name
    // without a prefix becomes empty, matches neither rule and leaves Answer untouched.
    const std::string_view rule = RuleOf(RuleName);
    if (rule == kParamWallThickRule)
        Answer = RuleText == kParamWallThick ? kParamWallThick : kParamConvertedThick;
    else if (rule == kParamPillarSectionHeightRule)
        Answer = RuleText == kParamPillarSectionHeight ? kParamPillarSectionHeight : kParamConvertedPillarSectionHeight;
    else
        return false;
    return true;
}

} // namespace kvld
