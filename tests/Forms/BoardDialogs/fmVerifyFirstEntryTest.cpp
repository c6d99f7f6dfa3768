// The vertex positioning widgets: captions, the fields reset on show, the
// direction buttons, and the result point after OK or Cancel.
#include "Forms/BoardDialogs/fmVerifyFirstEntry.h"

#include "BusiModel/Render/unCaDrawSetting.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Guards the global VerifyPoint setting. The member initialiser reads it before the test body
// runs, and the destructor restores it even when an assertion ends the test early.
class VerifyFirstEntryForm : public ::testing::Test {
protected:
    ~VerifyFirstEntryForm() override { GetDrawSetting().VerifyPoint = FBefore; }
    bool FBefore = GetDrawSetting().VerifyPoint;
};

TEST_F(VerifyFirstEntryForm, TheTypedDistancesPlaceTheVertexFromTheBasePoint)
{
    TfrmVerifyFirstEntry form;
    EXPECT_EQ(form.windowTitle().toStdString(), "顶点定位");
    EXPECT_EQ(form.pgctlDistance->tabText(0).toStdString(), "水平/垂直距离");
    EXPECT_EQ(form.pgctlDistance->tabText(1).toStdString(), "角度和距离");
    EXPECT_EQ(form.chkFirstPoint->text().toStdString(), "下次不再弹出");
    EXPECT_EQ(form.edtYVerify->toolTip().toStdString(), "可以输入类似3+5的表达式");
    EXPECT_EQ(form.lblUnit3->text().toStdString(), "毫米");
    form.SetBasePoint({100, 200});
    // With the result point equal to the base point both distances are 0, and the directions rest
    // on right and up.
    form.SetResultPoint({100, 200});
    form.SetUnitCaption("米");
    // The unit caption and the points are set before show(), which resets the fields.
    form.show();
    EXPECT_EQ(form.lblUnit1->text().toStdString(), "米");
    EXPECT_EQ(form.edtXVerify->text().toStdString(), "0");
    EXPECT_TRUE(form.btnVerifyRight->isChecked());
    EXPECT_TRUE(form.btnVerifyUp->isChecked());

    form.edtXVerify->clear();
    QTest::keyClicks(form.edtXVerify, "3x+5");
    EXPECT_EQ(form.edtXVerify->text().toStdString(), "3+5");
    EXPECT_EQ(form.lblXNum->text().toStdString(), "8");
    form.edtYVerify->setText("20");
    // Left and right exclude each other, so pressing one releases the other.
    form.btnVerifyLeft->click();
    EXPECT_FALSE(form.btnVerifyRight->isChecked());
    EXPECT_TRUE(form.btnVerifyLeft->isChecked());
    form.btnVerifyDown->click();
    form.btnOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The distances are measured from the base point, and the buttons give the sign: left is 100 -
    // 8 = 92, and down is 200 + 20 = 220, as Y grows downwards.
    EXPECT_DOUBLE_EQ(form.ResultPoint().X, 92);
    EXPECT_DOUBLE_EQ(form.ResultPoint().Y, 220);
}

TEST_F(VerifyFirstEntryForm, TheAnglePageAndTheSwitchOnlyCountOnOK)
{
    // Set to true first, so that both outcomes can be seen: unchanged after Cancel and false after
    // OK.
    GetDrawSetting().VerifyPoint = true;
    {
        TfrmVerifyFirstEntry form;
        form.SetBasePoint({0, 0});
        form.show();
        form.chkFirstPoint->setChecked(true);
        // btn1 is the cancelling button; the ticked box is discarded with the rest of the input.
        form.btn1->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_TRUE(GetDrawSetting().VerifyPoint) << "Cancel never changes it";
    }
    TfrmVerifyFirstEntry form;
    form.SetBasePoint({0, 0});
    form.show();
    // Switching to the second page makes OK use the length and angle in place of the horizontal
    // and vertical distances.
    form.pgctlDistance->setCurrentIndex(1);
    form.edtVerify->setValue(1000);
    form.VerifyAngle->setValue(90);
    form.chkFirstPoint->setChecked(true);
    form.btnOk->click();
    EXPECT_NEAR(form.ResultPoint().X, 0, 1e-9);
    // 1000 at 90 degrees goes straight up, so Y becomes -1000, while X is zero apart from rounding
    // in the cosine.
    EXPECT_NEAR(form.ResultPoint().Y, -1000, 1e-9);
    EXPECT_FALSE(GetDrawSetting().VerifyPoint);
}

} // namespace
