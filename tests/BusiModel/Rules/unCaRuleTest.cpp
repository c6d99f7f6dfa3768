#include "BusiModel/Rules/unCaRule.h"

#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using TConds = std::vector<std::pair<const char*, const char*>>;

// ClassName: TCaCompParam -> UnitName: m3 -2, t -3, otherwise -1;
//            any other class -> 5.
std::unique_ptr<TCaRule> MakePrecisionRule()
{
    auto rule = std::make_unique<TCaRule>("ParamValue", "参数值");
    TCaRuleBranch* param = rule->AddBranch("ClassName", "TCaCompParam");
    param->AddBranch("UnitName", "m3")->SetValue("-2");
    param->AddBranch("UnitName", "t")->SetValue("-3");
    param->AddBranch("UnitName", "ELSECONDVAL")->SetValue("-1");
    rule->AddBranch("ClassName", "ELSECONDVAL")->SetValue("5");
    return rule;
}

std::pair<bool, std::string> Ask(const TCaRule& Rule, const TConds& Conds)
{
    TCondSet set("", "");
    for (const auto& [name, value] : Conds)
        set.AddCond(name, value);
    std::string answer = "stale";
    const bool found = Rule.Evaluate(set, answer);
    return {found, answer};
}

TEST(CaRule, EvaluationWalksTheLevelsByTheConditionTexts)
{
    const auto rule = MakePrecisionRule();
    struct Case {
        TConds FConds;
        bool FFound;
        const char* FAnswer;
    };
    const Case cases[] = {
        {{{"ClassName", "TCaCompParam"}, {"UnitName", "m3"}}, true, "-2"},
        {{{"UnitName", "t"}, {"ClassName", "TCaCompParam"}}, true, "-3"},      // order of the facts is free
        {{{"classname", "tcacompparam"}, {"UNITNAME", "M3"}}, true, "-2"},     // ASCII case is ignored
        {{{"ClassName", "TCaCompParam"}, {"UnitName", "kg"}}, true, "-1"},     // fallback of the level
        {{{"ClassName", "TCaCompParam"}}, false, ""},                          // level's condition missing
        {{{"ClassName", "TCaFloor"}, {"UnitName", "m3"}}, true, "5"},
        {{{"ClassName", " TCaCompParam"}, {"UnitName", "m3"}}, true, "5"},     // a blank is part of the value
        {{{"UnitName", "m3"}}, false, ""},
        {{}, false, ""},
    };
    for (const Case& c : cases) {
        const auto [found, answer] = Ask(*rule, c.FConds);
        EXPECT_EQ(found, c.FFound) << (c.FConds.empty() ? "" : c.FConds[0].second);
        EXPECT_EQ(answer, c.FAnswer) << (c.FConds.empty() ? "" : c.FConds[0].second);
    }
}

TEST(CaRule, RuleWithoutBranchesAndEmptyLeavesAnswerTheirText)
{
    TCaRule plain;
    plain.SetValue("-3");
    EXPECT_EQ(Ask(plain, {}), std::make_pair(true, std::string("-3")));
    EXPECT_EQ(Ask(plain, {{"ClassName", "x"}}), std::make_pair(true, std::string("-3")));

    TCaRule rule;
    rule.AddBranch("A", "1");
    EXPECT_EQ(Ask(rule, {{"A", "1"}}), std::make_pair(true, std::string()));
}

TEST(CaRule, LevelsTestOneConditionNameAndReuseEqualBranches)
{
    auto rule = MakePrecisionRule();
    EXPECT_EQ(rule->AddBranch("UnitName", "m3"), nullptr);
    EXPECT_EQ(rule->AddBranch("CLASSNAME", "tcacompparam"), rule->GetBranch(0));
    EXPECT_EQ(rule->BranchCount(), 2);
    EXPECT_EQ(rule->GetBranch(2), nullptr);
    EXPECT_EQ(rule->GetBranch(-1), nullptr);

    TCaRuleBranch* param = rule->GetBranch(0);
    try {
        param->AddBranch("Other", "x");
        FAIL() << "no assertion";
    } catch (const kvld::EAssertionFailed& e) {
        EXPECT_STREQ(e.what(), "分支必须遵循\"branchName相同，branchValue各异\"的规则,本层BranchName: ClassName");
    }
    EXPECT_EQ(param->BranchCount(), 3);
    // A value makes the branch a leaf again.
    param->SetValue("-4");
    EXPECT_EQ(param->BranchCount(), 0);
    EXPECT_EQ(Ask(*rule, {{"ClassName", "TCaCompParam"}}), std::make_pair(true, std::string("-4")));
    // Gaining children hides the leaf's texts.
    param->AddBranch("UnitName", "m");
    EXPECT_EQ(param->GetValue(), "");
}

TEST(CaRule, AssignCopiesTheTreeAndEqualsComparesItButNotTheOwnValue)
{
    const auto rule = MakePrecisionRule();
    rule->SetLX(true);
    TCaRule copy;
    copy.AddBranch("X", "1")->AddBranch("Y", "2");
    copy.Assign(*rule);
    EXPECT_TRUE(copy.Equals(*rule));
    EXPECT_EQ(copy.GetCode(), "ParamValue");
    EXPECT_EQ(Ask(copy, {{"ClassName", "TCaCompParam"}, {"UnitName", "t"}}).second, "-3");

    copy.SetValue("other");
    EXPECT_TRUE(copy.Equals(*rule));
    copy.GetBranch(0)->GetBranch(1)->SetValue("-6");
    EXPECT_FALSE(copy.Equals(*rule));
    copy.Assign(*rule);
    copy.SetLX(false);
    EXPECT_FALSE(copy.Equals(*rule));
    // The copy owns its own branches.
    copy.Assign(*rule);
    rule->GetBranch(0)->SetValue("1");
    EXPECT_EQ(Ask(copy, {{"ClassName", "TCaCompParam"}, {"UnitName", "t"}}).second, "-3");
}

// Writes the rule as the document form, reads the text back into a new rule.
std::unique_ptr<TCaRule> ThroughDocument(TCaRule& Rule, std::string* Text = nullptr)
{
    kvld::TXmlDocument out("GB2312");
    kvld::TXmlNode node = out.CreateRoot("RULE");
    Rule.WriteToXmlNode(&node);
    const std::string bytes = out.SaveToText();
    if (Text)
        *Text = bytes;
    kvld::TXmlDocument in;
    EXPECT_TRUE(in.LoadFromText(bytes));
    auto read = std::make_unique<TCaRule>();
    kvld::TXmlNode root = in.Root();
    read->ReadFromXmlNode(&root);
    return read;
}

TEST(CaRule, DocumentFormKeepsTreeTextsAndFlag)
{
    auto rule = MakePrecisionRule();
    rule->GetBranch(0)->GetBranch(0)->SetDefValue("-2");
    rule->GetBranch(0)->GetBranch(0)->SetBranchValue("m3");
    rule->GetBranch(1)->SetValue("a<b & \"c\"");
    rule->SetLX(true);
    std::string text;
    const auto read = ThroughDocument(*rule, &text);
    EXPECT_NE(text.find("<RULE CODE=\"ParamValue\""), std::string::npos);
    EXPECT_NE(text.find("<DECIDE CONDNAME=\"ClassName\"><CONDVAL VAL=\"TCaCompParam\"><DECIDE CONDNAME=\"UnitName\">"),
              std::string::npos);
    EXPECT_TRUE(read->Equals(*rule));
    EXPECT_EQ(read->GetName(), "参数值");
    EXPECT_EQ(read->GetBranch(1)->GetValue(), "a<b & \"c\"");

    TCaRule plain("C", "N");
    plain.SetValue("-3");
    plain.SetDefValue("-2");
    const auto readPlain = ThroughDocument(plain, &text);
    EXPECT_NE(text.find("<DECIDE CONDNAME=\"\" DEFARATE=\"-2\">-3</DECIDE>"), std::string::npos);
    EXPECT_EQ(readPlain->GetValue(), "-3");
    EXPECT_EQ(readPlain->GetDefValue(), "-2");
    EXPECT_FALSE(readPlain->GetLX());
}

} // namespace
