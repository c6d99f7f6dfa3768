// "询问" of the slab main-bar commands: the direction chosen on "是(&Y)", kept
// between showings; "否(&N)" and Esc answer No and keep it.
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using kvld::TBoardSteelDistConfirm;

// The form shown modally, Act run on it once it shows; its modal result.
template <class TAct> int Shown(TfrmBoardSteelDistConfirmForm& Form, TAct Act)
{
    QTimer::singleShot(0, &Form, [&Form, Act] { Act(Form); });
    return Form.exec();
}

TEST(BoardSteelDistConfirmForm, YesTakesTheDirectionChosenNoKeepsIt)
{
    TfrmBoardSteelDistConfirmForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "询问");
    EXPECT_TRUE(form.rbHori->isChecked());
    EXPECT_EQ(Shown(form, [](auto& F) {
                  F.rbVert->click();
                  F.btnYes->click();
              }), TBoardSteelDistConfirm::mrYes);
    EXPECT_EQ(form.Logic().Mode, 1);
    EXPECT_EQ(Shown(form, [](auto& F) {
                  F.rbHori->click();
                  F.btnNO->click();
              }), TBoardSteelDistConfirm::mrNo);
    EXPECT_EQ(form.Logic().Mode, 1);
    EXPECT_EQ(Shown(form, [](auto& F) { F.reject(); }), TBoardSteelDistConfirm::mrNo);
    // The command's kept direction is shown the next time.
    form.SetMode(1);
    EXPECT_TRUE(form.rbVert->isChecked());
}

TEST(BoardSteelDistConfirm, TheXYDirectionWithoutItsDialogsOKIsCancelled)
{
    TBoardSteelDistConfirm logic;
    EXPECT_EQ(logic.btnYesClick(2), TBoardSteelDistConfirm::mrCancel);
    EXPECT_EQ(logic.Mode, 2);
    EXPECT_EQ(logic.btnYesClick(2, [] { return true; }), TBoardSteelDistConfirm::mrYes);
    EXPECT_EQ(logic.btnYesClick(0, [] { return false; }), TBoardSteelDistConfirm::mrYes);
    EXPECT_EQ(logic.Mode, 0);
}

} // namespace
