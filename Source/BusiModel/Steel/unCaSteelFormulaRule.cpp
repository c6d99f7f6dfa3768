#include "BusiModel/Steel/unCaSteelFormulaRule.h"

#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Steel/kvldSteelRulesState.h"
#include "BusiModel/Steel/unCaRuleMatchSteelIntf.h"
#include "BusiModel/Steel/unCaSteelCond.h"
#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TCaSteelFormulaRule, TCaResvLenRule, nullptr, {})
KVLD_DEFINE_CLASS(TCaSteelFormulaRuleList, TCaRuleList, nullptr, {})

namespace {

constexpr const char* kUndefine = "undefine";

} // namespace

bool TCaSteelFormulaRule::Decide(const TCondSet& Conditions, std::string& Value, std::string& AddValue) const
{
    Value.clear();
    AddValue.clear();
    if (BranchCount() == 0) {
        Value = GetValue();
        return true;
    }
    const auto* leaf = dynamic_cast<const TCaResvLenRuleBranch*>(WalkToLeaf(Conditions, true));
    if (!leaf)
        return false;
    Value = leaf->GetValue();
    AddValue = leaf->GetAdditiveValue();
    return true;
}

std::unique_ptr<TRule> TCaSteelFormulaRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TCaSteelFormulaRule>(Code, Name);
}

int TCaSteelFormulaRuleList::SaveToStream(kvld::TStream*) { throw kvld::Exception("方法未实现"); }

std::string TCaSteelFormulaRuleList::MatchFormula(ICaRuleMatchSteel* CompSteel, std::string_view GroupCode,
                                                  std::string_view Qualifier)
{
    if (!CompSteel)
        return {};
    TCondSet conditions;
    const std::string steelType = CompSteel->GetSteelTypeChs();
    TCaBaseSteelCond* builder = GetCondFactory().GetCond(steelType);
    if (!builder)
        return {};
    builder->SetContext(GroupCode, Qualifier);
    builder->FillConditions(*CompSteel, conditions);

    std::string cached;
    if (GetCache().Find(conditions, cached) >= 0) {
        const std::size_t at = cached.find('@');
        if (at == std::string::npos)
            return cached;
        if (at + 1 < cached.size())
            CompSteel->SetSteelPicNum(std::string_view(cached).substr(at + 1));
        return cached.substr(0, at);
    }

    const auto* rule = dynamic_cast<const TCaSteelFormulaRule*>(FindRuleByCode(steelType));
    if (!rule)
        return {};
    std::string value;
    std::string addValue;
    rule->Decide(conditions, value, addValue);
    if (value.empty())
        return kUndefine;
    std::string toCache = value;
    if (!kvld::SameText(value, kUndefine)) {
        // A rule without a picture leaves the bar's own, as its cached answer
        // does: the first bar of a situation must not lose the figure every
        // later one keeps.
        if (!addValue.empty())
            CompSteel->SetSteelPicNum(addValue);
        toCache += "@" + addValue;
    }
    GetCache().Add(conditions, toCache);
    return value;
}

TCaSteelFormulaRuleList& GetSteelFormulaRuleList()
{
    auto& list = kvld::SteelRulesState().FFormulaRules;
    if (!list)
        list = std::make_unique<TCaSteelFormulaRuleList>();
    return *list;
}
