/*
 * Keeps decision rules in an owning list; rules are only appended, so an index stays valid until
 * Clear.
 */
#include "BusiModel/Rules/unRuleList.h"

KVLD_DEFINE_CLASS(TRuleList, TObject, nullptr, {})

TRuleList::~TRuleList() = default;

TCaRule* TRuleList::GetRule(int Index) const
{
    if (Index < 0 || Index >= GetCount())
        return nullptr;
    return FRules[static_cast<std::size_t>(Index)].get();
}

int TRuleList::AddRule(std::unique_ptr<TCaRule> Rule)
{
    FRules.push_back(std::move(Rule));
    return GetCount() - 1;
}
