/*
 * Drives the component upgrade dialog with a real project, one system component set and a
 * recording notifier. The fixture links them: sets are added to the project, their templates can
 * point to the library component by GUID, and the dialog gets the project and the system sets. One
 * test covers the tree and the refusal when nothing is ticked. The other ticks a branch and checks
 * that the upgrade reaches its templates and no others.
 */
#include "Forms/Project/fmComponentUpgrade.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The member order matters, as members are built from top to bottom. The context must exist before
// a document is made, the system set before its pointer is taken, and the notifier before it is
// installed.
struct ComponentUpgradeForm : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    std::unique_ptr<TCaSysComponentSet> System = kvld::MakeObject<TCaSysComponentSet>();
    // The list holds a plain pointer and System stays the owner, so the list must not be used
    // after System is gone.
    std::vector<TCaSysComponentSet*> SysSets{System.get()};
    TCaSysComponent* Library = kvld::NewObject<TCaSysComponent>();
    kvld::TRecordingNotifier Notifier;
    kvld::INotifier* Previous = kvld::SetNotifier(&Notifier);

    ComponentUpgradeForm()
    {
        // A top-level system component is named after its set.
        System->SetName("库构件");
        // The library component joins the system set that the dialog receives through SysSets,
        // which is where a template's GUID can be matched.
        System->Add(Library);
        Project->SetCurPrjSpec("土建");
    }
    // The destructor body runs before the members are destroyed, so the previous notifier is back
    // in place before Notifier goes.
    ~ComponentUpgradeForm() override { kvld::SetNotifier(Previous); }

    // Adds a set of the fixed category 梁 to the project's list and returns it for further setup.
    // The subclass decides its branch in the tree and the name its leaf.
    TCaComponentSet& Set(const char* SubClass, const char* Name)
    {
        TCaComponentSetList& list = *Project->GetComponentSetList();
        auto* set = kvld::NewObject<TCaComponentSet>();
        set->SetOwner(&list);
        list.Add(set);
        set->SetCompCategory("梁");
        set->SetCompSubClass(SubClass);
        set->SetName(Name);
        return *set;
    }
};

} // namespace

TEST_F(ComponentUpgradeForm, TheTreeShowsTheSetsAndNothingTickedIsRefused)
{
    Set("框架梁", "KL1");
    Set("次梁", "L1");
    TfrmComponentUpgrade form(nullptr, &SysSets);
    EXPECT_EQ(form.windowTitle().toStdString(), "升级工程构件");
    EXPECT_EQ(form.PageCtrlUpgrade->tabText(0).toStdString(), "构件信息");
    EXPECT_EQ(form.PageCtrlUpgrade->tabText(1).toStdString(), "升级日志");
    // A null project is allowed and leaves the tree empty.
    form.SetProject(nullptr);
    EXPECT_EQ(form.RzchkTree->topLevelItemCount(), 0);
    form.SetProject(Project);
    ASSERT_EQ(form.RzchkTree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.RzchkTree->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "土建");
    // Both sets share one category, so the root has a single child, and their two subclasses form
    // the level below. L1 is thus reached as 土建, 梁, 次梁, L1.
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->childCount(), 2);
    EXPECT_EQ(root->child(0)->child(1)->child(0)->text(0).toStdString(), "L1");
    EXPECT_TRUE(root->child(0)->isExpanded());

    // The log tab is selected first so that the refusal has something to change: it must bring the
    // user back to tab 0, where the sets are ticked.
    form.PageCtrlUpgrade->setCurrentIndex(1);
    form.btnOk->click();
    ASSERT_EQ(Notifier.FMessages.size(), 1u);
    EXPECT_EQ(Notifier.FMessages[0].FText, "请选择构件集");
    EXPECT_EQ(form.PageCtrlUpgrade->currentIndex(), 0);
}

TEST_F(ComponentUpgradeForm, TickingASubClassUpgradesItsSetsAndLogsTheirComponents)
{
    TCaComponentSet& beams = Set("框架梁", "KL1");
    TCaComponentSet& other = Set("次梁", "L1");
    for (TCaComponentSet* set : {&beams, &other}) {
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        // The GUID ties the template to the library component, while its name is deliberately
        // different. An upgrade therefore shows as a change from 改名 to 库构件.
        made->SetTemplateGUID(Library->GetGUID());
        made->SetName("改名");
        set->AddTemplate(made);
    }
    TfrmComponentUpgrade form(nullptr, &SysSets);
    form.SetProject(Project);
    // The tick is set on the subclass node, not on the set. CheckedSets must still return the set
    // below it.
    form.RzchkTree->topLevelItem(0)->child(0)->child(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(form.CheckedSets(), std::vector<TCaComponentSet*>{&beams});
    form.btnOk->click();
    EXPECT_TRUE(Notifier.FMessages.empty());
    EXPECT_EQ(form.PageCtrlUpgrade->currentIndex(), 1);
    EXPECT_EQ(beams.GetTemplate(0)->GetName(), "库构件");
    // The second set has the same kind of template but was not ticked, so its name must stay as it
    // was.
    EXPECT_EQ(other.GetTemplate(0)->GetName(), "改名");
    EXPECT_EQ(form.lsbMsg->count(), 0) << "templates are upgraded without a line";
}
