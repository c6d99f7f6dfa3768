/*
 * Checks the functions that turn a component's parameters into conditions, a group name and a
 * match with an existing group. The first tests work on condition lists made by hand, the later
 * ones on a component in a project with a rule and a parameter entry loaded. There BuildParamConds
 * comes first, because the rule lookups, BuildName and BuildSummaryConds all take the conditions
 * it collected. Results go into a list or text the caller passes in, and a list that is used again
 * holds only the newest result.
 */
#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"

#include "../../support/TestModel.h"
#include "support/FarSummaryGrouping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The condition is complete before it is added, and from then on it is left to the list; nothing
// here frees it.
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
    // Text outside brackets stays as it is, and each bracketed name becomes a space and its value:
    // 框架梁, then " C30", then " 300*600".
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("框架梁[砼强度等级][截面尺寸]", *conds),
              "框架梁 C30 300*600");
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("砼强度等级", *conds), "C30")
        << "without brackets the text names one condition";
    // A name without a condition still leaves its space, hence the blank at the end.
    EXPECT_EQ(TCaFartherSummaryCondMediator::BuildNameFromRule("梁[未知]", *conds), "梁 ");

    std::vector<std::string> names;
    TCaFartherSummaryCondMediator::SplitParams("砼强度等级,截面尺寸", names);
    EXPECT_EQ(names, (std::vector<std::string>{"砼强度等级", "截面尺寸"}));
    names.clear();
    // Two commas make three parts; the last one, after the closing comma, is empty but is kept.
    TCaFartherSummaryCondMediator::SplitParams("a, b,", names);
    EXPECT_EQ(names, (std::vector<std::string>{"a", " b", ""})) << "parts are not trimmed";
}

TEST(FartherSummaryCondMediator, ConditionsMatchWhateverTheirOrder)
{
    auto far = kvld::MakeObject<TCaFartherCompSummary>();
    AddCond(far->GetFarInputParamConds(), "构件名称", "框架梁 C30");
    AddCond(far->GetFarInputParamConds(), "砼强度等级", "C30");
    auto conds = kvld::MakeObject<TCaFarInputParamCondList>();
    // The same two pairs as in the group, in reverse order.
    AddCond(*conds, "砼强度等级", "C30");
    AddCond(*conds, "构件名称", "框架梁 C30");
    EXPECT_TRUE(TCaFartherSummaryCondMediator::Matches(far.get(), *conds));
    EXPECT_FALSE(TCaFartherSummaryCondMediator::Matches(nullptr, *conds));
    // Names and count still agree, so this one value alone must break the match.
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
    // The mark is handed on to each condition made from the item, as GetIsBranchCond shows below.
    item->SetIsBranchCond(true);
    ASSERT_TRUE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "框架梁"));
    // The value is not always taken over as given: 非单梁 is stored as 有梁板, while 框架梁 above stays
    // unchanged. The repeated code adds a second condition and does not replace the first.
    ASSERT_TRUE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "非单梁"));
    ASSERT_EQ(conds->GetCount(), 2);
    const TCaInputParamCond* cond = conds->GetCond(0);
    EXPECT_EQ(cond->GetName(), "构件小类");
    EXPECT_EQ(cond->GetValue(), "框架梁");
    EXPECT_TRUE(cond->GetIsSumField());
    EXPECT_TRUE(cond->GetIsBranchCond());
    EXPECT_EQ(conds->GetCond(1)->GetValue(), "有梁板");

    // Without an operator for the type the call answers false before anything is added, so the
    // list keeps its two conditions.
    item->SetOperateType("≥");
    EXPECT_FALSE(TCaFartherSummaryCondMediator::AddItemCond(*conds, *item, "300"));
    EXPECT_EQ(conds->GetCount(), 2) << "an unregistered type gives no condition";
}

} // namespace


namespace {

// The loaded standard's lists hold one rule and one parameter entry for a
// frame beam, and a default rule; a frame beam in a project reads them.
struct TMediatorScene {
    TMediatorScene()
    {
        // The project takes the list over; FComponents is only a way to reach it.
        FComponents =
            static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    }
    TCaComponent* Beam(const char* Grade, const char* Section, const char* Relation = "单梁")
    {
        auto* beam = FComponents->AddNew<TCaComponent>();
        beam->SetName("KL1");
        beam->SetCompCategory("梁");
        beam->SetCompSubClass("框架梁");
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* params = beam->GetParamList();
        for (auto [code, expr] : {std::pair{"砼强度等级", Grade}, {"截面尺寸", Section}, {"梁板关系", Relation}}) {
            TCaCompParam* param = params->Items(params->AddParam(code, code, etEditBox, pitCommon, ptText, "属性", false,
                                                                  expr));
            // Hidden parameters give no conditions, so the tests start with all three displayed
            // and hide one where they need to.
            param->SetIsDisplay(true);
        }
        // The conditions are built from calculated values, so the expressions are worked out
        // before the beam is handed back.
        params->CalculateParamList();
        return beam;
    }

    // Comes before the project, so the rule lists are filled before it is made and outlast it.
    kvld::test::TFrameBeamGrouping FGrouping;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FComponents;
};

// Keeps the order of the list, so comparing the result with a TPairs value checks the order of the
// conditions as well as their content.
std::vector<std::pair<std::string, std::string>> NamesAndValues(const TCaFarInputParamCondList& Conds)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (int i = 0; i < Conds.GetCount(); ++i)
        result.emplace_back(Conds.GetCond(i)->GetName(), Conds.GetCond(i)->GetValue());
    return result;
}

using TPairs = std::vector<std::pair<std::string, std::string>>;

} // namespace

TEST(FartherSummaryCondMediator, AComponentGivesItsParameterAndSummaryConditions)
{
    TMediatorScene scene;
    TCaComponent* beam = scene.Beam("C30", "300*600", "非单梁");
    auto params = kvld::MakeObject<TCaFarInputParamCondList>();
    // The sub-class heads the list although Beam adds no parameter for it: it comes from the
    // component. The relation 非单梁 arrives as 有梁板.
    TCaFartherSummaryCondMediator::BuildParamConds(beam, *params);
    EXPECT_EQ(NamesAndValues(*params),
              (TPairs{{"构件小类", "框架梁"}, {"砼强度等级", "C30"}, {"截面尺寸", "300*600"}, {"梁板关系", "有梁板"}}));

    std::string text;
    // The rule holds two texts: a pattern with bracketed names for the group's name, and a
    // comma-separated list of the parameters that become summary conditions. BuildName fills the
    // pattern from the conditions. Each call replaces what text held.
    TCaFartherSummaryCondMediator::GetRuleName(beam, *params, text);
    EXPECT_EQ(text, "框架梁[砼强度等级][截面尺寸]");
    TCaFartherSummaryCondMediator::GetRuleParams(beam, *params, text);
    EXPECT_EQ(text, "砼强度等级,截面尺寸");
    TCaFartherSummaryCondMediator::BuildName(beam, *params, text);
    EXPECT_EQ(text, "框架梁 C30 300*600");

    auto summary = kvld::MakeObject<TCaFarInputParamCondList>();
    // The name comes first, then the parameters the rule lists. 构件小类 and 梁板关系 are among the
    // collected conditions but not in that list, so they do not reach the summary.
    TCaFartherSummaryCondMediator::BuildSummaryConds(beam, summary.get(), *params);
    EXPECT_EQ(NamesAndValues(*summary),
              (TPairs{{"构件名称", "框架梁 C30 300*600"}, {"砼强度等级", "C30"}, {"截面尺寸", "300*600"}}));
    for (int i = 0; i < summary->GetCount(); ++i) {
        EXPECT_TRUE(summary->GetCond(i)->GetIsSumField());
        EXPECT_FALSE(summary->GetCond(i)->GetIsBranchCond());
    }
    TCaFartherSummaryCondMediator::BuildSummaryConds(beam, nullptr, *params); // no list: nothing happens

    // A hidden parameter gives no condition.
    beam->GetParamList()->FindParamByCode("截面尺寸")->SetIsDisplay(false);
    // The list still held four conditions. Three after this call, not seven, shows that it is
    // emptied first and that only the section is gone.
    TCaFartherSummaryCondMediator::BuildParamConds(beam, *params);
    EXPECT_EQ(params->GetCount(), 3);
}

TEST(FartherSummaryCondMediator, WithoutRuleOrEntryOnlyTheEmptyNameRemains)
{
    TMediatorScene scene;
    TCaComponent* beam = scene.Beam("C30", "300*600");
    // The beam keeps its displayed parameters, but the entry is looked up by category and
    // sub-class, and there is none for this pair. Without an entry no parameter is asked for.
    beam->SetCompCategory("柱");
    beam->SetCompSubClass("框架柱");
    auto params = kvld::MakeObject<TCaFarInputParamCondList>();
    TCaFartherSummaryCondMediator::BuildParamConds(beam, *params);
    EXPECT_EQ(params->GetCount(), 0) << "no entry for the pair, none for (默认, 默认)";
    auto summary = kvld::MakeObject<TCaFarInputParamCondList>();
    // The name condition is added even when its value is empty, so the summary list is never left
    // without one here.
    TCaFartherSummaryCondMediator::BuildSummaryConds(beam, summary.get(), *params);
    EXPECT_EQ(NamesAndValues(*summary), (TPairs{{"构件名称", ""}})) << "the default rule answers empty texts";

    // Takes away the default rule too. The outcome is the same as with a default rule of empty
    // texts, and the reused list again holds one condition, not two.
    kvld::FarSummaryRuleList().Clear();
    TCaFartherSummaryCondMediator::BuildSummaryConds(beam, summary.get(), *params);
    EXPECT_EQ(NamesAndValues(*summary), (TPairs{{"构件名称", ""}}));
}
