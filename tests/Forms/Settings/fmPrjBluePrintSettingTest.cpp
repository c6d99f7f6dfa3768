/*
 * Runs the floor settings form over a fake frame that records its calls: the apply button follows
 * the frame's Modified flag, and the OK button has the frame sort, apply and save in that order
 * before the form closes.
 */
#include "Forms/Settings/fmPrjBluePrintSetting.h"

#include "Forms/Settings/FakeFloorSettingFrame.h"
#include "Forms/Sheets/SheetPanelScene.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class PrjBluePrintSettingForm : public kvld::test::SheetPanelScene {};

TEST_F(PrjBluePrintSettingForm, ApplyFollowsTheFramesChanges)
{
    SaveIntoFolder();
    // Declared before the form, which holds on to it, so it is destroyed later.
    kvld::test::TFakeFloorSettingFrame frame;
    TfrmPrjBluePrintSetting form(frame, &FHost);
    EXPECT_EQ(form.windowTitle().toStdString(), "楼层设置");
    EXPECT_EQ(form.btnOKAndQuit->text().toStdString(), "确定");
    ASSERT_TRUE(form.Logic().Prepare(&FProject, ""));
    form.show();
    EXPECT_FALSE(form.btnOK1->isEnabled());
    frame.Modified = true;
    form.UpdateActions();
    EXPECT_TRUE(form.btnOK1->isEnabled());
    form.btnOKAndQuit->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(frame.Calls, (std::vector<std::string>{"sort", "apply", "saved"}));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"相应信息已作用到工程！"}));
}

} // namespace
