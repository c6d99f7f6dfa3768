// The display tree of calculation rules: which branches a component sees,
// and that writing back touches exactly the edited branches.
#include "BusiModel/Components/unCaResvRuleRoot.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaResvLenRuleList.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Leaf below Owner: condition Name = Value answers Answer.
TCaResvLenRuleBranch* Leaf(TCaResvLenRuleBranch& Owner, const char* Name, const char* Value, const char* Answer)
{
    TCaResvLenRuleBranch* leaf = Owner.AddBranch(Name, Value);
    // The display name differs from the branch value, so the expected trees show which of the two
    // a row prints.
    leaf->SetDispName(std::string(Value) + "计算");
    leaf->SetValue(Answer);
    // Value and default start out equal, so a later edit can be told from the default.
    leaf->SetDefValue(Answer);
    return leaf;
}

// "清单实体" per category (墙体 with two kinds of opening, 梁体) and the wall
// thickness rule, as the shipped bill rules lay them out.
void FillBillRules(TCaResvLenQDRuleList& List)
{
    // The first argument is the name the rule is found by and the second the one it is displayed
    // under. They differ here, but are the same for the thickness rule below.
    TCaResvLenRule* entity = List.AddRule("QDST", "清单实体");
    TCaResvLenRuleBranch* wall = entity->AddBranch("构件大类", "墙体");
    wall->SetDispName("墙体");
    Leaf(*wall, "洞口", "门", "是");
    Leaf(*wall, "洞口", "窗", "是");
    TCaResvLenRuleBranch* beam = entity->AddBranch("构件大类", "梁体");
    beam->SetDispName("梁体");
    Leaf(*beam, "扣减", "板", "否");
    TCaResvLenRule* thick = List.AddRule("墙厚规则", "墙厚规则");
    // The first-level value here is 墙, while the entity rule has 墙体. The two rules therefore need
    // different ways of matching a wall's category.
    TCaResvLenRuleBranch* byKind = thick->AddBranch("构件大类", "墙");
    byKind->SetDispName("墙");
    Leaf(*byKind, "类型", "砖墙", "墙厚");
}

// Casting to a reference throws if the item is missing its expected type, so a wrong tree ends the
// test here.
TCaResvRuleNode& Child(TBaseItem& Node, int Index) { return dynamic_cast<TCaResvRuleNode&>(*Node.GetItem(Index)); }

// Rows as DispName[=Value], depth first, indented by level below the root.
std::string Tree(TBaseItem& Node, int Depth = 0)
{
    std::string text;
    for (int i = 0; i < Node.GetCount(); ++i) {
        auto& child = dynamic_cast<TCaResvRuleNode&>(*Node.GetItem(i));
        text += std::string(Depth * 2, ' ') + child.GetDispName();
        // A value is printed for rows without children only; a parent row shows just its name.
        if (child.GetCount() == 0 && !child.GetValue().empty())
            text += "=" + child.GetValue();
        text += "\n" + Tree(child, Depth + 1);
    }
    return text;
}

// Members are destroyed in reverse order, so the tree goes before the component and the rules it
// was built from.
struct ResvRuleRoot : ::testing::Test {
    TCaResvLenQDRuleList FList;
    std::unique_ptr<TCaComponent> FWall = kvld::test::NewComponent("Q1");
    TCaResvRuleRoot FRoot;

    ResvRuleRoot()
    {
        FillBillRules(FList);
        // This one-character category equals the first-level value of the thickness rule and the
        // first character of the entity rule's 墙体.
        FWall->SetCompCategory("墙");
    }
};

TEST_F(ResvRuleRoot, AWallSeesOnlyTheWallBranchOfTheEntityRuleAndEveryBranchOfOtherRules)
{
    FRoot.BuildForComponentQD(&FList, FWall.get());
    EXPECT_EQ(Tree(FRoot), "清单实体\n"
                           "  墙体\n"
                           "    门计算=是\n"
                           "    窗计算=是\n"
                           "墙厚规则\n"
                           "  墙\n"
                           "    砖墙计算=墙厚\n");
    EXPECT_EQ(FRoot.GetCode(), "墙厚规则") << "the last rule visited";
    auto& entity = dynamic_cast<TCaResvRuleNode&>(*FRoot.GetItem(0));
    // The node keeps the rule's name QDST, although its row shows 清单实体.
    EXPECT_EQ(entity.GetBranchName(), "QDST");
    EXPECT_TRUE(FRoot.GetExpanded());
    EXPECT_TRUE(dynamic_cast<TCaResvRuleNode&>(*entity.GetItem(0)).GetExpanded());

    // Built without a component, so there is no category to filter by.
    FRoot.BuildAll(&FList);
    EXPECT_NE(Tree(FRoot).find("梁体"), std::string::npos) << "the whole list shows every branch";
}

TEST_F(ResvRuleRoot, ACategoryThatNoFirstLevelBranchNamesGetsNoTree)
{
    auto footing = kvld::test::NewComponent("J1");
    footing->SetCompCategory("基础");
    // 基础 appears as a first-level value in neither rule, so even the rule rows are left out.
    EXPECT_FALSE(TCaResvRuleRoot::HasRuleForCategory(&FList, footing.get()));
    FRoot.BuildForComponentQD(&FList, footing.get());
    EXPECT_EQ(FRoot.GetCount(), 0);
    EXPECT_TRUE(TCaResvRuleRoot::HasRuleForCategory(&FList, FWall.get()));
    EXPECT_FALSE(TCaResvRuleRoot::HasRuleForCategory(nullptr, FWall.get()));

    // A category longer than one character matches no entity branch by its
    // first character, though another rule names it.
    FList.FindRule("墙厚规则")->GetBranch(0)->SetBranchValue("砖墙");
    auto brick = kvld::test::NewComponent("Q2");
    brick->SetCompCategory("砖墙");
    FRoot.BuildForComponentQD(&FList, brick.get());
    // One matching rule is enough for a tree. The entity rule then still gets its row, but with no
    // branch below it.
    EXPECT_EQ(Tree(FRoot), "清单实体\n墙厚规则\n  墙\n    砖墙计算=墙厚\n");
}

TEST_F(ResvRuleRoot, ApplyingWritesTheEditedLeafIntoItsBranchOnly)
{
    TCaResvLenQDRuleList before;
    // The copy has to be taken before the edit, as it is the measure for the comparison at the
    // end.
    before.CopyRulesFrom(FList);
    FRoot.BuildForComponentQD(&FList, FWall.get());
    // From the root this goes to the entity rule, its 墙体 branch and the leaf for 门.
    TCaResvRuleNode& door = Child(Child(Child(FRoot, 0), 0), 0);
    ASSERT_EQ(door.SetProp("Value", kvld::TVariant("否")), 0);
    FRoot.ApplyToRules();

    TCaResvLenRuleBranch* wall = FList.FindRule("QDST")->GetBranch(0);
    EXPECT_EQ(wall->GetBranch(0)->GetValue(), "否");
    // Only the value is written back; the default keeps its old text.
    EXPECT_EQ(wall->GetBranch(0)->GetDefValue(), "是");
    // Putting the old value back undoes the one expected change. Each rule must then equal its
    // copy, so any other difference would show up in the loop.
    wall->GetBranch(0)->SetValue("是");
    for (int r = 0; r < FList.Count(); ++r)
        EXPECT_TRUE(dynamic_cast<TCaRule*>(FList.GetRule(r))->Equals(*dynamic_cast<TCaRule*>(before.GetRule(r))))
            << "nothing else changed in rule " << r;
}

TEST_F(ResvRuleRoot, NodesAnswerColumnColWithTheirDisplayNameAndRefuseComparison)
{
    FRoot.BuildForComponentQD(&FList, FWall.get());
    auto& rule = dynamic_cast<TCaResvRuleNode&>(*FRoot.GetItem(1));
    kvld::TVariant value;
    ASSERT_EQ(rule.GetProp("COL", value), 0);
    EXPECT_EQ(value.AsString(), "墙厚规则");
    ASSERT_EQ(rule.GetProp("BranchName", value), 0);
    EXPECT_EQ(value.AsString(), "墙厚规则");
    // Comparing throws in both directions, for a node with the root and for the root with a node.
    EXPECT_THROW(rule.Equals(&FRoot), std::runtime_error);
    EXPECT_THROW(FRoot.Equals(&rule), std::runtime_error);
    // Reset drops the rows and the link to the rule. It comes last because the node used above
    // belongs to this tree.
    FRoot.Reset();
    EXPECT_EQ(FRoot.GetCount(), 0);
    EXPECT_EQ(FRoot.GetRule(), nullptr);
}

} // namespace
