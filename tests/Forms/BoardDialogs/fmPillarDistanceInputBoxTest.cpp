// The length box of the hidden-pillar placement and the pillar kind question:
// values shown as typed, letters refused, OK only for 25 to 50000; the kind's
// choice and prompt.
#include "Forms/BoardDialogs/fmPillarDistanceInputBox.h"
#include "Forms/BoardDialogs/fmPillarSampleDistConfirmForm.h"

#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Routes the notifier's messages into a recorder for the length of one test, so refusals can be
// read as text.
class PillarDistanceInputBox : public ::testing::Test {
protected:
    PillarDistanceInputBox() { FPrevious = kvld::SetNotifier(&FNotifier); }
    // The destructor body runs before the members are destroyed, so the global pointer is put back
    // while FNotifier still exists.
    ~PillarDistanceInputBox() override { kvld::SetNotifier(FPrevious); }
    // Hands over the messages and empties the recorder, so each check sees just what was reported
    // since the one before.
    std::vector<std::string> Messages()
    {
        std::vector<std::string> texts;
        for (const auto& m : FNotifier.FMessages)
            texts.push_back(m.FText);
        FNotifier.FMessages.clear();
        return texts;
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = nullptr;
    TfrmPillarDistanceInputBox FForm;
};

TEST_F(PillarDistanceInputBox, ShowsTheValueAndClosesOnlyInRange)
{
    EXPECT_EQ(FForm.windowTitle().toStdString(), "通用输入框");
    EXPECT_EQ(FForm.lblValue->text().toStdString(), "0");
    EXPECT_TRUE(FForm.lblUnits->isHidden());
    FForm.SetUp("请输入长度值", "请输入柱段长度", "mm", "1000");
    EXPECT_EQ(FForm.windowTitle().toStdString(), "请输入长度值");
    EXPECT_EQ(FForm.lblUnits->text().toStdString(), "(mm)");
    EXPECT_FALSE(FForm.lblUnits->isHidden());
    EXPECT_EQ(FForm.lblValue->text().toStdString(), "1000");

    FForm.edtText->clear();
    // Simulated keys pass through the edit's input filter, which drops the letter. The label shows
    // the evaluated expression: 2 * 600 = 1200.
    QTest::keyClicks(FForm.edtText, "2a*600");
    EXPECT_EQ(FForm.edtText->text().toStdString(), "2*600");
    EXPECT_EQ(FForm.lblValue->text().toStdString(), "1200");
    FForm.edtText->setText("60000");
    // The label already marks a value above 50000 as illegal while it is being entered, before OK
    // is pressed.
    EXPECT_EQ(FForm.lblValue->text().toStdString(), "非法输入！");
    FForm.btnOk->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入1/10墙厚和50000之间的整数!"});
    // The result is still 0, its starting value, as the refused OK did not close the dialog.
    EXPECT_EQ(FForm.result(), 0);
    // 24 lies just under the lower limit of 25 and gets the same message as a value that is too
    // large.
    FForm.edtText->setText("24");
    FForm.btnOk->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入1/10墙厚和50000之间的整数!"});
    FForm.edtText->setText("1+");
    // An unfinished expression shows 0 instead of the illegal-input text, and OK answers it with a
    // different message from the one for the range.
    EXPECT_EQ(FForm.lblValue->text().toStdString(), "0");
    FForm.btnOk->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"请输入正确的数值！"});
    // Empty text has its own message and is not read as zero.
    FForm.edtText->clear();
    FForm.btnOk->click();
    EXPECT_EQ(Messages(), std::vector<std::string>{"输入不能为空！"});
    FForm.edtText->setText("2*600");
    FForm.btnOk->click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(FForm.result(), QDialog::Accepted);
    // The caller receives the evaluated number, not the expression that was typed.
    EXPECT_EQ(FForm.GetValueText(), "1200");
}

TEST(PillarSampleDistConfirmForm, AnswersTheCheckedKind)
{
    TfrmPillarSampleDistConfirmForm form;
    EXPECT_EQ(form.windowTitle().toStdString(), "询问");
    EXPECT_EQ(form.lblPrompt->text().toStdString(), "请选择识别柱大样的类型：");
    EXPECT_TRUE(form.rbRectangle->isChecked());
    form.SetPrompt("请选择识别柱的类型");
    // SetPrompt() adds an ASCII colon to the text given, while the initial caption ends in a
    // full-width one; callers pass the prompt without a colon.
    EXPECT_EQ(form.lblPrompt->text().toStdString(), "请选择识别柱的类型:");
    form.rbAbnormity->setChecked(true);
    form.btnYes->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.GetChoice(), 1);
    TfrmPillarSampleDistConfirmForm cancelled;
    cancelled.btnNo->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    // Choice 0 is also what a dialog left on its default rectangle reports after No, so result()
    // has to be looked at first.
    EXPECT_EQ(cancelled.GetChoice(), 0);
}

} // namespace
