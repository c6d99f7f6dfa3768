#pragma once
// One branch of a decision rule: it holds when the condition BranchName has the
// value BranchValue. A branch either carries the answer (a leaf, with Value and
// its default DefValue) or the next level of branches, which all test one
// further condition name ("branchName相同，branchValue各异"); names and values
// compare without regard to ASCII case.
#include "Library/Rules/unRuleBranchIntf.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TRuleBranch;

namespace kvld {

// The fallback branch value of a level (compared exactly).
inline constexpr std::string_view kElseCondVal = "ELSECONDVAL";

// One level of a rule tree: the owned branches of a rule or of a branch, in
// order. Index-based reads answer nullptr or empty texts out of range.
class TRuleLevel {
public:
    int Count() const { return static_cast<int>(FBranches.size()); }
    bool Empty() const { return FBranches.empty(); }
    TRuleBranch* At(int Index) const;
    std::string NameAt(int Index) const;
    std::string ValueAt(int Index) const;
    // Name, "=" and value run together.
    std::string TextAt(int Index) const;
    // The first branch whose name and value equal the arguments ignoring ASCII
    // case; -1 when none.
    int IndexOf(std::string_view BranchName, std::string_view BranchValue) const;
    TRuleBranch* Append(std::unique_ptr<TRuleBranch> Branch);
    // False out of range.
    bool Erase(int Index);
    void Clear() { FBranches.clear(); }

private:
    std::vector<std::unique_ptr<TRuleBranch>> FBranches;
};

} // namespace kvld

class TRuleBranch : public TObject, public IRuleBranch {
    KVLD_CLASS(TRuleBranch, TObject)

public:
    TRuleBranch(std::string_view BranchName, std::string_view BranchValue);
    ~TRuleBranch() override;
    TRuleBranch(const TRuleBranch&) = delete;
    TRuleBranch& operator=(const TRuleBranch&) = delete;

    const std::string& GetBranchName() const { return FBranchName; }
    const std::string& GetBranchValue() const { return FBranchValue; }
    void SetBranchValue(std::string_view Value) { FBranchValue = Value; }
    // Only a leaf has an answer: both read empty while the branch has children,
    // and setting either frees the children first.
    virtual void SetValue(std::string_view Value);
    virtual std::string GetValue() const;
    virtual void SetDefValue(std::string_view Value);
    virtual std::string GetDefValue() const;
    // The child's BranchName, "=" and BranchValue; empty out of range.
    std::string GetBranchText(int Index) const;

    // IRuleBranch
    TObject* GetSelf() override { return this; }
    // The child with this name and value, appended when there is none; a leaf
    // becomes an inner node (its texts are cleared). A name other than that of
    // the existing children fails the assertion '分支必须遵循"branchName相同，
    // branchValue各异"的规则,本层BranchName: ' followed by this branch's name.
    TRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue) override;
    // Deleting the last child makes the branch a leaf with empty texts.
    void DeleteBranch(int Index) override;
    TRuleBranch* GetBranch(int Index) const override;
    std::string GetBranchName(int Index) const override;
    std::string GetBranchValue(int Index) const override;
    int IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const override;
    void ClearBranches() override { FChildren.Clear(); }
    int BranchCount() const override { return FChildren.Count(); }

    // Deep copy of names, texts and children (children made by CreateBranch).
    virtual void Assign(const TRuleBranch& Source);
    // Same class, names and texts (exactly) and children, pairwise in order.
    virtual bool Equals(const TRuleBranch& Other) const;

protected:
    // Factory of children; derived branches answer their own class.
    virtual std::unique_ptr<TRuleBranch> CreateBranch(std::string_view BranchName, std::string_view BranchValue);
    // The stored texts, whether or not the branch has children.
    std::string FValue;
    std::string FDefValue;

private:
    std::string FBranchName;
    std::string FBranchValue;
    kvld::TRuleLevel FChildren;
};
