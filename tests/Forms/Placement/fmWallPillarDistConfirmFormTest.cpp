// The pillar conversion's question: hidden pillars at start, end pillars when
// chosen, the concrete-wall choice never shown, and only "确定" accepts.
#include "Forms/Placement/fmWallPillarDistConfirmForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

TEST(WallPillarDistConfirmForm, OffersHiddenOrEndPillarsAndAnswersOnlyOnOk)
{
    TfrmWallPillarDistConfirmForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "询问");
    EXPECT_EQ(form.Label1->text().toStdString(), "请选择自动生成的柱类型：");
    EXPECT_EQ(form.rgDistType->title().toStdString(), "识别为");
    EXPECT_TRUE(form.btnOK->isDefault());
    form.show();
    EXPECT_TRUE(form.rbHidden->isChecked());
    EXPECT_FALSE(form.rbWall->isVisible());
    EXPECT_EQ(form.Logic().GetChoice(), 0);
    form.rbEnd->setChecked(true);
    EXPECT_EQ(form.Logic().GetChoice(), 1);
    form.rbHidden->setChecked(true);
    EXPECT_EQ(form.Logic().GetChoice(), 0);
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);

    TfrmWallPillarDistConfirmForm closed;
    closed.show();
    closed.reject();
    EXPECT_EQ(closed.result(), QDialog::Rejected);
}

} // namespace
