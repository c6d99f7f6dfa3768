#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void AddCond(TCaFarInputParamCondList& List, const char* Name, const char* Value)
{
    auto* cond = kvld::NewObject<TCaInputParamCond>();
    cond->SetOwner(&List);
    cond->SetName(Name);
    cond->SetValue(Value);
    List.Add(cond);
}

TEST(FartherSummaryCondMediator, TheNameJoinsTheValuesTheRuleNames)
{
    auto conds = kvld::MakeObject<TCaFarInputParamCondList>();
    AddCond(*conds, "砼强度等级", "C30");
    AddCond(*conds, "截面尺寸", "300*600");
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("框架梁[砼强度等级][截面尺寸]", *conds),
              "框架梁 C30 300*600");
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("砼强度等级", *conds), "C30")
        << "without brackets the text names one condition";
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("梁[未知]", *conds), "梁 ");

    std::vector<std::string> names;
    TCaFartherSummaryCondMediator::SplitParams("砼强度等级,截面尺寸", names);
    EXPECT_EQ(names, (std::vector<std::string>{"砼强度等级", "截面尺寸"}));
    names.clear();
    TCaFartherSummaryCondMediator::SplitParams("a, b,", names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", " b", ""})) << "parts are not trimmed";
}

TEST(FartherSummaryCondMediator, ConditionsMatchWhateverTheirOrder)
{
    auto far = kvld::MakeObject<TCaFartherCompSummary>();
    AddCond(far->GetFarInputParamConds(), "构件名称", "框架梁 C30");
    AddCond(far->GetFarInputParamConds(), "砼强度等级", "C30");
    auto conds = kvld::MakeObject<TCaFarInputParamCondList>();
    AddCond(*conds, "砼强度等级", "C30");
    AddCond(*conds, "构件名称", "框架梁 C30");
    EXPECT_TRUE(TCaFartherSummaryCondMediator::Matches(far.get(), *conds));
    EXPECT_FALSE(TCaFartherSummaryCondMediator::Matches(nullptr, *conds));
    conds->GetCond(0)->SetValue("C35");
    EXPECT_FALSE(TCaFartherSummaryCondMediator::Matches(far.get(), *conds));
    AddCond(*conds, "截面尺寸", "300*600");
    EXPECT_FALSE(TCaFartherSummaryCondMediator::Matches(far.get(), *conds)) << "another count";
}

TEST(FartherSummaryCondMediator, AnItemMakesItsConditionThroughItsOperator)
{
    auto conds = kvld::MakeObject<TCaFarInputParamCondList>();
    auto item = kvld::MakeObject<TCaFartherSummaryParamItem>();
    item->SetCode("构件小类");
    item->SetIsBranchCond(true);
    ASSERT_TRUE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "框架梁"));
    ASSERT_TRUE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "非单梁"));
    ASSERT_EQ(conds->GetCount(), 2);
    const TCaInputParamCond* cond = conds->GetCond(0);
    EXPECT_EQ(cond->GetName(), "构件小类");
    EXPECT_EQ(cond->GetValue(), "框架梁");
    EXPECT_TRUE(cond->GetIsSumField());
    EXPECT_TRUE(cond->GetIsBranchCond());
    EXPECT_EQ(conds->GetCond(1)->GetValue(), "有梁板");

    item->SetOperateType("≥");
    EXPECT_FALSE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "300"));
    EXPECT_EQ(conds->GetCount(), 2) << "an unregistered type gives no condition";
}

} // namespace

