/*
 * Pins down how a rule name and its current text turn into an answer: the plain wording comes back
 * as itself, while other texts, empty included, give the 折算 wording.
 */
#include "BusiModel/Params/unCaParamComStrs.h"

#include <gtest/gtest.h>

#include <string>

TEST(ParamComStrs, RuleAnswersFollowTheRulesCurrentText)
{
    struct Case {
        const char* FRule;
        const char* FText;
        const char* FAnswer;
    };
    const Case cases[] = {
        {"清单墙厚规则", "墙厚", "墙厚"},
        {"定额墙厚规则", "折算厚度", "折算厚度"},
        {"清单墙厚规则", "", "折算厚度"},
        {"定额构造柱截面高规则", "柱截面高", "柱截面高"},
        {"清单构造柱截面高规则", "其他", "折算柱截面高"},
    };
    for (const Case& c : cases) {
        std::string answer = "?";
        EXPECT_TRUE(kvld::GetParamRuleAnswer(c.FRule, c.FText, answer)) << c.FRule;
        EXPECT_EQ(answer, c.FAnswer) << c.FRule << " " << c.FText;
    }
    // The whole name has to match; near misses return false and leave the caller's string alone.
    for (const char* other : {"墙厚规则", "计算设置", "清单", "清单墙厚规则2"}) {
        std::string answer = "kept";
        EXPECT_FALSE(kvld::GetParamRuleAnswer(other, "墙厚", answer)) << other;
        EXPECT_EQ(answer, "kept");
    }
}
