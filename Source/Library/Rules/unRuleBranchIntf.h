#pragma once
// The navigation a decision rule and each of its branches offer, so that one
// walk serves both. The rule owns its whole tree; nothing counts references.
#include <string>
#include <string_view>

class TObject;

class IRuleBranch {
public:
    // The rule or branch itself.
    virtual TObject* GetSelf() = 0;
    virtual IRuleBranch* AddBranch(std::string_view BranchName, std::string_view BranchValue) = 0;
    // Ignored out of range.
    virtual void DeleteBranch(int Index) = 0;
    // nullptr out of range.
    virtual IRuleBranch* GetBranch(int Index) const = 0;
    // Empty out of range.
    virtual std::string GetBranchName(int Index) const = 0;
    virtual std::string GetBranchValue(int Index) const = 0;
    virtual int IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const = 0;
    virtual void ClearBranches() = 0;
    virtual int BranchCount() const = 0;

protected:
    ~IRuleBranch() = default;
};
