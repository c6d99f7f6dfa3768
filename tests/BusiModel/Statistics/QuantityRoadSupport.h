#pragma once
// What the quantity-road tests share: every kind grouped by its sub-class and
// concrete grade and named after its sub-class, and a bill item of the
// project made by code and units.
#include "BusiModel/Statistics/kvldStatisticsState.h"
#include "BusiModel/Statistics/unCaComponentFartherSummaryParamList.h"
#include "BusiModel/Statistics/unCaComponentRuleParam.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "BusiModel/Statistics/unCaFartherSummaryRuleList.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "BusiModel/Statistics/unCaRuleParamList.h"

#include <memory>
#include <string_view>

namespace kvld::test {

struct TGroupBySubClass {
    TGroupBySubClass()
    {
        auto rule = std::make_unique<TCaFartherSummaryRule>("默认", "默认");
        rule->AddBranch("属性", "名称")->SetValue("[构件小类]");
        rule->AddBranch("属性", "参数列表")->SetValue("砼强度等级");
        kvld::FarSummaryRuleList().Add(std::move(rule));
        TCaComponentRuleParam* entry = kvld::FarSummaryParamList().AddEntry();
        for (const char* code : {"构件小类", "砼强度等级"}) {
            TCaFartherSummaryParamItem* item = entry->GetParamList().AddParamItem();
            item->SetCode(code);
            item->SetIsBranchCond(std::string_view(code) == "构件小类");
        }
    }
    ~TGroupBySubClass()
    {
        kvld::FarSummaryRuleList().Clear();
        kvld::FarSummaryParamList().Reset();
    }
    TGroupBySubClass(const TGroupBySubClass&) = delete;
    TGroupBySubClass& operator=(const TGroupBySubClass&) = delete;
};

inline TCaListing* AddListing(TCaQDDEItemList& Items, std::string_view Code, std::string_view Units)
{
    std::unique_ptr<TCaListing> made(kvld::NewObject<TCaListing>());
    made->SetOwner(&Items);
    made->SetCode(Code);
    made->SetUnits(Units);
    Items.Add(made.get());
    return made.release();
}

} // namespace kvld::test
