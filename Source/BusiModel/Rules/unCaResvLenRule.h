#pragma once
// The rule of the calculation-rule trees: a model rule whose first-level
// branches are calculation-rule branches (with display names and additive
// values).
#include "BusiModel/Rules/unCaResvLenRuleBranch.h"
#include "BusiModel/Rules/unCaRule.h"

class TCaResvLenRule : public TCaRule {
    KVLD_CLASS(TCaResvLenRule, TCaRule)

public:
    using TCaRule::TCaRule;

    TCaResvLenRuleBranch* AddBranch(std::string_view CondName, std::string_view Value) override;
    TCaResvLenRuleBranch* GetBranch(int Index) const override;

    // Copies from another calculation rule only.
    void Assign(const TCaRule& Source) override;

protected:
    std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue) override;
};
