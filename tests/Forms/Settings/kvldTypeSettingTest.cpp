// The type tree lists the project's disciplines, categories and sub-classes
// with "其它" last at every level; adding files a name under the right parents,
// deleting goes from sub-classes up, and only deleting sets the changed flag.
#include "Forms/Settings/kvldTypeSetting.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

namespace {

using TNames = std::vector<std::string>;

TNames ChildNames(const kvld::TTypeNode* Node)
{
    TNames names;
    if (Node)
        for (const auto& child : Node->FChildren)
            names.push_back(child->FName);
    return names;
}

struct TypeSetting : kvld::test::TFreshAppContext, ::testing::Test {
    TypeSetting() : FOld(kvld::SetNotifier(&FNotifier))
    {
        Types.ClearCompSpecs();
        Types.AddCompSubClass("其它", "其它", "其它");
        Types.AddCompSubClass("土建", "墙", "砼墙");
        Types.AddCompSubClass("土建", "墙", "砖墙");
        Types.AddCompSubClass("土建", "其它", "栏杆");
        Types.AddCompSubClass("土建", "柱", "框架柱");
        Types.AddCompSubClass("装饰", "墙", "幕墙");
        EXPECT_TRUE(Setting.SetProject(&Project));
        Project.SetDirty(false);
    }
    ~TypeSetting() override { kvld::SetNotifier(FOld); }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    TCaProject& Project = *kvld::AppContext()->NewDocument().GetProject();
    TCaCompBusiType& Types = Project.GetCompTypeList();
    kvld::TTypeSetting Setting;
};

TEST_F(TypeSetting, TheTreeHasOtherLastAtEveryLevel)
{
    EXPECT_FALSE(kvld::TTypeSetting().SetProject(nullptr));
    const kvld::TTypeNode& root = Setting.GetRoot();
    EXPECT_EQ(root.FName, "类别层次结构");
    EXPECT_EQ(root.FKind, "Hiberarchy");
    EXPECT_EQ(ChildNames(&root), (TNames{"土建", "装饰", "其它"}));
    EXPECT_EQ(ChildNames(Setting.FindNode({"土建"})), (TNames{"墙", "柱", "其它"}));
    // Sub-classes of a category gathered from every discipline; each category
    // of the catalogue keeps a sub-class "其它".
    EXPECT_EQ(ChildNames(Setting.FindNode({"土建", "墙"})), (TNames{"砼墙", "砖墙", "幕墙", "其它"}));
    const kvld::TTypeNode* wall = Setting.FindNode({"土建", "墙", "砼墙"});
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->FKind, "构件小类");
    EXPECT_NE(wall->FItem, nullptr);
    // Root, 3 disciplines, 3 + 1 + 1 categories, their sub-classes: all expanded.
    EXPECT_EQ(Setting.GetRows().front(), &root);
    EXPECT_EQ(Setting.GetRows()[1]->FName, "土建");
}

TEST_F(TypeSetting, ActionStatesFollowTheCurrentNode)
{
    const kvld::TTypeNode* root = &Setting.GetRoot();
    const kvld::TTypeNode* sub = Setting.FindNode({"土建", "墙", "砼墙"});
    EXPECT_FALSE(kvld::TTypeSetting::CanAddItem(root));
    EXPECT_TRUE(kvld::TTypeSetting::CanAddChild(root));
    EXPECT_FALSE(kvld::TTypeSetting::CanDelete(root));
    EXPECT_TRUE(kvld::TTypeSetting::CanAddItem(sub));
    EXPECT_FALSE(kvld::TTypeSetting::CanAddChild(sub));
    EXPECT_TRUE(kvld::TTypeSetting::CanDelete(sub));
    EXPECT_FALSE(kvld::TTypeSetting::CanAddChild(nullptr));
    EXPECT_FALSE(Setting.PrepareAdd(sub, true).has_value());
}

TEST_F(TypeSetting, AddedNamesGoUnderTheirParentsAndMarkTheProject)
{
    // A sub-class next to an existing sub-class.
    auto request = Setting.PrepareAdd(Setting.FindNode({"土建", "柱", "框架柱"}), false);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->FKind, "构件小类");
    EXPECT_EQ(request->FCaption, "新增项");
    EXPECT_EQ(request->FExisting, (TNames{"框架柱", "其它"}));
    Setting.CommitAdd(*request, "构造柱");
    EXPECT_NE(Types.FindCompSubClass("土建", "柱", "构造柱"), nullptr);
    EXPECT_EQ(ChildNames(Setting.FindNode({"土建", "柱"})), (TNames{"框架柱", "构造柱", "其它"}));
    EXPECT_TRUE(Project.Modified());
    EXPECT_FALSE(Setting.GetChanged());

    // A category below a discipline; a discipline below the root.
    request = Setting.PrepareAdd(Setting.FindNode({"装饰"}), true);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->FKind, "构件大类");
    EXPECT_EQ(request->FCaption, "新增子项");
    Setting.CommitAdd(*request, "天棚");
    EXPECT_NE(Types.FindCompCategory("装饰", "天棚"), nullptr);
    request = Setting.PrepareAdd(&Setting.GetRoot(), true);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->FKind, "专业");
    EXPECT_EQ(request->FExisting, (TNames{"土建", "装饰", "其它"}));
    Setting.CommitAdd(*request, "安装");
    EXPECT_EQ(ChildNames(&Setting.GetRoot()), (TNames{"土建", "装饰", "安装", "其它"}));
}

TEST_F(TypeSetting, DeletingGoesFromSubClassesUpAndSetsTheChangedFlag)
{
    FNotifier.FAnswer = false;
    EXPECT_FALSE(Setting.Delete(Setting.FindNode({"装饰"}), {}));
    EXPECT_NE(Types.FindCompSpec("装饰"), nullptr);
    EXPECT_FALSE(Setting.GetChanged());

    FNotifier.FAnswer = true;
    const kvld::TTypeNode* discipline = Setting.FindNode({"装饰"});
    const kvld::TTypeNode* category = Setting.FindNode({"装饰", "墙"});
    const kvld::TTypeNode* sub = Setting.FindNode({"土建", "墙", "砖墙"});
    EXPECT_TRUE(Setting.Delete(discipline, {category, sub, discipline}));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "是否要删除选中的类别？");
    EXPECT_EQ(Types.FindCompSpec("装饰"), nullptr);
    EXPECT_EQ(Types.FindCompSubClass("土建", "墙", "砖墙"), nullptr);
    EXPECT_NE(Types.FindCompSubClass("土建", "墙", "砼墙"), nullptr);
    EXPECT_EQ(ChildNames(&Setting.GetRoot()), (TNames{"土建", "其它"}));
    EXPECT_TRUE(Setting.GetChanged());
    EXPECT_TRUE(Project.Modified());
    EXPECT_FALSE(Setting.Delete(nullptr, {}));
}

TEST(AddItem, EmptyAndExistingNamesAreRefused)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    kvld::TAddItem dialog;
    dialog.Setup({"墙", "柱"}, "构件大类", {"Wall"}, "新增子项");
    EXPECT_FALSE(dialog.btnOKClick("  "));
    EXPECT_EQ(notifier.FMessages.back().FText, "构件大类名称不能为空！");
    EXPECT_FALSE(dialog.btnOKClick(" wALL "));
    EXPECT_EQ(notifier.FMessages.back().FText, "该构件大类已存在！请重新输入！");
    EXPECT_TRUE(dialog.btnOKClick("梁"));
    EXPECT_EQ(notifier.FMessages.size(), 2u);
    kvld::SetNotifier(old);
}

} // namespace
