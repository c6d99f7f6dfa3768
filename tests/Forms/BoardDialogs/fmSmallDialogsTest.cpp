// The widgets of the board's small dialogs: the grid precision's two modes
// and their edits, and the rotate angle closing on Enter.
#include "Forms/BoardDialogs/fmRotateByPoint.h"
#include "Forms/BoardDialogs/fmSetGridLength.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(SetGridLengthForm, TheChosenModeEnablesItsEditAndOKGivesTheTexts)
{
    TfrmSetGridLength form;
    form.Setup("米");
    EXPECT_EQ(form.windowTitle().toStdString(), "自定义网格精度");
    EXPECT_EQ(form.lblUnits->text().toStdString(), "米");
    EXPECT_EQ(form.lblHint->text().toStdString(), "精度：量取线长的最小单位");
    EXPECT_TRUE(form.rb1->isChecked());
    EXPECT_TRUE(form.edt1->isEnabled());
    EXPECT_FALSE(form.edt2->isEnabled());
    // The precision follows the typed scale as a tenth of it: 250 gives 25. No clearing is needed,
    // since the edit starts empty and ends up holding exactly the typed digits.
    QTest::keyClicks(form.edt1, "250");
    EXPECT_EQ(form.lblPreX->text().toStdString(), "25");
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The scale text gets its "1:" prefix from the form; the user types the second number alone.
    EXPECT_EQ(form.ScaleText(), "1:250");
    EXPECT_EQ(form.PrecisionText(), "25");

    // The form object outlives its closing, so its widgets still respond here. Choosing the second
    // mode swaps which edit is enabled, so one of the two is open for typing at a time.
    form.rb2->click();
    EXPECT_FALSE(form.edt1->isEnabled());
    EXPECT_TRUE(form.edt2->isEnabled());
}

TEST(RotateByPointForm, EnterInTheAngleActsAsOK)
{
    TfrmRotateByPoint form;
    EXPECT_EQ(form.windowTitle().toStdString(), "设置旋转角度");
    EXPECT_EQ(form.pgcRotate->tabText(0).toStdString(), "旋转角度");
    EXPECT_EQ(form.btnApply->text().toStdString(), "应用");
    form.edtVerifyAngle->setText("180");
    // The key goes to the edit and not to a button, and must still close the dialog with Accepted.
    QTest::keyClick(form.edtVerifyAngle, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The angle is typed in degrees and handed over in radians: 180 becomes pi.
    EXPECT_DOUBLE_EQ(form.AngleRadians(), std::numbers::pi);
}

} // namespace
