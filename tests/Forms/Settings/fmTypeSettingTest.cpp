// The type settings dialog shows the tree and adds through its name dialog;
// the add dialog names its kind and refuses an empty name.
#include "Forms/Settings/fmTypeSetting.h"

#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct TypeSettingForm : kvld::test::TFreshAppContext, ::testing::Test {};

TEST_F(TypeSettingForm, ShowsTheTreeAndAddsANamedDiscipline)
{
    TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
    // The default types are cleared and a single one is added, so the numbers of tree nodes below
    // are known.
    project.GetCompTypeList().ClearCompSpecs();
    project.GetCompTypeList().AddCompSubClass("土建", "墙", "砼墙");
    std::vector<std::string> asked;
    // Stands in for the name dialog: it notes which kind was asked for and returns a name at once.
    TfrmTypeSetting form(nullptr, [&](const kvld::TTypeSetting::TAddRequest& Request) {
        asked.push_back(Request.FKind);
        return std::optional<std::string>("装饰");
    });
    EXPECT_EQ(form.windowTitle().toStdString(), "专业类别设置");
    EXPECT_FALSE(form.SetProject(nullptr));
    ASSERT_TRUE(form.SetProject(&project));
    QTreeWidgetItem* root = form.tvTypes->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0).toStdString(), "类别层次结构");
    EXPECT_EQ(root->childCount(), 2); // 土建 and 其它
    // Right after SetProject the tree stands at its root, which can take a child but has no
    // siblings and cannot be renamed.
    EXPECT_FALSE(form.btnAddItem->isEnabled());
    EXPECT_TRUE(form.btnAddChild->isEnabled());
    EXPECT_FALSE(form.btnEdit->isEnabled());
    form.btnAddChild->click();
    EXPECT_EQ(asked, std::vector<std::string>{"专业"});
    // The root is fetched again instead of using `root`, since adding may rebuild the tree and
    // leave the old pointer invalid.
    EXPECT_EQ(form.tvTypes->topLevelItem(0)->childCount(), 3);
    // Adding a discipline does not count as a change here, even though the tree shows it.
    EXPECT_FALSE(form.Changed());
}

TEST(AddItemForm, NamesItsKindAndRefusesAnEmptyName)
{
    // Takes the messages in place of a message box, which would wait for a user.
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* old = kvld::SetNotifier(&notifier);
    TfrmAddItem form;
    form.Setup({"墙", "柱"}, "构件大类", {}, "新增项");
    EXPECT_EQ(form.windowTitle().toStdString(), "新增项");
    EXPECT_EQ(form.grpName->title().toStdString(), "构件大类");
    EXPECT_EQ(form.cbbName->count(), 2);
    // The two names are only offered, not filled in, so the box counts as empty and OK does not
    // accept.
    form.btnOK->click();
    EXPECT_NE(form.result(), QDialog::Accepted);
    // Free text is allowed besides the offered names, and the blanks around it are cut from the
    // result.
    form.cbbName->setCurrentText(" 梁 ");
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Name(), "梁");
    // The recording notifier is a local, so the former one has to be back before it goes out of
    // scope.
    kvld::SetNotifier(old);
}

} // namespace
