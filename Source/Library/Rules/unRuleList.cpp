/*
 * Keeps decision rules in an owning vector and finds them by code with a linear search that
 * ignores ASCII case. Adding by code reuses a rule already present, while the overload that takes
 * a finished rule appends without that check.
 */
#include "Library/Rules/unRuleList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TRuleList, TObject, nullptr, {})

TRuleList::~TRuleList() = default;

std::unique_ptr<TRule> TRuleList::CreateRule(std::string_view Code, std::string_view Name)
{
    return std::make_unique<TRule>(Code, Name);
}

TRule* TRuleList::AddRule(std::string_view Code, std::string_view Name)
{
    // A code not found gives -1, which GetRule turns into nullptr, so a new rule is made.
    if (TRule* rule = GetRule(IndexOfRule(Code)))
        return rule;
    return GetRule(AddRule(CreateRule(Code, Name)));
}

int TRuleList::AddRule(std::unique_ptr<TRule> Rule)
{
    FRules.push_back(std::move(Rule));
    return Count() - 1;
}

void TRuleList::DeleteRule(int Index)
{
    if (Index >= 0 && Index < Count())
        FRules.erase(FRules.begin() + Index);
}

TRule* TRuleList::GetRule(int Index) const
{
    return Index >= 0 && Index < Count() ? FRules[static_cast<std::size_t>(Index)].get() : nullptr;
}

int TRuleList::IndexOfRule(std::string_view Code) const
{
    for (int i = 0; i < Count(); ++i)
        if (kvld::SameText(FRules[static_cast<std::size_t>(i)]->GetCode(), Code))
            return i;
    return -1;
}
