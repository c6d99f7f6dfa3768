// The batch selection of components: the tree of a sheet's shapes, its checks
// remembered between uses, the selection made on OK and the wall filter.
#include "Forms/BoardDialogs/kvldSelComponents.h"

#include "Forms/BoardDialogs/fmSelComponents.h"

#include "BusiModel/Commands/SlabCommandScene.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Forms/Common/kvldTreeViewItems.h"
#include "Library/BaseItem/unListIntf.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <string>
#include <vector>

namespace kvld::test {
namespace {

// Draws shapes on one sheet and opens the selection on them, either as the logic class or as the
// form. The tree has four levels: specialty, category, subclass and component. Tests tick the
// leaves at level 4, accept, and read the result from the shapes' selected flags and from
// FRemembered.
class SelComponentsScene : public SlabCommandScene {
protected:
    SelComponentsScene() { FSheet->SetName("一层平面"); }

    // Two slabs of one definition, a wall and a pillar.
    void Populate()
    {
        // Both slabs are drawn after this one definition and share it, so the four shapes make
        // three leaves.
        Define("板", "现浇板", DtArea);
        FSlabs = {Slab({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}),
                  Slab({{2000, 0}, {3000, 0}, {3000, 1000}, {2000, 1000}})};
        FWall = Beam({{0, 2000}, {4000, 2000}}, "砖墙", "墙");
        FPillar = DrawArea("柱", "砼柱", {{5000, 0}, {5400, 0}, {5400, 400}, {5000, 400}});
    }
    std::vector<std::string> LeafNames(TSelComponents& Dialog)
    {
        std::vector<std::string> names;
        ForEachTreeNode(Dialog.Root(), [&names](TTreeViewItem& Node) {
            if (Node.GetTreeLevel() == 4)
                names.push_back(Node.GetName());
        });
        return names;
    }
    // Finds the leaf by the component's name, so shapes of one definition lead to the same leaf.
    // Shape must have a TCaBluePrintComponent, as the cast is not checked. The result is null if
    // the tree has no such leaf, for example after filtering.
    TTreeViewItem* LeafOf(TSelComponents& Dialog, TCaDigitizerShape& Shape)
    {
        const std::string name = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent())->GetName();
        TTreeViewItem* found = nullptr;
        ForEachTreeNode(Dialog.Root(), [&](TTreeViewItem& Node) {
            if (Node.GetTreeLevel() == 4 && Node.GetName() == name)
                found = &Node;
        });
        return found;
    }

    std::vector<TCaDigitizerShape*> FSlabs;
    TCaDigitizerShape* FWall = nullptr;
    TCaDigitizerShape* FPillar = nullptr;
    // Belongs to the fixture and not to a dialog, so the choices outlive the dialog that stored
    // them.
    std::unique_ptr<TFilterCond> FRemembered = MakeObject<TFilterCond>();
};

TEST_F(SelComponentsScene, WithoutASheetOrShapesThereIsNothingToAccept)
{
    TSelComponents dialog;
    EXPECT_FALSE(dialog.Init(nullptr, FRemembered.get()));
    // A sheet without shapes still opens, with an empty tree that cannot be accepted; a null sheet
    // does not open at all.
    ASSERT_TRUE(dialog.Init(FSheet, FRemembered.get()));
    EXPECT_EQ(dialog.Root().GetCount(), 0);
    EXPECT_FALSE(dialog.CanAccept());
    EXPECT_EQ(dialog.GetCaption(), "批量选中构件 (当前图纸为：一层平面)");
}

TEST_F(SelComponentsScene, OneLeafOfADefinitionSelectsItsVisibleShapesOnly)
{
    Populate();
    // The leaf remains in the tree because the first slab is visible.
    FSlabs[1]->SetVisible(false);
    // Selected beforehand and never ticked, so the check after Accept proves that the old
    // selection is replaced and not extended.
    FPillar->SetSelected(true);
    TSelComponents dialog;
    ASSERT_TRUE(dialog.Init(FSheet, FRemembered.get()));
    EXPECT_EQ(LeafNames(dialog).size(), 3u) << "the two slabs share a leaf";
    TTreeViewItem* slabLeaf = LeafOf(dialog, *FSlabs[0]);
    ASSERT_NE(slabLeaf, nullptr);
    EXPECT_EQ(slabLeaf->GetSubClassKey(), "现浇板");
    EXPECT_FALSE(dialog.CanAccept());

    slabLeaf->SetTicked(true);
    // A checked group counts only through its checked leaves.
    ForEachTreeNode(dialog.Root(), [](TTreeViewItem& Node) {
        if (Node.GetTreeLevel() == 2 && Node.GetName() == "墙")
            Node.SetTicked(true);
    });
    EXPECT_TRUE(dialog.CanAccept());
    dialog.Accept();
    EXPECT_TRUE(FSlabs[0]->GetSelected());
    EXPECT_FALSE(FSlabs[1]->GetSelected()) << "hidden";
    EXPECT_FALSE(FWall->GetSelected());
    EXPECT_FALSE(FPillar->GetSelected());
    // The ticked group 墙 is not stored; only the leaf at level 4 is.
    ASSERT_EQ(FRemembered->GetCount(), 1);
    EXPECT_EQ(FRemembered->GetEntry(0)->GetName(), slabLeaf->GetName());
    EXPECT_EQ(FRemembered->GetEntry(0)->GetTreeLevel(), 4);
}

TEST_F(SelComponentsScene, TheNextUseShowsTheRememberedLeavesChecked)
{
    Populate();
    {
        // The inner scope destroys the first dialog, so the ticks can reach the second one through
        // FRemembered alone.
        TSelComponents first;
        ASSERT_TRUE(first.Init(FSheet, FRemembered.get()));
        LeafOf(first, *FPillar)->SetTicked(true);
        first.Accept();
    }
    TSelComponents second;
    ASSERT_TRUE(second.Init(FSheet, FRemembered.get()));
    EXPECT_TRUE(LeafOf(second, *FPillar)->GetTicked());
    EXPECT_FALSE(LeafOf(second, *FSlabs[0])->GetTicked());
    EXPECT_TRUE(second.CanAccept());
}

TEST_F(SelComponentsScene, TheWallFilterKeepsOtherCategoriesOut)
{
    Populate();
    TSelComponents dialog;
    // Must be set before Init, which builds the tree and asks the filter then. The answer goes
    // back through Accept; a shape without a blueprint component is turned down.
    dialog.OnShapeFilter = [](TCaDigitizerShape* Shape, bool& Accept) {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(Shape->GetPrjComponent());
        Accept = component && component->GetCompCategory() == "墙";
    };
    // The remembered list is optional: null opens the dialog without one.
    ASSERT_TRUE(dialog.Init(FSheet, nullptr));
    const std::vector<std::string> leaves = LeafNames(dialog);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_NE(LeafOf(dialog, *FWall), nullptr);
}

TEST_F(SelComponentsScene, TheFormOffersOkOnceALeafIsCheckedAndSelectsOnOk)
{
    Populate();
    TfrmSelComponents form;
    EXPECT_FALSE(form.Init(nullptr, FRemembered.get()));
    ASSERT_TRUE(form.Init(FSheet, FRemembered.get()));
    EXPECT_EQ(form.windowTitle().toStdString(), "批量选中构件 (当前图纸为：一层平面)");
    EXPECT_FALSE(form.btnOK->isEnabled());
    const std::string pillar = dynamic_cast<TCaBluePrintComponent*>(FPillar->GetPrjComponent())->GetName();
    QTreeWidgetItem* leaf = nullptr;
    int nodes = 0;
    for (QTreeWidgetItemIterator it(form.CtBusiType); *it; ++it, ++nodes)
        if ((*it)->text(0).toStdString() == pillar)
            leaf = *it;
    // The single specialty is followed by three categories (板, 墙, 柱), three subclasses and three
    // components, 10 nodes in all.
    EXPECT_EQ(nodes, 1 + 3 + 3 + 3) << "one speciality, three of each level below";
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->parent()->isExpanded());
    // Changing the check state in the widget must reach the logic by itself, since nothing else
    // here refreshes the button.
    leaf->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(form.btnOK->isEnabled());
    // Qt ignores click() on a disabled button, so accepting depends on the check just above.
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(FPillar->GetSelected());
    EXPECT_FALSE(FSlabs[0]->GetSelected());
    EXPECT_EQ(FRemembered->GetCount(), 1);
}

TEST_F(SelComponentsScene, CancelLeavesSelectionAndRememberedChoices)
{
    Populate();
    FSlabs[0]->SetSelected(true);
    TfrmSelComponents form;
    ASSERT_TRUE(form.Init(FSheet, FRemembered.get()));
    // Everything is ticked, so OK would have changed both the selection and the remembered list;
    // Cancel must discard all of it.
    for (QTreeWidgetItemIterator it(form.CtBusiType); *it; ++it)
        (*it)->setCheckState(0, Qt::Checked);
    form.BitBtn1->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(FSlabs[0]->GetSelected());
    EXPECT_EQ(FRemembered->GetCount(), 0);
}

} // namespace
} // namespace kvld::test
