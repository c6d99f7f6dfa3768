/*
 * Checks the editable tree that stands for a rule. AssignRule builds nodes below a TCaRuleRoot
 * from the branches of a TRule, GetPropValue and SetPropValue reach their conditions and answers
 * by name, and ApplyToRule carries the answers back into the rule. Until that last call the rule
 * keeps its old texts, so the tests look at the rule both before and after it. Property calls
 * return a status beside the value, with 0 for success.
 */
#include "Library/Rules/UnCaDispRule.h"

#include "Library/Rules/unRule.h"
#include "Library/Rules/unRuleBranch.h"
#include "Platform/Core/kvldErrors.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::ErrorText;

// ClassName: TCaCompParam -> UnitName: m3 -> 楼层: 1 (-2 / -2); UnitName: 个 (0 / 0);
// ClassName: TCaCompSteelParam (-3 / -3).
void Fill(TRule& Rule)
{
    TRuleBranch* comp = Rule.AddBranch("ClassName", "TCaCompParam");
    // AddBranch returns the branch it made, so chaining goes one level deeper while a second call
    // on the same object adds a sibling.
    TRuleBranch* floor = comp->AddBranch("UnitName", "m3")->AddBranch("楼层", "1");
    floor->SetValue("-2");
    floor->SetDefValue("-2");
    TRuleBranch* pieces = comp->AddBranch("UnitName", "个");
    pieces->SetValue("0");
    pieces->SetDefValue("0");
    TRuleBranch* steel = Rule.AddBranch("ClassName", "TCaCompSteelParam");
    steel->SetValue("-3");
    steel->SetDefValue("-3");
}

// Puts the value in angle brackets when the status is not 0, so one string comparison checks
// status and value together. A failed read that leaves the variant empty gives "<>", while one
// that still names something gives, for example, "<UnitName>".
std::string Read(TCaRuleNode& Node, std::string_view Name, int* Result = nullptr)
{
    kvld::TVariant value;
    const int read = Node.GetPropValue(Name, value);
    if (Result)
        *Result = read;
    return read == 0 ? value.AsString() : "<" + value.AsString() + ">";
}

// Index must name an existing child, since the item is dereferenced at once. The cast to a
// reference throws std::bad_cast for an item of another type, so a wrongly built tree ends the
// test here.
TCaRuleNode& Child(TBaseItem& Item, int Index) { return dynamic_cast<TCaRuleNode&>(*Item.GetItem(Index)); }

TEST(DispRule, ARuleWithoutBranchesIsOneRootWithItsOwnAnswer)
{
    TRule rule("ParamValue", "工程量精度");
    rule.SetValue("-2");
    rule.SetDefValue("-3");
    TCaRuleRoot root;
    root.AssignRule(&rule);
    EXPECT_EQ(root.GetCount(), 0);
    EXPECT_EQ(root.GetCode(), "ParamValue");
    EXPECT_EQ(Read(root, "COL"), "工程量精度");
    EXPECT_EQ(Read(root, "value"), "-2");
    EXPECT_EQ(Read(root, "DefValue"), "-3");
    root.ApplyToRule();
    EXPECT_EQ(rule.GetValue(), "-2") << "unchanged when nothing was edited";
    EXPECT_EQ(rule.GetDefValue(), "-3");
    EXPECT_EQ(root.SetPropValue("Value", "1"), 0);
    EXPECT_EQ(rule.GetValue(), "-2") << "edits stay in the tree";
    root.ApplyToRule();
    EXPECT_EQ(rule.GetValue(), "1");
    root.AssignRule(nullptr);
    EXPECT_EQ(root.GetRule(), &rule) << "nil changes nothing";
}

TEST(DispRule, BranchesBecomeExpandedNodesWithTheirConditionsAsColumns)
{
    TRule rule("ParamValue", "工程量精度");
    Fill(rule);
    TCaRuleRoot root;
    root.AssignRule(&rule);
    ASSERT_EQ(root.GetCount(), 2);
    EXPECT_TRUE(root.GetExpanded());
    // 楼层 gives no column because it stands only on a leaf, below m3.
    EXPECT_EQ(root.GetColumnNames(), (std::vector<std::string>{"ClassName", "UnitName"}))
        << "the conditions of the inner branches in the order met";
    EXPECT_EQ(Read(root, "COL"), "ClassName") << "the first level's condition, not a caption";

    TCaRuleNode& comp = Child(root, 0);
    TCaRuleNode& m3 = Child(comp, 0);
    TCaRuleNode& pieces = Child(comp, 1);
    EXPECT_TRUE(comp.GetExpanded());
    struct TCase {
        TCaRuleNode* Node;
        const char* Name;
        const char* Answer;
    };
    // The number after COL is an index into the root's column names. For m3, COL1 leads to
    // ColumnNames[1], which is UnitName, and so to the value "m3"; reading "unitname" ends at the
    // same place because case is ignored.
    const TCase cases[] = {
        {&comp, "COL", "TCaCompParam"},
        {&comp, "col", "TCaCompParam"},
        {&comp, "COL0", "TCaCompParam"}, // ColumnNames[0] is the node's condition
        {&comp, "Value", "<>"},          // an inner node has no answer
        {&m3, "COL1", "m3"},
        {&m3, "unitname", "m3"},
        {&m3, "COL9", "<>"},             // past the names: looked up as itself
        {&m3, "COLx", "<>"},
        {&m3, "Value", "<>"},
        {&pieces, "COL1", "个"},
        {&pieces, "Value", "0"},
        {&pieces, "DEFVALUE", "0"},
        {&pieces, "Other", "<>"},
        {&root, "COL1", "<UnitName>"},   // the root reports nothing but names the column
        {&root, "COL9", "<>"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Read(*c.Node, c.Name), c.Answer) << c.Node->GetCaption() << " " << c.Name;
    // NameToColumn and ColumnToName are inverses over the root's list, and a name that is not in
    // the list comes back as it was given.
    EXPECT_EQ(m3.NameToColumn("UnitName"), "COL1");
    EXPECT_EQ(m3.NameToColumn("其它"), "其它");
    EXPECT_EQ(m3.ColumnToName("COL0"), "ClassName");
    TCaRuleNode loose;
    EXPECT_EQ(loose.ColumnToName("COL0"), "COL0") << "no root above";
}

TEST(DispRule, OnlyLeavesTakeAnswersAndApplyingWritesThemIntoTheirBranches)
{
    TRule rule("ParamValue", "工程量精度");
    Fill(rule);
    TCaRuleRoot root;
    root.AssignRule(&rule);
    TCaRuleNode& comp = Child(root, 0);
    TCaRuleNode& pieces = Child(comp, 1);
    EXPECT_NE(comp.SetPropValue("Value", "5"), 0) << "an inner node refuses";
    EXPECT_NE(root.SetPropValue("Value", "5"), 0);
    // A leaf refuses too when the property is a condition: its answers can be edited, its place in
    // the rule cannot.
    EXPECT_NE(pieces.SetPropValue("COL", "x"), 0);
    EXPECT_EQ(pieces.SetPropValue("value", "1"), 0);
    EXPECT_EQ(pieces.SetPropValue("DefValue", "2"), 0);
    root.ApplyToRule();
    TRuleBranch* branch = rule.GetBranch(0)->GetBranch(1);
    EXPECT_EQ(branch->GetValue(), "1");
    EXPECT_EQ(branch->GetDefValue(), "2");
    // Setting a value on a branch with children frees those children, so applying must pass over
    // inner nodes. Writing the empty answer of comp into its branch would lose both m3 and 个.
    EXPECT_EQ(rule.GetBranch(0)->BranchCount(), 2) << "the inner branch keeps its children";
    EXPECT_EQ(rule.GetBranch(1)->GetValue(), "-3");
}

TEST(DispRule, ItemsAreNotCompared)
{
    TCaRuleNode node;
    TCaRuleRoot root;
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { node.Equals(&root); }), "TCaRuleNode.Equals方法未实现!");
    EXPECT_EQ(ErrorText<kvld::Exception>([&] { root.Equals(&node); }), "TCaRuleRoot.Equals方法未实现!");
}

} // namespace
