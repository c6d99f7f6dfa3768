#include "BusiModel/Statistics/unCaFartherSummaryCondMediator.h"

#include "BusiModel/Params/unCaInputCompParam.h"
#include "BusiModel/Statistics/unCaAnalyzeOperateTypeFactory.h"
#include "BusiModel/Statistics/unCaFarSummaryConds.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFartherSummaryParamItem.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <memory>
#include <string>

void TCaFartherSummaryCondMediator::SplitName(std::string_view RuleText, std::vector<std::string>& Names,
                                              std::string& Prefix)
{
    std::size_t open = RuleText.find('[');
    if (open == std::string_view::npos) {
        Names.emplace_back(RuleText);
        return;
    }
    Prefix = RuleText.substr(0, open);
    while (open != std::string_view::npos) {
        const std::size_t close = RuleText.find(']', open);
        if (close == std::string_view::npos) {
            Names.emplace_back(RuleText.substr(open + 1));
            return;
        }
        Names.emplace_back(RuleText.substr(open + 1, close - open - 1));
        RuleText.remove_prefix(close + 1);
        open = RuleText.find('[');
    }
}

void TCaFartherSummaryCondMediator::SplitParams(std::string_view RuleText, std::vector<std::string>& Names)
{
    for (std::size_t comma = RuleText.find(','); comma != std::string_view::npos; comma = RuleText.find(',')) {
        Names.emplace_back(RuleText.substr(0, comma));
        RuleText.remove_prefix(comma + 1);
    }
    Names.emplace_back(RuleText);
}

std::string TCaFartherSummaryCondMediator::BuildNameFromRule(std::string_view RuleText,
                                                             const TCaFarInputParamCondList& ParamConds)
{
    std::vector<std::string> names;
    std::string prefix;
    SplitName(RuleText, names, prefix);
    std::string name;
    for (const std::string& each : names)
        name += " " + ParamConds.GetValueByName(each);
    if (!prefix.empty())
        return std::string(TrimText(prefix)) + name;
    return std::string(TrimText(name));
}

bool TCaFartherSummaryCondMediator::Matches(TCaFartherCompSummary* FarSummary, const TCaFarInputParamCondList& Conds)
{
    if (!FarSummary)
        return false;
    const TCaFarInputParamCondList& held = FarSummary->GetFarInputParamConds();
    if (held.GetCount() != Conds.GetCount())
        return false;
    for (int i = 0; i < Conds.GetCount(); ++i) {
        TCaInputParamCond* cond = Conds.GetCond(i);
        if (!cond)
            return false;
        TCaInputParamCond* found = nullptr;
        for (int j = 0; j < held.GetCount() && !found; ++j)
            if (TCaInputParamCond* other = held.GetCond(j); other && kvld::SameText(other->GetName(), cond->GetName()))
                found = other;
        if (!found || found->GetName() != cond->GetName() || found->GetValue() != cond->GetValue())
            return false;
    }
    return true;
}

bool TCaFartherSummaryCondMediator::AddItemCond(TCaFarInputParamCondList& Conds, TCaFartherSummaryParamItem& Item,
                                                std::string_view Input)
{
    const std::unique_ptr<TCaBaseAnalyzeOperateType> op =
        GetAnalyzeOperateTypeFactory().CreateOperateType(Item.GetOperateType());
    if (!op)
        return false;
    std::string value;
    op->Analyze(Input, Item, value);
    if (value == "非单梁")
        value = "有梁板";
    auto* cond = kvld::NewObject<TCaInputParamCond>();
    cond->SetOwner(&Conds);
    cond->SetName(Item.GetCode());
    cond->SetValue(value);
    cond->SetIsSumField(true);
    cond->SetIsBranchCond(Item.GetIsBranchCond());
    Conds.Add(cond);
    return true;
}
