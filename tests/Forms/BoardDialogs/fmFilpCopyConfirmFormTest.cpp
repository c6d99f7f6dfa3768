// The mirror copy's question: Yes deletes the sources, No and closing keep them.
#include "Forms/BoardDialogs/fmFilpCopyConfirmForm.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(FilpCopyConfirmForm, OnlyYesDeletesTheSources)
{
    TTfrmFilpCopyConfirmForm yes;
    EXPECT_EQ(yes.windowTitle().toStdString(), "询问");
    EXPECT_EQ(yes.Label1->text().toStdString(), "是否要删除原来的图元？");
    EXPECT_TRUE(yes.btnYes->isDefault());
    yes.show();
    // click() runs the button's own handler, so the dialog's result and the answer in Logic() are
    // checked as set together.
    yes.btnYes->click();
    EXPECT_EQ(yes.result(), QDialog::Accepted);
    EXPECT_TRUE(yes.Logic().DeletesSources());

    TTfrmFilpCopyConfirmForm no;
    no.show();
    no.btnNO->click();
    EXPECT_FALSE(no.Logic().DeletesSources());

    TTfrmFilpCopyConfirmForm closed;
    closed.show();
    closed.reject();
    // Closing without an answer is recorded as None, distinct from a No, yet DeletesSources() is
    // false for both, so the sources survive unless Yes was pressed.
    EXPECT_EQ(closed.Logic().GetResult(), kvld::TFilpCopyConfirm::TResult::None);
    EXPECT_FALSE(closed.Logic().DeletesSources());
}

} // namespace
