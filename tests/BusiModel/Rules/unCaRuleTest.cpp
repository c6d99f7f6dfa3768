#include "BusiModel/Rules/unCaRule.h"

#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "BusiModel/Rules/unCaResvLenRule.h"
#include "Library/Rules/unCondSet.h"
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldStream.h"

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

std::pair<bool, std::string> Ask(const TRule& Rule, const TConds& Conds)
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

TEST(CaRule, TheModelFallbackNeedsTheLevelsConditionThePlainOneDoesNot)
{
    // One level {A=1, A=ELSECONDVAL}, asked by both walks.
    TRule plain;
    TCaRule model;
    for (TRule* rule : {&plain, static_cast<TRule*>(&model)}) {
        rule->AddBranch("A", "1")->SetValue("one");
        rule->AddBranch("A", "ELSECONDVAL")->SetValue("else");
    }
    struct Case {
        TConds FConds;
        std::pair<bool, std::string> FPlain, FModel;
    };
    const Case cases[] = {
        {{{"A", "2"}}, {true, "else"}, {true, "else"}},
        {{{"B", "2"}}, {true, "else"}, {false, ""}},
        {{}, {true, "else"}, {false, ""}},
        {{{"a", "1"}}, {true, "one"}, {true, "one"}},
        {{{"A", " 1"}}, {true, "else"}, {true, "else"}}, // a blank is part of the value
        {{{"A", "elsecondval"}}, {true, "else"}, {true, "else"}},
    };
    for (const Case& c : cases) {
        const std::string what = c.FConds.empty() ? "{}" : std::string(c.FConds[0].first) + "=" + c.FConds[0].second;
        EXPECT_EQ(Ask(plain, c.FConds), c.FPlain) << what;
        EXPECT_EQ(Ask(model, c.FConds), c.FModel) << what;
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

// The SAX reading of one RULE element inside a root of the test's own.
class TRuleHolder : public TObject, public ICaSAXElement {
public:
    explicit TRuleHolder(TCaRule& Rule) : FRule(Rule) {}
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        if (!kvld::SameText(Name, "RULE"))
            return saxContinue;
        TObject* none = nullptr;
        const int result = FRule.StartElement({}, Attributes, none);
        Child = &FRule;
        return result;
    }
    int EndElement(std::string_view, int&) override { return saxContinue; }
    int Characters(std::string_view, std::string_view) override { return saxContinue; }

private:
    TCaRule& FRule;
};

// The stream form inside "<RULE" ... "</RULE>", as the rule lists write it.
std::string StreamForm(TCaRule& Rule)
{
    kvld::TMemoryStream stream;
    Rule.SaveToStream(&stream);
    return "<RULE" + stream.Text() + "</RULE>";
}

bool ReadBySax(std::string_view Xml, TCaRule& Rule, std::string* Error = nullptr)
{
    TRuleHolder holder(Rule);
    return kvld::ParseXmlBuffer(Xml, &holder, Error);
}

// A calculation rule with the texts that need escaping, display names and an
// additive value.
std::unique_ptr<TCaResvLenRule> MakeCalcRule()
{
    auto rule = std::make_unique<TCaResvLenRule>("墙厚规则", "墙厚 & <扣减>");
    TCaResvLenRuleBranch* wall = rule->AddBranch("构件大类", "墙");
    wall->SetDispName("墙 <砼>");
    TCaResvLenRuleBranch* thick = wall->AddBranch("墙厚", "200");
    thick->SetDispName("200厚");
    thick->SetValue("a<b & c");
    thick->SetDefValue("<0>&");
    thick->SetAdditiveValue("+(1&2)");
    wall->AddBranch("墙厚", "ELSECONDVAL")->SetValue("0");
    rule->AddBranch("构件大类", "板")->SetAdditiveValue("'q\"");
    rule->SetLX(true);
    return rule;
}

TEST(CaRuleXml, CalculationRulesRoundTripInTheStreamAndTheDocumentForm)
{
    const auto rule = MakeCalcRule();
    const std::string stream = StreamForm(*rule);
    EXPECT_EQ(stream.substr(0, 80).find("<RULE CODE=\"墙厚规则\" NAME=\"墙厚 &amp; &lt;扣减&gt;\" LX=\"T\">"), 0u) << stream;
    EXPECT_NE(stream.find("<CONDVAL VAL=\"200\" DISP=\"200厚\"><DECIDE CONDNAME=\"\" DEFARATE=\"&lt;0&gt;&amp;\" "
                          "ADDVAL=\"+(1&amp;2)\">a&lt;b &amp; c</DECIDE></CONDVAL>"),
              std::string::npos)
        << stream;

    TCaResvLenRule bySax;
    std::string error;
    ASSERT_TRUE(ReadBySax(stream, bySax, &error)) << error;
    EXPECT_TRUE(bySax.Equals(*rule));
    EXPECT_EQ(bySax.GetName(), "墙厚 & <扣减>");
    TCaResvLenRuleBranch* thick = bySax.GetBranch(0)->GetBranch(0);
    EXPECT_EQ(thick->GetValue(), "a<b & c");
    EXPECT_EQ(thick->GetDefValue(), "<0>&");
    EXPECT_EQ(thick->GetAdditiveValue(), "+(1&2)");
    EXPECT_EQ(thick->GetDispName(), "200厚");
    EXPECT_EQ(bySax.GetBranch(0)->GetDispName(), "墙 <砼>");
    EXPECT_EQ(bySax.GetBranch(1)->GetAdditiveValue(), "'q\"");

    kvld::TXmlDocument out("GB2312");
    kvld::TXmlNode node = out.CreateRoot("RULE");
    rule->WriteToXmlNode(&node);
    const std::string file = out.SaveToText();
    kvld::TXmlDocument in;
    ASSERT_TRUE(in.LoadFromText(file));
    TCaResvLenRule byNode;
    kvld::TXmlNode root = in.Root();
    byNode.ReadFromXmlNode(&root);
    EXPECT_TRUE(byNode.Equals(*rule));
    // Each display name belongs to the branch of its own CONDVAL.
    EXPECT_EQ(byNode.GetBranch(0)->GetDispName(), "墙 <砼>");
    EXPECT_EQ(byNode.GetBranch(0)->GetBranch(0)->GetDispName(), "200厚");
    EXPECT_EQ(byNode.GetBranch(0)->GetBranch(1)->GetDispName(), "");

    // The element reader takes the file form as well.
    TCaResvLenRule fileBySax;
    ASSERT_TRUE(ReadBySax(file, fileBySax, &error)) << error;
    EXPECT_TRUE(fileBySax.Equals(*rule));
    EXPECT_EQ(fileBySax.GetBranch(0)->GetBranch(0)->GetAdditiveValue(), "+(1&2)");
}

TEST(CaRuleXml, ARuleWithoutBranchesKeepsValueAndDefaultInBothLeafForms)
{
    TCaRule plain("C", "N");
    plain.SetValue("x<1 & y|z");
    plain.SetDefValue("d&<");
    const std::string stream = StreamForm(plain);
    EXPECT_NE(stream.find("<DECIDE CONDNAME=\"\">d&amp;&lt;|x&lt;1 &amp; y|z</DECIDE>"), std::string::npos) << stream;
    TCaRule bySax;
    ASSERT_TRUE(ReadBySax(stream, bySax));
    EXPECT_EQ(bySax.GetValue(), "x<1 & y|z"); // the first "|" divides
    EXPECT_EQ(bySax.GetDefValue(), "d&<");
    EXPECT_FALSE(bySax.GetLX());

    // The file form's leaf carries DEFARATE, and its text is the value whole.
    TCaRule fromFile;
    ASSERT_TRUE(ReadBySax("<RULE CODE=\"C\" NAME=\"N\"><DECIDE CONDNAME=\"\" DEFARATE=\"a|b\">v|w &amp; u</DECIDE></RULE>",
                          fromFile));
    EXPECT_EQ(fromFile.GetDefValue(), "a|b");
    EXPECT_EQ(fromFile.GetValue(), "v|w & u");
}

TEST(CaRuleXml, TheReaderStopsOnABrokenTree)
{
    const char* broken[] = {
        // A second condition name on one level.
        ("<RULE CODE=\"C\" NAME=\"N\"><DECIDE CONDNAME=\"A\"><CONDVAL VAL=\"1\"><DECIDE CONDNAME=\"B\">"
         "<CONDVAL VAL=\"x\"><DECIDE CONDNAME=\"\" DEFARATE=\"\">1</DECIDE></CONDVAL></DECIDE></CONDVAL>"
         "</DECIDE><DECIDE CONDNAME=\"Z\"><CONDVAL VAL=\"2\"><DECIDE CONDNAME=\"\" DEFARATE=\"\">2</DECIDE>"
         "</CONDVAL></DECIDE></RULE>"),
        // An element a branch does not know.
        "<RULE CODE=\"C\" NAME=\"N\"><DECIDE CONDNAME=\"A\"><CONDVAL VAL=\"1\"><X/></CONDVAL></DECIDE></RULE>",
        // A leaf without its default rate.
        ("<RULE CODE=\"C\" NAME=\"N\"><DECIDE CONDNAME=\"A\"><CONDVAL VAL=\"1\"><DECIDE CONDNAME=\"\">1</DECIDE>"
         "</CONDVAL></DECIDE></RULE>"),
        // A rule without its code.
        "<RULE NAME=\"N\"><DECIDE CONDNAME=\"\" DEFARATE=\"\">1</DECIDE></RULE>",
        // A leaf that holds conditions too: saved, it would lose its default rate.
        ("<RULE CODE=\"C\" NAME=\"N\"><DECIDE CONDNAME=\"A\"><CONDVAL VAL=\"1\"><DECIDE CONDNAME=\"\" DEFARATE=\"2\">"
         "<CONDVAL VAL=\"y\"><DECIDE CONDNAME=\"\" DEFARATE=\"\">1</DECIDE></CONDVAL></DECIDE></CONDVAL></DECIDE></RULE>"),
    };
    for (const char* xml : broken) {
        TCaRule rule;
        EXPECT_FALSE(ReadBySax(xml, rule)) << xml;
    }
}

TEST(CaRuleXml, AdditiveValuesBelongToLeavesOnly)
{
    TCaResvLenRule rule;
    TCaResvLenRuleBranch* branch = rule.AddBranch("A", "1");
    branch->SetAdditiveValue("+1");
    branch->AddBranch("B", "2");
    EXPECT_EQ(branch->GetAdditiveValue(), "");
    branch->SetAdditiveValue("+3"); // a leaf again
    EXPECT_EQ(branch->BranchCount(), 0);
    EXPECT_EQ(branch->GetAdditiveValue(), "+3");

    TCaResvLenRule copy;
    copy.Assign(rule);
    EXPECT_TRUE(copy.Equals(rule));
    EXPECT_EQ(copy.GetBranch(0)->GetAdditiveValue(), "+3");
    copy.GetBranch(0)->SetDispName("x");
    EXPECT_FALSE(copy.Equals(rule));
    TCaRule other;
    other.AddBranch("Q", "q");
    copy.Assign(other); // only from calculation rules
    EXPECT_EQ(copy.GetBranchName(0), "A");
    EXPECT_THROW(rule.LoadFromXmlNode(nullptr), kvld::Exception);
}

} // namespace
