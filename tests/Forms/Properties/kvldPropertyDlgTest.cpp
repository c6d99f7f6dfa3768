// The dialog "编辑属性" without widgets: names that do not conform or are
// taken, the priority a group gives, and a system parameter's fixed fields.
#include "Forms/Properties/kvldPropertyDlg.h"

#include "PropEditorScene.h"

#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

// The scope is the first member, so it is in force before the dialog and the slab are made and
// ends after they are gone.
struct TPropertyDlgTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    kvld::TPropertyDlg FDialog;
    TCaComponent* FSlab = AddComponent("B1", "板", "现浇板");
};

TEST_F(TPropertyDlgTest, NamesThatDoNotConformOrAreTakenAreRefused)
{
    Param(*FSlab, "板厚", "120");
    // A null message marks the name that must be accepted.
    struct {
        const char* Name;
        const char* Message;
    } const cases[] = {{"a/b", "属性名不符合规范，请重输！"},
                       {"x[1]", "属性名不符合规范，请重输！"},
                       {"板厚", "属性名已存在，请重输！"},
                       {"  ", "属性名不能为空！"},
                       {"钢筋间距", nullptr}};
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        auto param = kvld::MakeObject<TCaCompParam>();
        // The new parameter is not in the slab's list yet. Its owner is the one link through which
        // the dialog can see that 板厚 is taken.
        param->SetOwner(FSlab->GetParamList());
        // Mode 0 sets the dialog up for a new parameter, mode 1 for editing an existing one.
        FDialog.Setup(*param, 0);
        FDialog.Name = c.Name;
        FDialog.Group = "基本信息";
        EXPECT_EQ(FDialog.Ok(), c.Message == nullptr) << c.Name;
        EXPECT_EQ(Messages(), c.Message ? Texts{c.Message} : Texts{}) << c.Name;
    }
}

TEST_F(TPropertyDlgTest, ANewParameterTakesThePriorityOfItsGroup)
{
    // The group decides the priority: 常用属性 gives "1" and 计算参数 gives "3".
    for (const auto& [group, pri] : {std::pair{"常用属性", "1"}, std::pair{"计算参数", "3"}}) {
        auto param = kvld::MakeObject<TCaCompParam>();
        param->SetOwner(FSlab->GetParamList());
        FDialog.Setup(*param, 0);
        EXPECT_EQ(FDialog.Caption, "新增属性");
        // The blanks on both sides are part of the test.
        FDialog.Name = " 新参数 ";
        FDialog.Group = group;
        ASSERT_TRUE(FDialog.Ok());
        EXPECT_EQ(param->GetPRI(), pri);
        EXPECT_TRUE(param->GetIsDisplay());
        EXPECT_EQ(param->GetCode(), "新参数") << "stored trimmed";
    }
}

TEST_F(TPropertyDlgTest, EditingKeepsItsOwnNameAndFixesASystemParametersKeyFields)
{
    TCaCompParam* thickness = Param(*FSlab, "板厚", "120");
    thickness->SetGroup("常用属性");
    FDialog.Setup(*thickness, 1);
    EXPECT_EQ(FDialog.Caption, "编辑属性");
    // 板厚 counts as a system parameter here, so its key fields cannot be changed even in edit mode.
    EXPECT_FALSE(FDialog.KeyFieldsEnabled);
    EXPECT_TRUE(FDialog.Ok()) << "the unchanged name is no clash";
}

} // namespace
