#pragma once
// The branch of the calculation-rule trees and of the deduction rules: a model
// branch with the text the rule editors show for it (DISP) and, on a leaf, an
// additive value read beside the answer (ADDVAL).
#include "BusiModel/Rules/unCaRuleBranch.h"

#include <string>
#include <string_view>

class TCaResvLenRuleBranch : public TCaRuleBranch {
    KVLD_CLASS(TCaResvLenRuleBranch, TCaRuleBranch)

public:
    TCaResvLenRuleBranch(std::string_view BranchName, std::string_view BranchValue);

    const std::string& GetDispName() const { return FDispName; }
    void SetDispName(std::string_view Value) { FDispName = Value; }
    // Only a leaf carries one: it reads empty while the branch has children,
    // and setting it frees the children.
    std::string GetAdditiveValue() const;
    void SetAdditiveValue(std::string_view Value);

    // An edit while the current project is idle tells its settings manager
    // that the calculation rules (setting group 10) changed, then stores the
    // value as the base does.
    void SetValue(std::string_view Value) override;

    // Becoming an inner node also clears the additive value.
    TCaResvLenRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue) override;
    TCaResvLenRuleBranch* GetBranch(int Index) const override;

    // Also copies the display name and the additive value of such a branch.
    void Assign(const TRuleBranch& Source) override;
    // Also compares the display name and the additive value.
    bool Equals(const TRuleBranch& Other) const override;

protected:
    std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue) override;
    void AppendCondValAttrs(std::string& Out) const override;
    void AppendLeafAttrs(std::string& Out) const override;
    void WriteCondValAttrs(kvld::TXmlNode& Node) const override;
    void WriteLeafAttrs(kvld::TXmlNode& Node) const override;
    void ReadCondValAttrs(const TCaSAXAttributes& Attributes) override;
    void ReadCondValNode(const kvld::TXmlNode& Node) override;
    void ReadLeafAttrs(const TCaSAXAttributes& Attributes) override;
    void ReadLeafNode(const kvld::TXmlNode& Node) override;

private:
    std::string FDispName;
    std::string FAdditiveValue;
};
