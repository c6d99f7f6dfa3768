#include "BusiModel/Project/kvldComponentUpgrade.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

using TParams = std::initializer_list<std::pair<const char*, const char*>>;

template <class T> void AddParams(T& Component, TParams Params)
{
    for (const auto& [code, expr] : Params)
        Component.GetParamList()->AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr);
}

TCaSysComponent* NewSysComponent(const char* Name, TParams Params)
{
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName(Name);
    AddParams(*component, Params);
    return component;
}

struct ComponentUpgrade : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    std::unique_ptr<TCaSysComponentSet> System = kvld::MakeObject<TCaSysComponentSet>();
    TCaSysComponent* Deep = nullptr;

    ComponentUpgrade()
    {
        TCaSysComponent* top = NewSysComponent("梁", {{"长度", "300"}});
        TCaSysComponent* middle = NewSysComponent("中", {});
        Deep = NewSysComponent("库构件", {{"高", "10"}, {"新", "5"}});
        middle->AddSubComponent(Deep);
        top->AddSubComponent(middle);
        System->Add(top);
    }

    TCaComponentSet& Set(const char* Category, const char* SubClass, const char* Name)
    {
        TCaComponentSetList& list = *Project->GetComponentSetList();
        auto* set = kvld::NewObject<TCaComponentSet>();
        set->SetOwner(&list);
        list.Add(set);
        set->SetCompCategory(Category);
        set->SetCompSubClass(SubClass);
        set->SetName(Name);
        return *set;
    }

    TCaTemplateComponent& Template(TCaComponentSet& Set, const std::string& GUID, TParams Params)
    {
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        made->SetTemplateGUID(GUID);
        made->SetName("用户改名");
        Set.AddTemplate(made);
        AddParams(*made, Params);
        return *made;
    }
};

} // namespace

TEST_F(ComponentUpgrade, ADeepSystemComponentRefillsTheTemplateKeepingTheProjectsValues)
{
    TCaComponentSet& set = Set("梁", "框架梁", "KL1");
    TCaTemplateComponent& made = Template(set, Deep->GetGUID(), {{"高", "99"}, {"旧", "1"}});
    kvld::TComponentUpgrade upgrade({System.get()});
    EXPECT_EQ(upgrade.FindSysComponent(Deep->GetGUID()), Deep);

    EXPECT_TRUE(upgrade.UpgradeChecked({&set}));
    EXPECT_EQ(made.GetName(), "库构件");
    TCaCompParamList* params = made.GetParamList();
    EXPECT_EQ(params->GetParamExprByCode("高"), "99");
    EXPECT_EQ(params->GetParamExprByCode("新"), "5");
    EXPECT_EQ(params->FindParamByCode("旧"), nullptr);
    EXPECT_TRUE(upgrade.GetLog().empty()) << "templates are upgraded without a line";
}

TEST_F(ComponentUpgrade, ATemplateOfNoSystemComponentStaysAndNothingTickedIsRefused)
{
    TCaComponentSet& set = Set("梁", "框架梁", "KL1");
    TCaTemplateComponent& made = Template(set, "unknown", {{"高", "99"}});
    kvld::TComponentUpgrade upgrade({System.get()});
    EXPECT_TRUE(upgrade.UpgradeChecked({&set}));
    EXPECT_EQ(made.GetName(), "用户改名");

    EXPECT_FALSE(upgrade.UpgradeChecked({}));
    const auto& messages = dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].FText, "请选择构件集");
}

TEST_F(ComponentUpgrade, TheTreeGroupsSetsByCategoryAndSubClass)
{
    Project->SetCurPrjSpec("土建");
    Set("梁", "框架梁", "KL1");
    Set("柱", "框架柱", "KZ1");
    Set("梁", "框架梁", "KL2");
    Set("梁", "次梁", "L1");
    const kvld::TUpgradeTreeNode root = kvld::BuildUpgradeTree(*Project);
    EXPECT_EQ(root.Text, "土建");
    ASSERT_EQ(root.Children.size(), 2u);
    const kvld::TUpgradeTreeNode& beams = root.Children[0];
    EXPECT_EQ(beams.Text, "梁");
    ASSERT_EQ(beams.Children.size(), 2u);
    EXPECT_EQ(beams.Children[0].Children.size(), 2u);
    EXPECT_EQ(beams.Children[0].Children[1].Text, "KL2");
    EXPECT_NE(beams.Children[0].Children[1].Set, nullptr);
    EXPECT_EQ(root.Children[1].Children[0].Text, "框架柱");
}
