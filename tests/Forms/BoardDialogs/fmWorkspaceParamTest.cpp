// The work-region dialog's widgets: its captions, what the command shows in
// it, the floor field's upper case, and hiding by the close box.
#include "Forms/BoardDialogs/fmWorkspaceParam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(WorkspaceParamForm, CaptionsAndLayout)
{
    TfrmWorkspaceParam form;
    EXPECT_EQ(form.windowTitle().toStdString(), "设置工作区域属性");
    EXPECT_EQ(form.size(), QSize(434, 178));
    // Constructing the form is enough to make its logic the dialog that WorkspaceParamDialog()
    // returns, which is how commands reach it without knowing the form.
    EXPECT_EQ(kvld::WorkspaceParamDialog(), &form.Logic()) << "the program's one dialog";
    EXPECT_EQ(form.btnPickWSName->text().toStdString(), "提取");
    EXPECT_EQ(form.btnContinue->text().toStdString(), "继续增加");
    EXPECT_EQ(form.btnDelCurSelect->text().toStdString(), "重选区域");
    EXPECT_EQ(form.btnOK->text().toStdString(), "完成");
    EXPECT_EQ(form.btnCancel->text().toStdString(), "取消");
    EXPECT_EQ(form.lbHint->text().toStdString(), "建议：优先完成所有工作区域的框选及关联楼层的设置。");
    EXPECT_EQ(form.edtName->geometry(), QRect(94, 27, 155, 21));
    EXPECT_EQ(form.btnCancel->geometry(), QRect(361, 134, 60, 25));
    // The name cannot be typed until the command enables the fields.
    EXPECT_FALSE(form.edtName->isEnabled());
}

TEST(WorkspaceParamForm, TheCommandsWritesShowAndTheUsersTypingIsRead)
{
    TfrmWorkspaceParam form;
    // The test writes through the interface that a command uses and reads the widgets, then does
    // the reverse for the user's input.
    ICaWorkspaceParamDialog& dialog = form.Logic();
    dialog.ShowDialog();
    EXPECT_TRUE(form.isVisible());
    dialog.SetFieldsEnabled(true);
    dialog.SetNameText("一层梁平面图");
    // Positions count characters, not bytes: 2 covers "一层", which takes six bytes in UTF-8.
    dialog.SelectName(0, 2);
    EXPECT_EQ(form.edtName->text().toStdString(), "一层梁平面图");
    EXPECT_EQ(form.edtName->selectedText().toStdString(), "一层");
    EXPECT_EQ(dialog.GetNameSelText(), "一层");

    // Moving the cursor drops the selection. The start then reports the cursor position, although
    // QLineEdit::selectionStart() itself gives -1 with nothing selected.
    form.edtName->setCursorPosition(3);
    EXPECT_EQ(dialog.GetNameSelStart(), 3);
    EXPECT_EQ(dialog.GetNameSelText(), "");
    QTest::keyClicks(form.edtRelationFloor, "b1");
    EXPECT_EQ(form.edtRelationFloor->text().toStdString(), "B1");
    // The logic reads the floor text in upper case too, so the change is not just in the display.
    EXPECT_EQ(form.Logic().GetFloorText(), "B1");

    // Closing hides the form without destroying it, so the dialog reference remains valid.
    form.close();
    EXPECT_FALSE(dialog.IsShowing()) << "the command shows it again on the next right release";
}

} // namespace
