// Strip-footing distribution-bar conditions: the end walk by the joint's
// answers, the middle part's fixed pair, and the start or end side by the
// part word.
#include "BusiModel/SteelCalcKinds/unCaTTJDistSteelCond.h"

#include "BusiModel/Steel/unCaTTJCompSteel.h"
#include "BusiModel/SteelCalc/CondPairs.h"
#include "Library/Rules/unCondSet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TPairs = kvld::test::TCondPairs;

TPairs Fill(TCaTTJCompDistributeSteel& Bar, std::string_view Part)
{
    TCaTTJDistSteelCond cond;
    cond.SetPartWord(Part);
    TCondSet conditions;
    cond.FillConditions(Bar, conditions);
    return kvld::test::PairsOf(conditions);
}

} // namespace

TEST(TTJDistSteelCond, EndsWalkTheJointAndTheMiddleItsType)
{
    auto bar = kvld::MakeObject<TCaTTJCompDistributeSteel>();
    bar->SetIntersectComp(true, "砼条基");
    bar->SetJunction(true, "T形");
    bar->SetThrough(true, true);
    bar->SetIntersectComp(false, "独立基础");
    EXPECT_EQ(Fill(*bar, "左端点长度"),
              (TPairs{{"长度类型", "端点长度"}, {"相交构件", "砼条基"}, {"相交类型", "T形"}, {"是否贯通", "是"}}));
    EXPECT_EQ(Fill(*bar, "右端点长度"), (TPairs{{"长度类型", "端点长度"}, {"相交构件", "独立基础"}}));
    EXPECT_EQ(Fill(*bar, "中部"), (TPairs{{"长度类型", "中部"}, {"端点类型", ""}}));
}

// The formula rules ask with the rule word "条基分布筋" and the part word
// behind it; the part word decides the walk.
TEST(TTJDistSteelCond, TheFormulaRulesContextNamesThePartAfterTheRuleWord)
{
    auto bar = kvld::MakeObject<TCaTTJCompDistributeSteel>();
    bar->SetIntersectComp(true, "无");
    TCaTTJDistSteelCond cond;
    const auto fill = [&](std::string_view Part) {
        cond.SetContext("条基分布筋", Part);
        TCondSet conditions;
        cond.FillConditions(*bar, conditions);
        return kvld::test::PairsOf(conditions);
    };
    EXPECT_EQ(fill("中部"), (TPairs{{"长度类型", "中部"}, {"端点类型", ""}}));
    EXPECT_EQ(fill("左端点长度"), (TPairs{{"长度类型", "端点长度"}, {"相交构件", "无"}}));
}
