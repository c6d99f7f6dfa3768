// The adaptive placement's form: crossings and ends ticked at start, axis
// crossings not, the opening ends disabled; the ticks are read back.
#include "Forms/Placement/fmAutoAdap.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(AutoAdapForm, StartsWithCrossingsAndEndsTickedAndReadsTheTicksBack)
{
    TfmAutoAdap form;
    EXPECT_EQ(form.windowTitle().toStdString(), "自适应布置柱");
    EXPECT_EQ(form.grpRange->title().toStdString(), "选择布置范围");
    EXPECT_EQ(form.chkOpeningEnd->text().toStdString(), "墙洞(门、窗、门联窗、墙洞、带形窗、带形洞)端点");
    EXPECT_FALSE(form.chkOpeningEnd->isEnabled());
    EXPECT_FALSE(form.chkOpeningEnd->isChecked());
    kvld::TAutoAdapKinds kinds;
    kinds.WallEnds = false;
    form.Read(kinds);
    EXPECT_TRUE(kinds.WallCrossings);
    EXPECT_TRUE(kinds.WallEnds);
    EXPECT_FALSE(kinds.AxisCrossings);
    form.chkWallCross->setChecked(false);
    form.chkAxisCross->setChecked(true);
    form.Read(kinds);
    EXPECT_FALSE(kinds.WallCrossings);
    EXPECT_TRUE(kinds.AxisCrossings);
    form.show();
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
