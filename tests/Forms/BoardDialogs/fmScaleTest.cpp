// The scale dialog's widgets: captions, the value label, letters dropped from
// the expression, and OK closing only after the checks.
#include "Forms/BoardDialogs/fmScale.h"

#include "BusiModel/Commands/PlanView/PlanMediatorScene.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kvld::test::PlanMediatorScene;

TEST_F(PlanMediatorScene, ScaleFormShowsTheValueAndClosesWithOk)
{
    TfrmScale form;
    EXPECT_EQ(form.windowTitle().toStdString(), "比例尺");
    EXPECT_EQ(form.RzPageControl1->tabText(0).toStdString(), "标准");
    EXPECT_EQ(form.chkAllPages->text().toStdString(), "应用比例到所有图纸");
    EXPECT_TRUE(form.CheckBox1->isChecked());
    // The sheet supplies the unit caption, so it has to be loaded before the labels are compared;
    // the value label still starts at 0.
    ASSERT_TRUE(form.LoadSheet(FSheet));
    EXPECT_EQ(form.lblNum->text().toStdString(), "0");
    EXPECT_EQ(form.lblUnits->text().toStdString(), FSheet->GetUnitCaption());

    // Cleared first, because typed keys are inserted into whatever text is there. The letters a
    // and x are dropped, leaving 3+5, which evaluates to 8.
    form.edtNum->clear();
    QTest::keyClicks(form.edtNum, "3a+5x");
    EXPECT_EQ(form.edtNum->text().toStdString(), "3+5");
    EXPECT_EQ(form.lblNum->text().toStdString(), "8");
    form.CheckBox1->setChecked(false);
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(form.GetScaleValue(), 8);
    // The flag is the reverse of the box: CheckBox1 starts checked, and clearing it asks to skip
    // the automatic ruler. The all-sheets box was left alone and reads false.
    EXPECT_TRUE(form.SkipAutoRuler());
    EXPECT_FALSE(form.ApplyToAllSheets());
}

} // namespace
