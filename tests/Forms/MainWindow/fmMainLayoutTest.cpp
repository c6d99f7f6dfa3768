#include "Forms/MainWindow/fmMain.h"

#include "Forms/MainWindow/fmSaveLayout.h"
#include "Forms/MainWindow/unCaDockController.h"
#include "Platform/Ui/kvldDockingManager.h"
#include "support/TempFolder.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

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
    ASSERT_NE(docking.FindPane(TfrmMain::PaneKey("ShapePropertiesDock")), nullptr);
    EXPECT_TRUE(TfrmMain::PaneKey("NoDock").empty());
}

TEST(MainWindowLayout, FormsShownInTheBoardPaneReplaceEachOther)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    auto* first = new QWidget;
    first->setObjectName("frmComponentSet");
    auto* second = new QWidget;
    second->setObjectName("frmCreateAxisNet");
    TCaDockController& dock = form.GetDockController();
    dock.ShowFormInPane(first);
    dock.ShowFormInPane(second);
    EXPECT_TRUE(first->isHidden());
    EXPECT_FALSE(second->isHidden());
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
    dock.ShowFormInPane(holder);
    EXPECT_EQ(first->parentWidget(), holder);
    EXPECT_NE(holder->parentWidget(), holder);
    EXPECT_FALSE(first->isHidden());
}

TEST(MainWindowLayout, TheSaveDialogIgnoresFileNameCharactersTyped)
{
    TTempFolder dir;
    TfrmSaveLayout dialog(nullptr, "保存布局", "请输入布局名称：", "", dir.Path());
    QTest::keyClicks(dialog.Edit(), "a:b[c]");
    EXPECT_EQ(dialog.Edit()->text(), "abc");
    dialog.btnOkClick();
    EXPECT_EQ(dialog.Name(), "abc");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(MainWindowLayout, TheConciseLayoutFoldsTheRibbonAndTheOthersUnfoldIt)
{
    TTempFolder dir;
    TfrmMain form(nullptr, dir.Path() / "Log");
    form.show();
    auto* groups = form.GetRibbon()->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(groups, nullptr);
    form.LayoutLoaded(1);
    EXPECT_TRUE(groups->isHidden());
    form.LayoutLoaded(2);
    EXPECT_FALSE(groups->isHidden());
}
