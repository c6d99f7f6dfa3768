#pragma once
// A decision rule: a code (the question it answers, such as "墙厚规则"), a
// caption, and a tree of branches that leads from the facts of a case (a
// condition set) to an answer text. A rule without branches answers its own
// value.
#include "Library/Rules/unRuleBranch.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCondSet;

class TRule : public TObject, public IRuleBranch {
    KVLD_CLASS(TRule, TObject)

public:
    TRule(std::string_view Code = {}, std::string_view Name = {});
    ~TRule() override;
    TRule(const TRule&) = delete;
    TRule& operator=(const TRule&) = delete;

    const std::string& GetCode() const { return FCode; }
    void SetCode(std::string_view Value) { FCode = Value; }
    const std::string& GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    // The rule's own texts, whether or not it has branches.
    virtual void SetValue(std::string_view Value) { FValue = Value; }
    virtual std::string GetValue() const { return FValue; }
    virtual void SetDefValue(std::string_view Value) { FDefValue = Value; }
    virtual std::string GetDefValue() const { return FDefValue; }
    // Adds text to the value, as a reader that gets it in pieces does.
    void AppendValue(std::string_view Text) { FValue += Text; }
    // The first-level branch's BranchName, "=" and BranchValue; empty out of range.
    std::string GetBranchText(int Index) const;

    // The answer for a case: true and the leaf's value the facts lead to, false
    // and an empty text when they lead nowhere. Within a level the first branch
    // whose "name=value" equals a condition's text (ASCII case ignored) is taken;
    // the branch valued "ELSECONDVAL" is taken when nothing else of the level
    // matches. There is no backtracking.
    virtual bool Evaluate(const TCondSet& Conditions, std::string& Answer) const;

    // IRuleBranch
    TObject* GetSelf() override { return this; }
    // The first-level branch with this name and value, appended when there is
    // none; nullptr, without a message, when the level tests another name.
    TRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue) override;
    void DeleteBranch(int Index) override;
    TRuleBranch* GetBranch(int Index) const override;
    std::string GetBranchName(int Index) const override;
    std::string GetBranchValue(int Index) const override;
    int IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const override;
    void ClearBranches() override { FBranches.Clear(); }
    int BranchCount() const override { return FBranches.Count(); }

protected:
    // Factory of first-level branches.
    virtual std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue);
    // The walk of Evaluate. With FallbackNeedsCondition the "ELSECONDVAL"
    // branch is compared like the others and becomes the fallback only when the
    // set holds the level's condition with another value.
    bool Walk(const TCondSet& Conditions, bool FallbackNeedsCondition, std::string& Answer) const;
    // The leaf the walk ends on; nullptr when the facts lead nowhere (also for
    // a rule without branches).
    const TRuleBranch* WalkToLeaf(const TCondSet& Conditions, bool FallbackNeedsCondition) const;
    // Copies code, name, texts and the first level (through CreateBranch).
    void AssignRule(const TRule& Source);

private:
    std::string FCode;
    std::string FName;
    std::string FValue;
    std::string FDefValue;
    kvld::TRuleLevel FBranches;
};
