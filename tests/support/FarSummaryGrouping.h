#pragma once
// The loaded bill standard's secondary-summary files as the statistics tests
// need them: frame beams grouped by concrete grade and section, named
// "框架梁 <grade> <section>", or every kind grouped by its sub-class; the
// sub-class is a branch condition.
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace kvld::test {

// The program-wide lists hold only what the scope puts in them: the shipped
// files' rules are dropped at its start, and the lists are empty at its end.
struct TFarSummaryScope {
    TFarSummaryScope() { Empty(); }
    ~TFarSummaryScope() { Empty(); }
    static void Empty()
    {
        FarSummaryRuleList().Clear();
        FarSummaryParamList().Reset();
    }
    TFarSummaryScope(const TFarSummaryScope&) = delete;
    TFarSummaryScope& operator=(const TFarSummaryScope&) = delete;

protected:
    // A parameter entry of those codes, "构件小类" the branch condition.
    static TCaComponentRuleParam* AddParamEntry(std::initializer_list<const char*> Codes)
    {
        TCaComponentRuleParam* entry = FarSummaryParamList().AddEntry();
        for (const char* code : Codes) {
            TCaFartherSummaryParamItem* item = entry->GetParamList().AddParamItem();
            item->SetCode(code);
            item->SetIsBranchCond(std::string_view(code) == "构件小类");
        }
        return entry;
    }
};

// Fills the program-wide lists for the life of the scope.
struct TFrameBeamGrouping : TFarSummaryScope {
    TFrameBeamGrouping()
    {
        auto rule = std::make_unique<TCaFartherSummaryRule>("框架梁", "框架梁");
        rule->AddBranch("属性", "名称")->SetValue("框架梁[砼强度等级][截面尺寸]");
        rule->AddBranch("属性", "参数列表")->SetValue("砼强度等级,截面尺寸");
        FarSummaryRuleList().Add(std::move(rule));
        FarSummaryRuleList().Add(std::make_unique<TCaFartherSummaryRule>("默认", "默认"));
        AddParamEntry({"构件小类", "砼强度等级", "截面尺寸", "梁板关系"})
            ->GetCategoryList()
            .FindOrAddCategory("梁")
            ->FindOrAddSubClass("框架梁");
    }
};

// Every kind grouped by its sub-class and concrete grade and named after its
// sub-class.
struct TGroupBySubClass : TFarSummaryScope {
    TGroupBySubClass()
    {
        auto rule = std::make_unique<TCaFartherSummaryRule>("默认", "默认");
        rule->AddBranch("属性", "名称")->SetValue("[构件小类]");
        rule->AddBranch("属性", "参数列表")->SetValue("砼强度等级");
        FarSummaryRuleList().Add(std::move(rule));
        AddParamEntry({"构件小类", "砼强度等级"});
    }
};

} // namespace kvld::test
