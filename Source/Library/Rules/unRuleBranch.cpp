/*
 * Stores the levels of a rule tree and keeps each branch either a leaf with texts or an inner node
 * with children. TRuleLevel owns the branches of one level and checks indexes, so the branch
 * methods can forward to it unchecked. TRuleBranch adds the switch between the two states: setting
 * a text drops the children, and adding a first child drops the texts. Assign and Equals recurse
 * through the children.
 */
#include "Library/Rules/unRuleBranch.h"

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"

KVLD_DEFINE_CLASS(TRuleBranch, TObject, nullptr, {})

namespace kvld {

TRuleBranch* TRuleLevel::At(int Index) const
{
    return Index >= 0 && Index < Count() ? FBranches[static_cast<std::size_t>(Index)].get() : nullptr;
}

std::string TRuleLevel::NameAt(int Index) const
{
    const TRuleBranch* branch = At(Index);
    return branch ? branch->GetBranchName() : std::string();
}

std::string TRuleLevel::ValueAt(int Index) const
{
    const TRuleBranch* branch = At(Index);
    return branch ? branch->GetBranchValue() : std::string();
}

std::string TRuleLevel::TextAt(int Index) const
{
    const TRuleBranch* branch = At(Index);
    return branch ? branch->GetBranchName() + "=" + branch->GetBranchValue() : std::string();
}

int TRuleLevel::IndexOf(std::string_view BranchName, std::string_view BranchValue) const
{
    for (int i = 0; i < Count(); ++i)
        if (SameText(NameAt(i), BranchName) && SameText(ValueAt(i), BranchValue))
            return i;
    return -1;
}

// Takes ownership; the returned pointer stays valid when the vector grows, since only the
// unique_ptr moves, and ends when the branch is erased or the level cleared.
TRuleBranch* TRuleLevel::Append(std::unique_ptr<TRuleBranch> Branch)
{
    return FBranches.emplace_back(std::move(Branch)).get();
}

bool TRuleLevel::Erase(int Index)
{
    if (Index < 0 || Index >= Count())
        return false;
    // Frees the branch with its whole subtree and moves later branches down by one index.
    FBranches.erase(FBranches.begin() + Index);
    return true;
}

} // namespace kvld

TRuleBranch::TRuleBranch(std::string_view BranchName, std::string_view BranchValue)
    : FBranchName(BranchName), FBranchValue(BranchValue)
{
}

TRuleBranch::~TRuleBranch() = default;

void TRuleBranch::SetValue(std::string_view Value)
{
    // The children have to go first, because GetValue reads empty as long as there are any.
    ClearBranches();
    FValue = Value;
}

std::string TRuleBranch::GetValue() const { return FChildren.Empty() ? FValue : std::string(); }

void TRuleBranch::SetDefValue(std::string_view Value)
{
    ClearBranches();
    FDefValue = Value;
}

std::string TRuleBranch::GetDefValue() const { return FChildren.Empty() ? FDefValue : std::string(); }

std::string TRuleBranch::GetBranchText(int Index) const { return FChildren.TextAt(Index); }

TRuleBranch* TRuleBranch::AddBranch(std::string_view BranchName, std::string_view BranchValue)
{
    // The first child turns a leaf into an inner node, so the stored texts go now and cannot
    // reappear when the children are removed later.
    if (FChildren.Empty()) {
        FValue.clear();
        FDefValue.clear();
    } else if (!kvld::SameText(FChildren.NameAt(0), BranchName)) {
        throw kvld::EAssertionFailed("分支必须遵循\"branchName相同，branchValue各异\"的规则,本层BranchName: " + FBranchName);
    }
    // Adding an existing pair, even in other ASCII case, gives the present child with its subtree
    // untouched.
    if (const int index = IndexOfBranch(BranchName, BranchValue); index >= 0)
        return GetBranch(index);
    return FChildren.Append(CreateBranch(BranchName, BranchValue));
}

void TRuleBranch::DeleteBranch(int Index)
{
    // Emptiness alone is not enough: a leaf has no children either, and an index out of range
    // would then wipe its texts.
    if (FChildren.Erase(Index) && FChildren.Empty()) {
        FValue.clear();
        FDefValue.clear();
    }
}

TRuleBranch* TRuleBranch::GetBranch(int Index) const { return FChildren.At(Index); }

std::string TRuleBranch::GetBranchName(int Index) const { return FChildren.NameAt(Index); }

std::string TRuleBranch::GetBranchValue(int Index) const { return FChildren.ValueAt(Index); }

int TRuleBranch::IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const
{
    return FChildren.IndexOf(BranchName, BranchValue);
}

std::unique_ptr<TRuleBranch> TRuleBranch::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TRuleBranch>(BranchName, BranchValue);
}

void TRuleBranch::Assign(const TRuleBranch& Source)
{
    // Self-assignment would clear the very children about to be copied.
    if (&Source == this)
        return;
    FBranchName = Source.FBranchName;
    FBranchValue = Source.FBranchValue;
    FValue = Source.FValue;
    FDefValue = Source.FDefValue;
    FChildren.Clear();
    // Each child comes from this object's CreateBranch, so the copy gets the class the target
    // makes, not that of the source's child.
    for (int i = 0; i < Source.BranchCount(); ++i)
        FChildren.Append(CreateBranch(Source.GetBranchName(i), {}))->Assign(*Source.GetBranch(i));
}

bool TRuleBranch::Equals(const TRuleBranch& Other) const
{
    // Class names are compared as text, not as pointers. Names and values must match exactly here,
    // so "a" and "A" differ although IndexOf treats them as equal.
    if (std::string_view(ClassName()) != Other.ClassName() || BranchCount() != Other.BranchCount()
        || FBranchName != Other.FBranchName || FBranchValue != Other.FBranchValue || GetValue() != Other.GetValue()
        || GetDefValue() != Other.GetDefValue())
        return false;
    // The counts are known to be equal, so neither GetBranch gives nullptr; the same children in
    // another order make the branches unequal.
    for (int i = 0; i < BranchCount(); ++i)
        if (!GetBranch(i)->Equals(*Other.GetBranch(i)))
            return false;
    return true;
}
