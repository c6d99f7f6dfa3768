/*
 * Checks rules, which are decision trees, and the list that holds them. Each level of branches
 * tests one condition name, and Evaluate descends by matching the values of a TCondSet until it
 * reaches a leaf, whose value is the answer. A branch valued ELSECONDVAL serves as the fallback of
 * its level. The tests also cover how branches change between leaf and inner node, because that
 * change discards texts or children.
 */
#include "Library/Rules/unRule.h"

#include "Library/Rules/unCondSet.h"
#include "Library/Rules/unRuleList.h"
#include "Platform/Core/kvldErrors.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using kvld::test::ErrorText;
using TConds = std::vector<std::pair<const char*, const char*>>;

// Returns whether an answer was found together with its text. The text starts as "stale" to show
// that Evaluate overwrites it in every case tested, with an empty string when nothing is found.
std::pair<bool, std::string> Ask(const TRule& Rule, const TConds& Conds)
{
    TCondSet set;
    for (const auto& [name, value] : Conds)
        set.AddCond(name, value);
    std::string answer = "stale";
    const bool found = Rule.Evaluate(set, answer);
    return {found, answer};
}

// 构件大类: 墙 -> 墙厚: 200 "a", ELSECONDVAL "b"; 板 "c"; ELSECONDVAL "d".
void Fill(TRule& Rule)
{
    TRuleBranch* wall = Rule.AddBranch("构件大类", "墙");
    wall->AddBranch("墙厚", "200")->SetValue("a");
    wall->AddBranch("墙厚", "ELSECONDVAL")->SetValue("b");
    Rule.AddBranch("构件大类", "ELSECONDVAL")->SetValue("d"); // the fallback need not stand last
    Rule.AddBranch("构件大类", "板")->SetValue("c");
}

TEST(Rule, PlainEvaluationTakesTheFallbackOfALevelWhereNothingMatches)
{
    TRule rule("R", "规则");
    Fill(rule);
    struct Case {
        TConds FConds;
        bool FFound;
        const char* FAnswer;
    };
    // With 墙 and a thickness of 300, the first level descends into 墙, the second finds no 300 and
    // takes its own fallback "b". The "d" of the first level is no longer in reach once 墙 has
    // matched.
    const Case cases[] = {
        {{{"构件大类", "墙"}, {"墙厚", "200"}}, true, "a"},
        {{{"墙厚", "200"}, {"构件大类", "墙"}}, true, "a"}, // the facts' order is free
        {{{"构件大类", "墙"}, {"墙厚", "300"}}, true, "b"},
        {{{"构件大类", "墙"}}, true, "b"},                  // a missing condition takes the fallback too
        {{{"构件大类", "板"}}, true, "c"},                  // a real match beats the fallback before it
        {{{"构件大类", "柱"}}, true, "d"},
        {{}, true, "d"},
        {{{"构件大类", "ELSECONDVAL"}}, true, "d"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ask(rule, c.FConds), std::make_pair(c.FFound, std::string(c.FAnswer)))
            << (c.FConds.empty() ? "" : c.FConds.back().second);

    TRule noFallback;
    noFallback.AddBranch("A", "1")->AddBranch("B", "1")->SetValue("x");
    noFallback.AddBranch("A", "2")->SetValue("y");
    // No backtracking: A=1 descends, then nothing of the level B matches.
    EXPECT_EQ(Ask(noFallback, {{"A", "1"}, {"B", "2"}}), std::make_pair(false, std::string()));
    EXPECT_EQ(Ask(noFallback, {{"A", "3"}}), std::make_pair(false, std::string()));
    // Condition names match regardless of case, so the facts a and b serve the levels A and B.
    EXPECT_EQ(Ask(noFallback, {{"a", "1"}, {"b", "1"}}), std::make_pair(true, std::string("x")));
    // Values are not trimmed: " 1" is not "1".
    EXPECT_EQ(Ask(noFallback, {{"A", " 1"}, {"B", "1"}}), std::make_pair(false, std::string()));
}

TEST(Rule, LeavesAnswerTheirValueAndRulesWithoutBranchesTheirOwn)
{
    TRule rule;
    // A rule can hold an answer of its own, which counts only as long as it has no branches.
    rule.SetValue("own");
    rule.SetDefValue("def");
    EXPECT_EQ(Ask(rule, {}), std::make_pair(true, std::string("own")));
    TRuleBranch* a = rule.AddBranch("A", "1");
    EXPECT_EQ(Ask(rule, {{"A", "1"}}), std::make_pair(true, std::string())); // an empty leaf answers ""
    EXPECT_EQ(rule.GetValue(), "own"); // a rule keeps its texts beside branches
    a->SetDefValue("d");
    EXPECT_EQ(Ask(rule, {{"A", "1"}}), std::make_pair(true, std::string())); // never the default
    EXPECT_EQ(rule.GetBranchText(0), "A=1");
    EXPECT_EQ(rule.GetBranchText(1), "");
}

TEST(RuleBranch, ALevelTestsOneNameAndLeavesAndInnerNodesSwitch)
{
    TRule rule;
    TRuleBranch* top = rule.AddBranch("A", "1");
    // A rule refuses a second name on its level with null, while a branch fails an assertion for
    // the same mistake below.
    EXPECT_EQ(rule.AddBranch("B", "1"), nullptr);
    // Adding a branch that exists, with case ignored, returns the existing one instead of making a
    // duplicate.
    EXPECT_EQ(rule.AddBranch("a", "1"), top);
    top->SetValue("v");
    top->SetDefValue("dv");
    // The first child turns the leaf into an inner node, and its texts "v" and "dv" are dropped at
    // that moment.
    TRuleBranch* child = top->AddBranch("B", "x");
    EXPECT_EQ(top->GetValue(), "");
    EXPECT_EQ(top->GetDefValue(), "");
    EXPECT_EQ(top->AddBranch("b", "X"), child);
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { top->AddBranch("C", "x"); }),
              "分支必须遵循\"branchName相同，branchValue各异\"的规则,本层BranchName: A");
    EXPECT_EQ(top->BranchCount(), 1);
    EXPECT_EQ(top->GetBranchText(0), "B=x");
    EXPECT_EQ(top->GetBranchName(1), "");
    EXPECT_EQ(top->GetBranch(1), nullptr);
    EXPECT_EQ(top->IndexOfBranch("B", "y"), -1);

    top->DeleteBranch(5);
    top->DeleteBranch(0); // the only child: a leaf with empty texts
    EXPECT_EQ(top->BranchCount(), 0);
    EXPECT_EQ(top->GetValue(), "");
    EXPECT_EQ(top->IndexOfBranch("B", "x"), -1);
    // After its last child is deleted, the branch is a leaf again and answers with an empty text.
    // The old "v" does not come back.
    EXPECT_EQ(Ask(rule, {{"A", "1"}}), std::make_pair(true, std::string()));

    top->AddBranch("B", "x")->SetValue("deep");
    top->SetValue("flat"); // frees the children
    EXPECT_EQ(top->BranchCount(), 0);
    // The fact about B is left over once A has led to a leaf, and surplus facts do no harm.
    EXPECT_EQ(Ask(rule, {{"A", "1"}, {"B", "x"}}), std::make_pair(true, std::string("flat")));
}

TEST(RuleList, RulesAreFoundByCodeIgnoringAsciiCase)
{
    TRuleList list;
    TRule* wall = list.AddRule("墙厚规则", "墙厚");
    EXPECT_EQ(list.AddRule("Rule", "R")->GetName(), "R");
    // An existing code gives back the rule already stored and keeps its name, so "other" is
    // dropped.
    EXPECT_EQ(list.AddRule("RULE", "other"), list.GetRule(1));
    EXPECT_EQ(list.GetRule(1)->GetName(), "R");
    EXPECT_EQ(list.IndexOfRule("墙厚规则"), 0);
    EXPECT_EQ(list.GetRule(0), wall);
    EXPECT_EQ(list.IndexOfRule("x"), -1);
    list.DeleteRule(9);
    list.DeleteRule(0);
    EXPECT_EQ(list.Count(), 1);
    // Deleting index 0 moved the remaining rule down to 0, so index 1 is now past the end and
    // gives null.
    EXPECT_EQ(list.GetRule(1), nullptr);
    EXPECT_EQ(list.LoadFromFile("x.rul"), -1);
}

} // namespace
