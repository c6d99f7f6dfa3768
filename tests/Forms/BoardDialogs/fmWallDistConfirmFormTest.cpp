// "询问" of wall recognition: brick walls until another kind is chosen on
// "是(&Y)"; "否(&N)" and Esc answer No and leave the kind.
#include "Forms/BoardDialogs/fmWallDistConfirmForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the dialog modally and operates it from inside. The zero timer is queued before exec() and
// fires once the event loop is running, so Act finds the dialog on screen. Act has to close the
// dialog, or exec() does not return.
template <class TAct> int Shown(TfrmWallDistConfirmForm& Form, TAct Act)
{
    QTimer::singleShot(0, &Form, [&Form, Act] { Act(Form); });
    return Form.exec();
}

TEST(WallDistConfirmForm, YesTakesTheKindChosenNoLeavesIt)
{
    TfrmWallDistConfirmForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "询问");
    EXPECT_EQ(form.Label1->text().toStdString(), "是否自动生成已识别的墙构件？");
    EXPECT_EQ(form.rdgrpWallType->title().toStdString(), "识别为");
    EXPECT_TRUE(form.rbBrick->isChecked());
    EXPECT_EQ(form.GetWallKind(), 0);
    EXPECT_EQ(Shown(form, [](auto& F) {
                  EXPECT_FALSE(F.rbConcrete->isVisible());
                  EXPECT_TRUE(F.rbJLQ->isVisible());
                  F.rbJLQ->click();
                  F.btnYes->click();
              }), TfrmWallDistConfirmForm::mrYes);
    // Yes stores the kind of the checked button, here 2 for rbJLQ.
    EXPECT_EQ(form.GetWallKind(), 2);
    EXPECT_EQ(Shown(form, [](auto& F) {
                  F.rbBrick->click();
                  F.btnNO->click();
              }), TfrmWallDistConfirmForm::mrNo);
    // Brick was checked before No, but the stored kind is still the 2 of the earlier Yes.
    EXPECT_EQ(form.GetWallKind(), 2);
    EXPECT_EQ(Shown(form, [](auto& F) { F.reject(); }), TfrmWallDistConfirmForm::mrNo);
    EXPECT_EQ(Shown(form, [](auto& F) { F.btnYes->click(); }), TfrmWallDistConfirmForm::mrYes);
    // The refused click on rbBrick did leave that button checked, so a bare Yes now takes kind 0.
    EXPECT_EQ(form.GetWallKind(), 0);
}

} // namespace
