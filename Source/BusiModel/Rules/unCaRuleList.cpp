/*
 * Makes its entries as TCaRule and finds them by exact code, in list order, passing over entries
 * of another type.
 */
#include "BusiModel/Rules/unCaRuleList.h"

KVLD_DEFINE_CLASS(TCaRuleList, TRuleList, nullptr, {})

TCaRule* TCaRuleList::FindRule(std::string_view Code) const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* rule = dynamic_cast<TCaRule*>(GetRule(i)); rule && rule->GetCode() == Code)
            return rule;
    return nullptr;
}

std::unique_ptr<TRule> TCaRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TCaRule>(Code, Name);
}
