/*
 * Answers a case by walking a tree of branches from the rule down to a leaf, comparing
 * "name=value" texts with the facts at each level. Evaluate calls Walk, which handles a rule
 * without branches itself and leaves the rest to WalkToLeaf. The rule holds its first level in
 * FBranches, to which the branch methods forward; each deeper level belongs to the branch above
 * it.
 */
#include "Library/Rules/unRule.h"

#include "Library/Rules/unCondSet.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TRule, TObject, nullptr, {})

TRule::TRule(std::string_view Code, std::string_view Name) : FCode(Code), FName(Name) {}

TRule::~TRule() = default;

std::string TRule::GetBranchText(int Index) const { return FBranches.TextAt(Index); }

TRuleBranch* TRule::AddBranch(std::string_view BranchName, std::string_view BranchValue)
{
    // Comparing with the first branch is enough, as a level grown here shares one condition name;
    // an empty level accepts any name.
    if (!FBranches.Empty() && !kvld::SameText(FBranches.NameAt(0), BranchName))
        return nullptr;
    if (const int index = IndexOfBranch(BranchName, BranchValue); index >= 0)
        return GetBranch(index);
    return FBranches.Append(CreateBranch(BranchName, BranchValue));
}

void TRule::DeleteBranch(int Index) { FBranches.Erase(Index); }

TRuleBranch* TRule::GetBranch(int Index) const { return FBranches.At(Index); }

std::string TRule::GetBranchName(int Index) const { return FBranches.NameAt(Index); }

std::string TRule::GetBranchValue(int Index) const { return FBranches.ValueAt(Index); }

int TRule::IndexOfBranch(std::string_view BranchName, std::string_view BranchValue) const
{
    return FBranches.IndexOf(BranchName, BranchValue);
}

std::unique_ptr<TRuleBranch> TRule::CreateBranch(std::string_view BranchName, std::string_view BranchValue)
{
    return std::make_unique<TRuleBranch>(BranchName, BranchValue);
}

bool TRule::Evaluate(const TCondSet& Conditions, std::string& Answer) const { return Walk(Conditions, false, Answer); }

bool TRule::Walk(const TCondSet& Conditions, bool FallbackNeedsCondition, std::string& Answer) const
{
    Answer.clear();
    // Must come before the walk, because WalkToLeaf gives nullptr for a rule without branches and
    // its own value would be lost.
    if (FBranches.Empty()) {
        Answer = FValue;
        return true;
    }
    const TRuleBranch* leaf = WalkToLeaf(Conditions, FallbackNeedsCondition);
    if (!leaf)
        return false;
    Answer = leaf->GetValue();
    return true;
}

const TRuleBranch* TRule::WalkToLeaf(const TCondSet& Conditions, bool FallbackNeedsCondition) const
{
    try {
        const IRuleBranch* node = this;
        const TRuleBranch* current = nullptr;
        const TRuleBranch* fallback = nullptr;
        int i = 0;
        // Going down drops the fallback of the level just left, so a dead end further down cannot
        // return to it.
        const auto descend = [&](const TRuleBranch* Branch) {
            current = Branch;
            node = Branch;
            fallback = nullptr;
        };
        while (node->BranchCount() > 0 && i < node->BranchCount()) {
            const auto* branch = static_cast<const TRuleBranch*>(node->GetBranch(i));
            const bool isElse = branch->GetBranchValue() == kvld::kElseCondVal;
            bool descended = false;
            // Only noted here, since a later branch of the same level may still match and then
            // wins.
            if (isElse && !FallbackNeedsCondition) {
                fallback = branch;
            } else {
                const std::string text = branch->GetBranchName() + "=" + branch->GetBranchValue();
                for (int c = 0; c < Conditions.Count(); ++c) {
                    if (kvld::SameText(text, Conditions.GetCondText(c))) {
                        descend(branch);
                        descended = true;
                        break;
                    }
                    // With A=3 in the set, an A=ELSECONDVAL branch becomes the fallback; a set
                    // without A leaves it unused.
                    if (isElse && kvld::SameText(Conditions.GetCondName(c), branch->GetBranchName())
                        && !kvld::SameText(Conditions.GetCondValueAt(c), branch->GetBranchValue()))
                        fallback = branch;
                }
            }
            i = descended ? 0 : i + 1;
            // The fallback is taken only once the level is used up. For branches A=1 and
            // A=ELSECONDVAL with the fact A=3, i reaches 2 and the walk goes on below the second
            // branch at i = 0.
            if (!descended && i == node->BranchCount() && fallback) {
                descend(fallback);
                i = 0;
            }
        }
        // A walk stuck on a level stops with current still having children, or null at the first
        // level; neither is an answer.
        if (current && current->BranchCount() == 0)
            return current;
    } catch (...) {
        // Evaluation never raises: a failure is no answer.
    }
    return nullptr;
}

void TRule::AssignRule(const TRule& Source)
{
    // Without this, clearing the branches would destroy the source before it is copied.
    if (&Source == this)
        return;
    FCode = Source.FCode;
    FName = Source.FName;
    FValue = Source.FValue;
    FDefValue = Source.FDefValue;
    FBranches.Clear();
    // The value can be passed empty because Assign overwrites it, then copies the subtree.
    for (int i = 0; i < Source.BranchCount(); ++i)
        FBranches.Append(CreateBranch(Source.GetBranchName(i), {}))->Assign(*Source.GetBranch(i));
}
