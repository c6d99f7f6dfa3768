#pragma once
// The display tree of a calculation-rule list: one node per rule and per
// branch, which a tree grid edits and the root writes back into the branches.
// Nodes point at branches of the list they were built from; whoever reassigns
// or frees that list builds the tree again (or empties it) before it is read.
#include "Library/BaseItem/unBaseItem.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaResvLenQDRuleList;
class TCaResvLenRule;
class TCaResvLenRuleBranch;
class TCaResvLenRuleList;
class TCaResvLenRuleListBase;

class TCaResvRuleNode : public TBaseItem {
    KVLD_CLASS(TCaResvRuleNode, TBaseItem)

public:
    TCaResvRuleNode() = default;

    std::string GetBranchName() const { return FBranchName; }
    void SetBranchName(std::string_view Value) { FBranchName = Value; }
    std::string GetBranchValue() const { return FBranchValue; }
    void SetBranchValue(std::string_view Value) { FBranchValue = Value; }
    std::string GetValue() const { return FValue; }
    void SetValue(std::string_view Value) { FValue = Value; }
    std::string GetDefValue() const { return FDefValue; }
    void SetDefValue(std::string_view Value) { FDefValue = Value; }
    std::string GetDispName() const { return FDispName; }
    void SetDispName(std::string_view Value) { FDispName = Value; }
    // The branch shown (not owned); nullptr on rule nodes and the root.
    TCaResvLenRuleBranch* GetBranch() const { return FBranch; }
    void SetBranch(TCaResvLenRuleBranch* Value) { FBranch = Value; }

    // "COL" answers the display name; every other name is a published property.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    // Raises "TCaResvRuleNode.Equals方法未实现!".
    bool Equals(TObject* Other) override;

protected:
    // Every leaf below writes its texts into its branch.
    void ApplySubtree() const;

private:
    std::string FBranchName;
    std::string FBranchValue;
    std::string FValue;
    std::string FDefValue;
    std::string FDispName;
    TCaResvLenRuleBranch* FBranch = nullptr;
};

class TCaResvRuleRoot : public TCaResvRuleNode {
    KVLD_CLASS(TCaResvRuleRoot, TCaResvRuleNode)

public:
    TCaResvRuleRoot() = default;

    std::string GetCode() const { return FCode; }
    void SetCode(std::string_view Value) { FCode = Value; }
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    const std::vector<std::string>& CondList() const { return FCondList; }
    // The last rule visited by the last build; nullptr when it visited none.
    TCaResvLenRule* GetRule() const { return FRule; }

    // The whole list; nothing for nil.
    void BuildAll(TCaResvLenRuleListBase* List);
    // The list for one component: the entity and template rules keep only the
    // first-level branches of the component's category. Nothing for nil or
    // when no rule has a branch of that category (the tree keeps what it had).
    void BuildForComponentQD(TCaResvLenQDRuleList* List, TCaBaseComponent* Component);
    void BuildForComponentDE(TCaResvLenRuleList* List, TCaBaseComponent* Component);
    // Every leaf into its branch; without rule nodes, the root's value into the
    // remembered rule.
    void ApplyToRules();
    // Some rule has a first-level branch valued the component's category.
    static bool HasRuleForCategory(const TCaResvLenRuleListBase* List, TCaBaseComponent* Component);
    // No nodes and no remembered rule: what a caller does before the list the
    // tree came from is replaced.
    void Reset();

    // Raises "TCaResvRuleRoot.Equals方法未实现!".
    bool Equals(TObject* Other) override;

private:
    // Category empty: every branch; else the filtered rules (FilterRules)
    // keep only branches whose value begins with exactly that text as its
    // first character.
    void Build(TCaResvLenRuleListBase* List, std::string_view Category, const char* const* FilterRules);

    std::string FCode;
    std::string FName;
    std::vector<std::string> FCondList;
    TCaResvLenRule* FRule = nullptr;
};
