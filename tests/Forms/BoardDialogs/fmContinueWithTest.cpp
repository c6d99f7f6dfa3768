// The continue-drawing widgets: the tree of the project's components, OK
// enabled only on a component that can be drawn.
#include "Forms/BoardDialogs/fmContinueWith.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"
#include "Forms/ProjectComponents.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using kvld::test::PlanMediatorScene;

TEST_F(PlanMediatorScene, ContinueWithFormEnablesOKOnADrawableComponent)
{
    // The returned pointer is kept so that the last check can compare the very object in the
    // project, not just its caption.
    TCaComponent* drawn = kvld::test::AddProjectComponent(FProject, "KZ-1", "点");

    TfrmContinueWith form;
    EXPECT_EQ(form.windowTitle().toStdString(), "继续数字化");
    ASSERT_TRUE(form.FillTree(&FProject));
    ASSERT_EQ(form.TreeView1->topLevelItemCount(), 2);
    QTreeWidgetItem* root = form.TreeView1->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "已存在的图形元件");
    EXPECT_TRUE(root->isExpanded());
    // The root is a heading with no component behind it, so selecting it leaves OK disabled.
    form.TreeView1->setCurrentItem(root);
    EXPECT_FALSE(form.btnOk->isEnabled());
    // Components hang two levels below the root, under a group node. QTreeWidgetItem::child()
    // gives null for a missing index, hence the assertion before the item is selected.
    QTreeWidgetItem* component = root->child(0)->child(0);
    ASSERT_NE(component, nullptr);
    form.TreeView1->setCurrentItem(component);
    EXPECT_TRUE(form.btnOk->isEnabled());
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetComponent(), drawn);
}

} // namespace
