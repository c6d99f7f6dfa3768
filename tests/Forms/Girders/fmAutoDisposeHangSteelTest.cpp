/*
 * Takes a project through the dialog's widgets and back: the load fills the fields, edits are
 * normalised or refused, and the click on OK writes the accepted texts to the project that was
 * loaded. Refusals go to the shared notifier, which a recording one replaces during the edits.
 */
#include "Forms/Girders/fmAutoDisposeHangSteel.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(FrmAutoDisposeHangSteel, ShowsTheProjectAndRefusesABadEditWithAMessage)
{
    auto weights = kvld::MakeObject<TCaSteelProportionList>();
    weights->AddProportion("16", "1", "1", kOrdinarySteel);
    auto project = kvld::MakeObject<TCaProject>();
    project->SetHangSteelInfo("C16");
    project->SetAdditionalHoopSteelCount("6");
    project->SetGenFrameAndNotFrameHangSteel(true);

    TfrmAutoDisposeHangSteel form(weights.get());
    EXPECT_EQ(form.windowTitle().toStdString(), "自动布置吊筋");
    EXPECT_EQ(form.RzGroupBox2->title().toStdString(), "钢筋信息");
    EXPECT_EQ(form.chkSameSectionSecond->text().toStdString(), "同截面同类型次梁，均设置");
    EXPECT_EQ(form.edt2->text().toStdString(), "0");
    form.LoadFromProject(*project);
    EXPECT_EQ(form.edt1->text().toStdString(), "C16");
    EXPECT_EQ(form.edt2->text().toStdString(), "6");
    EXPECT_TRUE(form.chkMainAndSecond->isChecked());

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    form.edt2->setText("8a10(12)");
    // setText moves no focus, so the exit check is called by hand. The message names the limbs
    // although diameter 10 has no weight here either: the limbs are judged first.
    form.edt2Exit();
    form.edt1->setText("2c16");
    form.chkAllBluePrint->setChecked(true);
    form.btnOK->click();
    // Restored before the first ASSERT, which could return and leave a pointer to the dead local
    // notifier.
    kvld::SetNotifier(previous);

    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FText, "附加箍筋肢数范围在[1,10]之间的整数!");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.Logic().FChkAllBluePrint);
    EXPECT_EQ(project->GetHangSteelInfo(), "2C16");
    EXPECT_EQ(project->GetAdditionalHoopSteelCount(), "6");
}
