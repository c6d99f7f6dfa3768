// "单构件输入" through the real main window: the navigator's group shows the
// panel over the project's hand-entered components and the editor in the
// work area; adding, deleting and selecting keep tree and editor in step.
#include "Forms/MainWindow/fmMain.h"

#include "InputCompGroup.h"
#include "LockPresses.h"
#include "MainWindowScene.h"

#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/Navigator/fmNavigator.h"
#include "Forms/Properties/fmInputComp.h"
#include "Forms/Properties/fmInputCompEditor.h"
#include "Forms/Properties/fmNoteCompProperties.h"
#include "Forms/Summaries/fmSteelDeductionListFrame.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/kvldGroupBar.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Adds note types and a scripted type choice to the main window scene. FPanel and FEditor stay
// null until OpenGroup has run, and Add and Tree dereference FPanel, so a test calls OpenGroup
// first.
struct TInputCompInMainWindow : kvld::test::TMainWindowScene {
    TCaNoteComponentStore FTypes;
    TCaSysNoteComponent* FChosen = nullptr;
    TfrmInputComp* FPanel = nullptr;
    TfrmInputCompEditor* FEditor = nullptr;

    // The base scene is built before this body runs and torn down after the destructor's body, so
    // this registration spans the test itself, not the building and closing of the scene.
    TInputCompInMainWindow() { RegisterCommandClasses(); }
    ~TInputCompInMainWindow() override { UnregisterCommandClasses(); }

    // Category fills both the category and the subclass, so one argument decides where the
    // components made from this type are grouped.
    TCaSysNoteComponent* Type(const char* Name, const char* Category)
    {
        TCaNonUndoableScope building;
        auto entry = kvld::MakeObject<TCaSysNoteComponent>();
        entry->SetName(Name);
        entry->SetCompSpec("建筑工程");
        entry->SetCompCategory(Category);
        entry->SetCompSubClass(Category);
        // The plain pointer is taken before release(), which empties the smart pointer. From then
        // on the store holds the object, and the returned pointer is good only while the entry
        // stays there.
        TCaSysNoteComponent* added = entry.get();
        FTypes.Add(entry.release());
        return added;
    }
    void OpenGroup()
    {
        const kvld::test::TInputCompGroup group = kvld::test::OpenInputCompGroup(*this, "单构件");
        FPanel = group.Panel;
        FEditor = group.Editor;
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_NE(FPanel, nullptr);
        ASSERT_NE(FEditor, nullptr);
        EXPECT_TRUE(FPanel->isVisible());
        EXPECT_TRUE(FEditor->isVisible());
        // Comparing pointers shows that the panel works on the project's own list and not on a
        // copy of it.
        ASSERT_EQ(FPanel->GetList(), FForm.GetProject()->GetManualInputCompList());
        // The panel asks this callback for the type to add. It captures the fixture, not a value,
        // so it reads FChosen anew at each call and Add only has to set FChosen before triggering
        // the action.
        FPanel->OnChooseType = [this] { return FChosen; };
    }
    void Add(TCaSysNoteComponent* Chosen)
    {
        FChosen = Chosen;
        FPanel->actAddComp->trigger();
        // Runs pending events, so that a caller reads the tree and the editor after any update
        // that was posted rather than done at once.
        QApplication::processEvents();
    }
    // Flattens the two tree levels into one list, in display order: a category as it stands, its
    // components below it with two leading spaces. One comparison thus checks names, grouping and
    // order, for example {"楼梯", "  楼梯"} for one stair.
    Texts Tree() const
    {
        Texts texts;
        QTreeWidget& tree = FPanel->tvComponent();
        for (int c = 0; c < tree.topLevelItemCount(); ++c) {
            texts.push_back(tree.topLevelItem(c)->text(0).toStdString());
            for (int i = 0; i < tree.topLevelItem(c)->childCount(); ++i)
                texts.push_back("  " + tree.topLevelItem(c)->child(i)->text(0).toStdString());
        }
        return texts;
    }
};

TEST_F(TInputCompInMainWindow, AddingATypeThreeTimesNumbersTheNames)
{
    OpenGroup();
    TCaSysNoteComponent* stair = Type("楼梯", "楼梯");
    for (int i = 0; i < 3; ++i)
        Add(stair);
    // The first component takes the type's bare name and the later ones a counter from 1, so three
    // adds end at "楼梯2". They share one category, hence a single top-level node.
    EXPECT_EQ(Tree(), (Texts{"楼梯", "  楼梯", "  楼梯1", "  楼梯2"}));
    ASSERT_NE(FPanel->SelectedComponent(), nullptr);
    EXPECT_EQ(FPanel->SelectedComponent()->GetName(), "楼梯2");
    // The editor shows the new one.
    EXPECT_EQ(FEditor->NoteFrame().Logic().GetComponent(), FPanel->SelectedComponent());
    EXPECT_FALSE(FEditor->NoteFrame().btnQDDE->isVisible());
}

TEST_F(TInputCompInMainWindow, DeletingACategorysOnlyComponentDropsTheCategoryAndSelectsTheNext)
{
    OpenGroup();
    Add(Type("楼梯", "楼梯"));
    Add(Type("阳台", "阳台"));
    QTreeWidget& tree = FPanel->tvComponent();
    ASSERT_EQ(Tree(), (Texts{"楼梯", "  楼梯", "阳台", "  阳台"}));
    // Adding selects the new component, so "阳台" is current here. The stair has to be picked first,
    // or the deletion would hit the wrong one.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    FPanel->actDelComp->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Tree(), (Texts{"阳台", "  阳台"}));
    ASSERT_NE(FPanel->SelectedComponent(), nullptr);
    EXPECT_EQ(FPanel->SelectedComponent()->GetName(), "阳台");
    EXPECT_EQ(FForm.GetProject()->GetManualInputCompList()->GetCount(), 1);
    // back() is the newest message, so the question must also be the last thing said; a report
    // after the deletion would fail this check.
    EXPECT_EQ(FNotifier.FMessages.back().FText, "是否删除构件？");
}

TEST_F(TInputCompInMainWindow, ACategoryNodeLeavesTheEditorEmpty)
{
    OpenGroup();
    Add(Type("楼梯", "楼梯"));
    QTreeWidget& tree = FPanel->tvComponent();
    // A top-level item stands for a category and has no component behind it, so the panel's
    // selection becomes null and everything that needs a component is emptied or switched off.
    tree.setCurrentItem(tree.topLevelItem(0));
    QApplication::processEvents();
    EXPECT_EQ(FPanel->SelectedComponent(), nullptr);
    EXPECT_EQ(FEditor->NoteFrame().Logic().GetComponent(), nullptr);
    EXPECT_EQ(FEditor->NoteFrame().Logic().Provider().GetRowCount(), 0);
    EXPECT_FALSE(FEditor->SteelFrame().isEnabled());
    EXPECT_FALSE(FEditor->btnSelAtlas->isEnabled());
    EXPECT_FALSE(FPanel->actDelComp->isEnabled());
    // The project closing empties both.
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    QApplication::processEvents();
    // The panel, its tree and the editor are all read after this call, so closing a project must
    // unbind these widgets and not destroy them.
    FForm.NavigatorProjectClosed();
    EXPECT_EQ(FPanel->GetList(), nullptr);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
    EXPECT_EQ(FEditor->NoteFrame().Logic().GetComponent(), nullptr);
}

// A renamed component's node takes its name and its category's components
// are sorted by name again; a node placed by a command keeps its place.
TEST_F(TInputCompInMainWindow, ARenamedComponentsNodeIsSortedAmongItsCategory)
{
    OpenGroup();
    TCaSysNoteComponent* stair = Type("楼梯", "楼梯");
    Add(stair);
    Add(stair);
    QTreeWidget& tree = FPanel->tvComponent();
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    TCaManualInputComp* first = FPanel->SelectedComponent();
    ASSERT_NE(first, nullptr);
    // ChangeName alters the component; ShowComponent is then called to bring its node in line with
    // the new name.
    first->ChangeName("楼梯9");
    FPanel->ShowComponent(first, false);
    QApplication::processEvents();
    // Before the renaming the order was "楼梯", "楼梯1". The new name sorts after "楼梯1", so the node
    // has to move from first to second place; a name such as "楼梯0" would have stayed first and
    // shown no sorting.
    EXPECT_EQ(Tree(), (Texts{"楼梯", "  楼梯1", "  楼梯9"}));
    // The selection follows the component to its new place instead of staying on the row.
    EXPECT_EQ(FPanel->SelectedComponent(), first);
    EXPECT_EQ(FEditor->NoteFrame().Logic().GetComponent(), first);
}

// The editor's note frame starts empty: at the next idle moment after its
// first component all ten commands are enabled, whatever the current row,
// until a selection or a command sets their states again.
TEST_F(TInputCompInMainWindow, TheNoteFramesCommandsAreAllEnabledWhenItFirstGetsAComponent)
{
    OpenGroup();
    TfrmNoteCompProperties& frame = FEditor->NoteFrame();
    // Runs a real event loop for 20 ms so that the idle work gets its turn. The processEvents call
    // inside Add does not bring it on: btnEdit is still disabled right after Add and enabled only
    // after this wait.
    const auto idle = [] {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    // Reads the ten buttons in a fixed order. The expected vectors are built with a length of 10,
    // so a button added here needs that number changed in each of them.
    const auto enabled = [&frame] {
        std::vector<bool> states;
        for (QPushButton* b : {frame.btnNew, frame.btnEdit, frame.btnInsert, frame.btnDelete, frame.btnExpr,
                               frame.btnCopy, frame.btnPaste, frame.btnUp, frame.btnDown, frame.btnQDDE})
            states.push_back(b->isEnabled());
        return states;
    };
    idle();
    EXPECT_EQ(enabled(), std::vector<bool>(10, false));
    Add(Type("楼梯", "楼梯"));
    EXPECT_FALSE(frame.btnEdit->isEnabled()) << "the states after the bind, before an idle moment";
    idle();
    EXPECT_EQ(enabled(), std::vector<bool>(10, true));
    // A command sets the states again; the next idle moment leaves them.
    frame.btnCopy->click();
    EXPECT_EQ(FNotifier.FMessages.back().FText, "请选择要复制的构件参数！");
    idle();
    EXPECT_FALSE(frame.btnEdit->isEnabled());
    EXPECT_FALSE(frame.btnCopy->isEnabled());
    // Without a component all ten are off again.
    QTreeWidget& tree = FPanel->tvComponent();
    tree.setCurrentItem(tree.topLevelItem(0));
    idle();
    EXPECT_EQ(enabled(), std::vector<bool>(10, false));
}

} // namespace

// A project opened while "单构件输入" was open moves the navigator to
// "工程构件"; going back to the group, the panel shows the project's list.
TEST_F(TInputCompInMainWindow, APanelShowingWhenAProjectOpensTakesItsList)
{
    // OpenGroup is not used, because here the group's header must be clicked before the project is
    // opened.
    FForm.show();
    TfrmNavigator& navigator = *FForm.GetNavigator();
    QPushButton* header = navigator.RzGroupBar1->GroupHeader(TfrmNavigator::GroupIndex(kvld::TNavigatorGroup::SingleInput));
    header->click();
    auto* panel = dynamic_cast<TfrmInputComp*>(FForm.findChild<QWidget*>("frmInputComp"));
    ASSERT_NE(panel, nullptr);
    // The first click is enough for the panel to exist, but it stays hidden until a project is
    // there to show.
    EXPECT_FALSE(panel->isVisible());
    FForm.OpenProjectFolder(SavedProject("单构件", {"一层"}), "单构件");
    EXPECT_EQ(navigator.OpenedGroup(), kvld::TNavigatorGroup::Components);
    // The same header is clicked again, since opening the project moved the navigator to another
    // group.
    header->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->GetList(), FForm.GetProject()->GetManualInputCompList());
}

// "锁定" of the editor's note frame answers each press, also on the cell that
// is current already; a fixed row keeps its lock.
TEST_F(TInputCompInMainWindow, EachPressOnALockCellOfTheNoteFrameTogglesItExceptOnAFixedRow)
{
    OpenGroup();
    Add(Type("楼梯", "楼梯"));
    TfrmNoteCompProperties& frame = FEditor->NoteFrame();
    TCaComponent* component = frame.Logic().GetComponent();
    ASSERT_NE(component, nullptr);
    {
        TCaNonUndoableScope building;
        TCaCompParamList& list = *component->GetParamList();
        for (const char* code : {"面积", "截面形式"}) {
            // AddParam returns the new parameter's index, which Items turns into the object. Both
            // parameters start unlocked, which is the state the table below expects before the
            // first press.
            TCaCompParam* p = list.Items(list.AddParam(code, code, etEditBox, pitInput, ptNumber, "清单工程量", false, "1"));
            p->SetIsChecked(true);
            p->SetISLock(false);
        }
    }
    // The parameters were added behind the frame's back, so the component is bound again to have
    // them listed as rows.
    frame.BindComponent(component, false, 0, true);
    QApplication::processEvents();
    TThunderGrid& grid = frame.thgProperties();
    // Each row holds a code, the lock before any press, and the lock after the first and second
    // press. "面积" goes false, true, false; "截面形式" is the fixed row and stays false throughout.
    const std::vector<kvld::test::TLockPresses> table = {{"面积", false, {true, false}},
                                                         {"截面形式", false, {false, false}}};
    for (const kvld::test::TLockPresses& row : table) {
        TCaCompParam* p = component->GetParamList()->FindParamByCodeExact(row.Code);
        int data = 0;
        // Looks for the parameter's data row by identity. RowObject gives null past the last row,
        // which ends the loop, and the assertion then reports a parameter that is not listed.
        while (frame.Logic().RowObject(data) && frame.Logic().RowObject(data) != p)
            ++data;
        ASSERT_TRUE(p && frame.Logic().RowObject(data)) << row.Code << " is listed";
        EXPECT_EQ(p->GetISLock(), row.Locked) << row.Code;
        // The presses need a grid row, which is not the same count as the data row found above,
        // hence the conversion.
        EXPECT_EQ(kvld::test::LocksAfterTwoPresses(grid, grid.DataRowToGridRow(data), *p), row.After) << row.Code;
    }
}
