#pragma once
// The loaded bill standard's secondary-summary files as the statistics tests
// need them: frame beams are grouped by concrete grade and section, named
// "框架梁 <grade> <section>", and their sub-class is a branch condition.
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include <memory>
#include <string_view>

namespace kvld::test {

// Fills the program-wide lists for the life of the scope.
struct TFrameBeamGrouping {
    TFrameBeamGrouping()
    {
        auto rule = std::make_unique<TCaFartherSummaryRule>("框架梁", "框架梁");
        rule->AddBranch("属性", "名称")->SetValue("框架梁[砼强度等级][截面尺寸]");
        rule->AddBranch("属性", "参数列表")->SetValue("砼强度等级,截面尺寸");
        FarSummaryRuleList().Add(std::move(rule));
        FarSummaryRuleList().Add(std::make_unique<TCaFartherSummaryRule>("默认", "默认"));
        TCaComponentRuleParam* entry = FarSummaryParamList().AddEntry();
        entry->GetCategoryList().FindOrAddCategory("梁")->FindOrAddSubClass("框架梁");
        for (const char* code : {"构件小类", "砼强度等级", "截面尺寸", "梁板关系"}) {
            TCaFartherSummaryParamItem* item = entry->GetParamList().AddParamItem();
            item->SetCode(code);
            item->SetIsBranchCond(std::string_view(code) == "构件小类");
        }
    }
    ~TFrameBeamGrouping()
    {
        FarSummaryRuleList().Clear();
        FarSummaryParamList().Reset();
    }
    TFrameBeamGrouping(const TFrameBeamGrouping&) = delete;
    TFrameBeamGrouping& operator=(const TFrameBeamGrouping&) = delete;
};

} // namespace kvld::test
