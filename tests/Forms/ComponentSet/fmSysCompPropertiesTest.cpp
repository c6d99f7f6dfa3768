// The library component dialog offscreen in a test host: the boxes show the
// component, "新增" opens "新增属性" and lists the new parameter, and "确定"
// writes the class back; a locked library leaves every command closed.
#include "Forms/ComponentSet/fmSysCompProperties.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Forms/Properties/fmSysPropertyDlg.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared and destroyed in reverse: the editing scope
// comes first so that it covers the building and the release of the store, and FWall comes last
// because it refers to a component inside FStore.
struct TSysCompPropertiesDialog : ::testing::Test {
    TCaNonUndoableScope FEditing;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    TCaSysComponent& FWall = *kvld::test::AddStoreSet(*FStore, "砖墙", "建筑工程", "墙", "砖墙")->GetFirstComponent();
};

TEST_F(TSysCompPropertiesDialog, NewListsTheParameterAndOkWritesTheClassBack)
{
    // The parameter is displayed so that it becomes a row of the grid, and its group is the one
    // the new parameter will be given below.
    TCaCompParam* height = kvld::test::AddParam(FWall, "高度", "3000", ptText, "几何属性");
    height->SetIsDisplay(true);
    TfrmSysCompProperties dialog;
    EXPECT_EQ(dialog.windowTitle().toStdString(), "构件属性");
    ASSERT_TRUE(dialog.LoadComponent(&FWall));
    EXPECT_EQ(dialog.cbbCategory->currentText().toStdString(), "墙");
    EXPECT_EQ(dialog.cbbParasitic->currentText().toStdString(), "否");
    EXPECT_FALSE(dialog.cbbParasitic->isEnabled()) << "no point component";
    EXPECT_FALSE(dialog.actNew->isEnabled()) << "no row chosen";

    TThunderGrid& grid = dialog.thgProperties();
    dialog.show();
    dialog.Logic().SetCurrentRow(height);
    // Group or other rows may stand before the parameter, so the cell moves down until the dialog
    // reports height as current. RowSelected is called by hand after each move. The limit of 40
    // only ends the search; the assertion after the loop catches a miss.
    for (int row = 0; row < 40; ++row) {
        grid.MoveCurrentCell(0, grid.DataRowToGridRow(row), true, true);
        dialog.RowSelected();
        if (dialog.Logic().CurrentParam() == height)
            break;
    }
    ASSERT_EQ(dialog.Logic().CurrentParam(), height) << "the displayed parameter is a row of the grid";
    ASSERT_TRUE(dialog.actNew->isEnabled());
    std::string caption;
    // Queued before the trigger, because "新增属性" is modal and actInsert returns only after it has
    // closed.
    QTimer::singleShot(0, [&] {
        auto* editor = qobject_cast<TfrmSysPropertyDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        caption = editor->windowTitle().toStdString();
        editor->edtName->setText("厚度");
        editor->cbbGroup->setCurrentText("几何属性");
        editor->btnOk->click();
    });
    dialog.actInsert->trigger();
    EXPECT_EQ(caption, "新增属性");
    TCaCompParamList& list = *FWall.GetParamList();
    ASSERT_GE(list.IndexOfCode("厚度"), 0);
    // If the new parameter lands at index 4, for example, height must have moved to index 5.
    EXPECT_EQ(list.IndexOfCode("厚度") + 1, list.IndexOf(height)) << "inserted before the current one of its group";

    // An emptied subclass box is not written back as an empty text: "确定" stores "其它" instead.
    dialog.cbbSubClass->setEditText("");
    dialog.btnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FWall.GetCompSubClass(), "其它");
}

TEST_F(TSysCompPropertiesDialog, ALockedLibraryOpensReadOnly)
{
    // The lock is set before the component is loaded. Loading still succeeds, so a locked library
    // can be looked at, but the boxes and commands stay disabled.
    FStore->SetLocked(true);
    TfrmSysCompProperties dialog;
    ASSERT_TRUE(dialog.LoadComponent(&FWall));
    EXPECT_FALSE(dialog.cbbCategory->isEnabled());
    EXPECT_FALSE(dialog.btnHost->isEnabled());
    for (QAction* action : {dialog.actNew, dialog.actEdit, dialog.actDelete, dialog.actPaste})
        EXPECT_FALSE(action->isEnabled());
    // Without a component there is nothing to show, and the load reports false.
    EXPECT_FALSE(dialog.LoadComponent(nullptr));
}

} // namespace
