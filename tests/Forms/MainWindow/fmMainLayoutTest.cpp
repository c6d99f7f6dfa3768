/*
 * Checks how the main window's panes are found, filled and arranged, and how layouts are named and
 * loaded. The plain tests each build their own window or dialog over a temporary folder and drive
 * one piece of it directly. The tests on shipped layouts share a fixture that sets up the whole
 * window, records its messages and opens two extra panes. They load a layout through the same
 * handlers a user reaches, let pending events run, and only then read which panes are visible and
 * how wide they are.
 */
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/MainWindow/fmManageLayout.h"
#include "Forms/MainWindow/fmSaveLayout.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Forms/MainWindow/unCaLayoutManager.h"
#include "Forms/Project/unCaHistoryPrj.h"
#include "Forms/Project/unCaWorkDirReader.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Ui/UiTestSupport.h"
#include "Platform/Ui/kvldDockingManager.h"
#include "support/ProgramDataScope.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using kvld::test::TTempFolder;

TEST(MainWindowLayout, EveryPaneIsFoundByItsKeyWithItsCaption)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    kvld::TDockingManager& docking = form.GetDockingManager();
    EXPECT_EQ(docking.SiteKey(), "{CB3F9A82-70A1-4C7D-A24B-3A2A95211C9F}");
    EXPECT_EQ(docking.Panes().size(), 11u);
    QDockWidget* pages = docking.FindPane("{3F955F75-0366-4A46-94F1-EE28C30AC400}");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->objectName(), "PagesDock");
    EXPECT_EQ(pages->windowTitle(), QString::fromUtf8("图纸"));
    // Goes from a pane's name to its key and from the key to the pane, so both lookups have to
    // agree.
    ASSERT_NE(docking.FindPane(TfrmMain::PaneKey("ShapePropertiesDock")), nullptr);
    // An unknown name gives an empty key and no error, so a caller has to test for it.
    EXPECT_TRUE(TfrmMain::PaneKey("NoDock").empty());
}

TEST(MainWindowLayout, FormsShownInTheBoardPaneReplaceEachOther)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    // Created without a parent; showing it in the pane puts it under the pane's holder, which then
    // deletes it with the window.
    auto* first = new QWidget;
    first->setObjectName("frmComponentSet");
    auto* second = new QWidget;
    second->setObjectName("frmCreateAxisNet");
    TCaDockController& dock = form.GetDockController();
    dock.ShowFormInPane(first);
    dock.ShowFormInPane(second);
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
    // This widget has the object name of one already placed. The pane goes by that name and brings
    // the first widget back, so the new one is not needed and stays with the test.
    auto again = std::make_unique<QWidget>();
    again->setObjectName("frmComponentSet");
    dock.ShowFormInPane(again.get());
    EXPECT_FALSE(first->isHidden());
    EXPECT_TRUE(second->isHidden());
}

TEST(MainWindowLayout, ThePanesOwnHolderShownInItIsLeftInPlace)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    auto* first = new QWidget;
    first->setObjectName("frmComponentSet");
    TCaDockController& dock = form.GetDockController();
    dock.ShowFormInPane(first);
    QWidget* holder = first->parentWidget();
    ASSERT_NE(holder, nullptr);
    // Putting the holder into itself would make it its own parent. The call must leave both the
    // holder and the form inside it where they are.
    dock.ShowFormInPane(holder);
    EXPECT_EQ(first->parentWidget(), holder);
    EXPECT_NE(holder->parentWidget(), holder);
    // This window is never shown, so isVisible() would be false whatever the pane did; isHidden()
    // tells whether the widget itself was hidden.
    EXPECT_FALSE(first->isHidden());
}

TEST(MainWindowLayout, TheSaveDialogIgnoresFileNameCharactersTyped)
{
    TTempFolder dir;
    TfrmSaveLayout dialog(nullptr, "保存布局", "请输入布局名称：", "", dir.Path());
    // The keys arrive one by one, and ':', '[' and ']' are dropped as they come, so "a:b[c]"
    // leaves "abc".
    QTest::keyClicks(dialog.Edit(), "a:b[c]");
    EXPECT_EQ(dialog.Edit()->text(), "abc");
    // The handler is called directly without exec(), so the name and the dialog's result can be
    // read straight afterwards.
    dialog.btnOkClick();
    EXPECT_EQ(dialog.Name(), "abc");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(MainWindowLayout, TheConciseLayoutFoldsTheRibbonAndTheOthersUnfoldIt)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    // The empty name matches any stacked widget, and the search stops at direct children so that
    // one nested deeper in the ribbon is not taken for the group pages.
    auto* groups = form.GetRibbon()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(groups, nullptr);
    // The argument is the layout kind: 1 is the concise layout and folds the ribbon, while 2
    // unfolds it again.
    form.LayoutLoaded(1);
    EXPECT_TRUE(groups->isHidden());
    form.LayoutLoaded(2);
    EXPECT_FALSE(groups->isHidden());
}

namespace {

using TTexts = std::vector<std::string>;

// The real main window over the tree's shipped "系统数据", with its layouts.
struct TShippedLayoutWindow : ::testing::Test {
    // FPrevious stands before FForm among the members, so the recording notifier is already in
    // place when the window is constructed, and messages from that moment on are kept.
    TShippedLayoutWindow() : FPrevious(kvld::SetNotifier(&FNotifier))
    {
        FForm.SetupMainWindow(&FReader, &FHistory);
        FForm.resize(1280, 1024);
        FForm.show();
        // These two panes are opened so that a loaded layout has something to hide; both are gone
        // from the lists expected after a load.
        FForm.GetPane("CompSetPropDock")->show();
        FForm.GetPane("PrjQuantityDock")->show();
        QCoreApplication::processEvents();
    }
    // This body runs before the members are destroyed, so the previous notifier is back before the
    // window and the recorder go.
    ~TShippedLayoutWindow() override { kvld::SetNotifier(FPrevious); }
    // The names come in the order of PaneNames, not in their order on screen, and the expected
    // lists must follow it.
    TTexts ShownPanes() const
    {
        TTexts shown;
        for (const char* name : TfrmMain::PaneNames())
            if (FForm.GetPane(name)->isVisible())
                shown.push_back(name);
        return shown;
    }
    // Nothing is cleared here: the list holds everything said since the fixture was built, so a
    // message during the setup would show up as well.
    TTexts Messages() const
    {
        TTexts texts;
        for (const auto& message : FNotifier.FMessages)
            texts.push_back(message.FText);
        return texts;
    }

    // The order of these members matters: FReader takes its paths from FDir, FHistory keeps a
    // pointer to FReader, and the window is set up with both, so it comes last and is destroyed
    // first.
    kvld::test::TProgramDataScope FData{KVLD_RESOURCES};
    TTempFolder FDir;
    TCaWorkDirReader FReader{FDir.Path() / "program", FDir.Path() / "user"};
    TCaHistoryPrj FHistory{&FReader};
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious;
    TfrmMain FForm{nullptr, FDir.Path() / "Log"};
};

// Makes the named layout current in the dialog's tree, looking only inside the named group. If it
// is missing, the test is marked as failed and the current item stays as it was.
void SelectLayout(TfrmManageLayout& Dialog, const char* Group, const char* Name)
{
    QTreeWidget& tree = *Dialog.Tree();
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree.topLevelItem(g);
        for (int l = 0; group->text(0) == QString::fromUtf8(Group) && l < group->childCount(); ++l)
            if (group->child(l)->text(0) == QString::fromUtf8(Name)) {
                tree.setCurrentItem(group->child(l));
                return;
            }
    }
    ADD_FAILURE() << Group << "\\" << Name << " is not listed";
}

} // namespace

// "预设布局" (a button placed on no tab; its handler is what it runs): "双屏" is
// refused on one monitor and the dialog stays; a shipped resolution layout gives the board and the
// navigator, a sixth of the width, and becomes the default.
TEST_F(TShippedLayoutWindow, AResolutionLayoutArrangesThePanesAndTwoScreensAreRefusedOnOne)
{
    // The refusal of "双屏" depends on there being exactly one monitor, so this is settled first.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    ASSERT_EQ(ShownPanes(), (TTexts{"NavigatorDock", "ImageDock", "CompSetPropDock", "PrjQuantityDock"}));
    QDockWidget* navigator = FForm.GetPane("NavigatorDock");
    // Widens the navigator well beyond the 213 pixels expected later, so that the final width can
    // only come from the layout.
    FForm.resizeDocks({navigator}, {400}, Qt::Horizontal);
    QCoreApplication::processEvents();
    ASSERT_GT(navigator->width(), 300);
    bool stayedOpen = false;
    // Has to be set before the dialog is opened, because opening it blocks until it closes. The
    // dialog's state is copied to stayedOpen, as it can no longer be asked afterwards.
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = qobject_cast<TfrmManageLayout*>(Modal);
        ASSERT_NE(dialog, nullptr);
        SelectLayout(*dialog, "系统界面分辨率", "双屏");
        dialog->findChild<QAction*>("actLoad")->trigger();
        stayedOpen = dialog->isVisible();
        SelectLayout(*dialog, "系统界面分辨率", "1280 x 1024");
        dialog->findChild<QAction*>("actLoad")->trigger();
    });
    FForm.actManageLayoutsExecute();
    QCoreApplication::processEvents();
    EXPECT_TRUE(stayedOpen);
    // The refusal comes without a question, and only the second choice asks for confirmation, so
    // exactly two messages are expected.
    EXPECT_EQ(Messages(), (TTexts{"您当前的硬件不支持双屏，请选择其它分辨率！", "确认要加载布局“1280 x 1024”？"}));
    EXPECT_EQ(ShownPanes(), (TTexts{"NavigatorDock", "ImageDock"}));
    // 213 of 1280, less its share of the splitter.
    EXPECT_NEAR(navigator->width(), 213, 5);
    const TCaLayoutManager& layouts = FForm.GetLayoutManager();
    EXPECT_EQ(layouts.CurrentLayoutName, "1280 x 1024");
    // Compares contents, not paths: becoming the default means that the default file now reads the
    // same as the shipped one.
    EXPECT_EQ(TTempFolder::Read(layouts.DefaultLayoutFile()),
              TTempFolder::Read(layouts.LayoutFile("系统界面分辨率", "1280 x 1024")));
}

// The board's window mode "建模模式" loads the shipped concise layout: the
// board alone, under the ribbon folded to its tabs.
TEST_F(TShippedLayoutWindow, TheModellingModeShowsTheBoardAloneUnderTheFoldedRibbon)
{
    TfrmImage* board = FForm.GetBoardForm();
    ASSERT_NE(board, nullptr);
    // The action is taken by its position in the menu, so reordering the window modes would make
    // this trigger another one.
    board->pmWinMode->actions().at(1)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(ShownPanes(), (TTexts{"ImageDock"}));
    // Kind 1 is the value that makes LayoutLoaded fold the ribbon, which the next line checks on
    // the group pages.
    EXPECT_EQ(FForm.GetLayoutManager().GetLayoutKind(), 1);
    EXPECT_TRUE(FForm.GetRibbon()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly)->isHidden());
}
