/*
 * Drives the brick wall settings dialog through its widgets: the state it opens in, the step
 * fields that open with the tick and the type, and the ways it ends. Prepare fills the lists from
 * an option list, and OK closes the dialog only when the logic object behind it accepts the typed
 * values. After that the logic object hands out the settings, while a cancelled Execute leaves the
 * caller's record as it was.
 */
#include "Forms/Placement/fmBrickWallSettings.h"

#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

TEST(frmBrickWallSettings, CaptionsDefaultsAndEnabling)
{
    TfrmBrickWallSettings form;
    EXPECT_EQ(form.windowTitle().toStdString(), "延伸砖墙至基础");
    EXPECT_EQ(form.grpBrickBase->title().toStdString(), "砖基础属性");
    EXPECT_EQ(form.StepBox->text().toStdString(), "大放脚设置");
    EXPECT_FALSE(form.StepBox->isChecked());
    EXPECT_EQ(form.cbbType->currentText().toStdString(), "等高");
    EXPECT_EQ(form.edtCount->text().toStdString(), "4");
    EXPECT_EQ(form.edtHeight1->text().toStdString(), "0.126");
    EXPECT_EQ(form.edtHeight2->text().toStdString(), "0.126");
    EXPECT_EQ(form.edtCount->maxLength(), 2);
    // Five characters just hold the default "0.126".
    EXPECT_EQ(form.edtHeight1->maxLength(), 5);
    EXPECT_FALSE(form.cbbType->isEnabled());
    EXPECT_FALSE(form.edtCount->isEnabled());
    EXPECT_FALSE(form.edtHeight2->isEnabled());
    form.StepBox->setChecked(true);
    EXPECT_TRUE(form.cbbType->isEnabled());
    EXPECT_TRUE(form.edtHeight1->isEnabled());
    // The tick alone does not open the second height; it also needs the uneven type, index 1,
    // chosen below.
    EXPECT_FALSE(form.edtHeight2->isEnabled());
    form.cbbType->setCurrentIndex(1);
    EXPECT_TRUE(form.edtHeight2->isEnabled());
}

TEST(frmBrickWallSettings, OkHandsOverTheValuesAndAWrongEntryKeepsTheDialogOpen)
{
    kvld::TRecordingNotifier messages;
    kvld::SetNotifier(&messages);
    TOptionList options;
    // Only the strength levels are supplied, so the material list stays empty. The preselected
    // level is the third entry, MU15.
    TOption* levels = options.AddOption("砖等级列表");
    for (const char* level : {"MU7.5", "MU10", "MU15"})
        levels->AddItem(level, level);
    TfrmBrickWallSettings form;
    form.Prepare(&options);
    EXPECT_EQ(form.cbbLevel->currentText().toStdString(), "MU15");
    EXPECT_EQ(form.cbbMaterial->count(), 0);

    form.StepBox->setChecked(true);
    form.edtCount->setText("30");
    // exec() blocks until the dialog closes, so the clicks are queued first and run once its event
    // loop has started.
    QTimer::singleShot(0, &form, [&] {
        form.btnOk->click(); // refused: the dialog stays
        EXPECT_TRUE(form.isVisible());
        form.edtCount->setText("3");
        form.btnOk->click();
    });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    // One message from the refused 30; the accepted 3 adds none.
    EXPECT_EQ(messages.FMessages.size(), 1u);
    const TCaBrickWallSettings settings = form.Logic().GetSettings();
    EXPECT_EQ(settings.FStepCount, 3);
    EXPECT_EQ(settings.FStrengthLevel, "MU15");

    TfrmBrickWallSettings cancelled;
    TCaBrickWallSettings untouched;
    // A mark to show that cancelling does not write to the record.
    untouched.FMaterial = "kept";
    QTimer::singleShot(0, &cancelled, [&] { cancelled.btnCancel->click(); });
    EXPECT_FALSE(cancelled.Execute(untouched));
    EXPECT_EQ(untouched.FMaterial, "kept");
    // The recorder is a local, so it must be unset before it goes out of scope.
    kvld::SetNotifier(nullptr);
}
