/*
 * Narrows the model rule to calculation-rule branches: CreateBranch makes the first-level branches
 * of that class, which is what allows the static casts in AddBranch and GetBranch.
 */
#include "BusiModel/Rules/unCaResvLenRule.h"

KVLD_DEFINE_CLASS(TCaResvLenRule, TCaRule, nullptr, {})

TCaResvLenRuleBranch* TCaResvLenRule::AddBranch(std::string_view CondName, std::string_view Value)
{
    return static_cast<TCaResvLenRuleBranch*>(TCaRule::AddBranch(CondName, Value));
}

TCaResvLenRuleBranch* TCaResvLenRule::GetBranch(int Index) const
{
    return static_cast<TCaResvLenRuleBranch*>(TCaRule::GetBranch(Index));
}

std::unique_ptr<TRuleBranch> TCaResvLenRule::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TCaResvLenRuleBranch>(BranchName, BranchValue);
}

void TCaResvLenRule::Assign(const TCaRule& Source)
{
    // A source of another class is ignored and leaves this rule as it was.
    if (dynamic_cast<const TCaResvLenRule*>(&Source))
        TCaRule::Assign(Source);
}
