// The typed end-point widgets: captions, the fields filled on show, letters
// dropped from the expressions, and the typed point after OK.
#include "Forms/BoardDialogs/fmVerifyEntry.h"

#include "BusiModel/Render/unCaDrawSetting.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(VerifyEntryForm, TheFieldsShowTheSegmentAndOKGivesTheTypedEnd)
{
    // OK writes the tick box to this global setting, so the old value is kept and put back at the
    // end for other tests.
    const bool before = GetDrawSetting().VerifyMiddlePoint;
    TfrmVerifyEntry form;
    EXPECT_EQ(form.windowTitle().toStdString(), "线段终点定位");
    EXPECT_EQ(form.pgctlDistance->tabText(0).toStdString(), "水平/垂直距离");
    EXPECT_EQ(form.pgctlDistance->tabText(1).toStdString(), "角度和距离");
    EXPECT_EQ(form.chkMiddlePoint->text().toStdString(), "下次不再显示");
    EXPECT_EQ(form.edtXVerify->toolTip().toStdString(), "可以输入类似3+5的表达式");
    form.SetStartPoint(10, 10);
    // The segment runs 3 to the right and 4 up, because Y grows downwards. With a scale of 2 the
    // fields show 6 and 8, the length is 10, and the angle is atan(8 / 6) = 53.13 degrees.
    form.SetEndPoint(13, 6);
    form.SetScaleX(2);
    form.SetScaleY(2);
    form.SetUnitText("毫米");
    // The fields are filled on show, so the points, scales and unit are set before it.
    form.show();
    EXPECT_EQ(form.lblUnits[2]->text().toStdString(), "毫米");
    EXPECT_EQ(form.edtXVerify->text().toStdString(), "6");
    EXPECT_EQ(form.edtYVerify->text().toStdString(), "8");
    EXPECT_TRUE(form.VerifyRight->isChecked());
    EXPECT_FALSE(form.VerifyDown->isChecked());
    EXPECT_DOUBLE_EQ(form.edtVerify->value(), 10);
    EXPECT_EQ(form.Logic().GetAngleText(), "53.13");

    form.edtXVerify->clear();
    QTest::keyClicks(form.edtXVerify, "3a+5");
    EXPECT_EQ(form.edtXVerify->text().toStdString(), "3+5");
    EXPECT_EQ(form.lblXNum->text().toStdString(), "8");
    form.chkMiddlePoint->setChecked(true);
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The typed 8 is divided by the scale and added to the start: 10 + 8 / 2 = 14. Y was not
    // edited and returns to 10 - 8 / 2 = 6.
    EXPECT_DOUBLE_EQ(form.EndPoint().X, 14);
    EXPECT_DOUBLE_EQ(form.EndPoint().Y, 6);
    // The tick means "do not show again", so it is stored reversed, as false.
    EXPECT_FALSE(GetDrawSetting().VerifyMiddlePoint);
    GetDrawSetting().VerifyMiddlePoint = before;
}

TEST(VerifyEntryForm, TheAnglePageTypesAngleAndLength)
{
    TfrmVerifyEntry form;
    form.SetStartPoint(0, 0);
    form.SetEndPoint(5, 0);
    form.show();
    // The page in front when OK is pressed decides which fields count, so the angle and length
    // replace the distances here.
    form.pgctlDistance->setCurrentIndex(1);
    form.VerifyAngle->setValue(90);
    form.edtVerify->setValue(4);
    form.btnOk->click();
    EXPECT_NEAR(form.EndPoint().X, 0, 1e-9);
    // 90 degrees points up, which is negative Y. The sine and cosine are not exact, hence the
    // tolerance.
    EXPECT_NEAR(form.EndPoint().Y, -4, 1e-9);
}

} // namespace
