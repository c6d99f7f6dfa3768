/*
 * Pins which kind name a drawing's name yields, and the order in which the kinds are listed.
 */
#include "BusiModel/BluePrint/unCaBluePrintType.h"

#include <gtest/gtest.h>

TEST(TCaBluePrintType, KindFromNameTakesTheFirstRuleThatApplies)
{
    // 基础柱平面图 holds both 基础 and 柱 and yields 结构-柱图, so the column rule has to win over the
    // foundation rule.
    const struct {
        const char* FName;
        const char* FKind;
    } cases[] = {
        {"一层柱平面图", "结构-柱图"},   {"基础柱平面图", "结构-柱图"}, {"基础平面布置图", "结构-基础图"},
        {"桩位图", "结构-基础图"},       {"二层梁配筋图", "结构-梁图"}, {"屋面结构平面图", "结构-平面图"},
        {"一层平面图", "建筑平面图"},    {"结构说明", ""},              {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCaBluePrintType::GetTypeFromName(c.FName), c.FKind) << c.FName;
}

TEST(TCaBluePrintType, KindsInTheirOrder)
{
    const TCaBluePrintType types;
    EXPECT_EQ(types.GetKindNames(),
              (std::vector<std::string>{"结构-柱图", "结构-梁图", "建筑平面图", "结构-平面图", "结构-基础图"}));
}
