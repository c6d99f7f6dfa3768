// The dialog of the automatic negative slab bars: its texts and defaults,
// the length box following its check box, the length refused on OK, and the
// values handed back.
#include "Forms/Placement/fmAutoGenBoardBearingSteel.h"

#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// FMessages is declared before the form and so outlives it. The destructor body runs before either
// is destroyed, so the notifier is unset while the recorder still exists.
class AutoGenBoardBearingSteelForm : public ::testing::Test {
protected:
    AutoGenBoardBearingSteelForm() { kvld::SetNotifier(&FMessages); }
    ~AutoGenBoardBearingSteelForm() override { kvld::SetNotifier(nullptr); }

    kvld::TRecordingNotifier FMessages;
    TfrmAutoGenBoardBearingSteel FForm;
};

TEST_F(AutoGenBoardBearingSteelForm, ShowsTheKindAndItsDefaultsAndHandsBackWhatIsTicked)
{
    EXPECT_TRUE(FForm.chkBoxByGirder->isChecked());
    EXPECT_TRUE(FForm.chkBoxByBoard->isChecked());
    // These three kinds are shown but cannot be ticked. The text after the check names the box
    // that failed.
    for (QCheckBox* unread : {FForm.chkBoxByLL, FForm.chkBoxByQL, FForm.chkBoxByWall})
        EXPECT_FALSE(unread->isEnabled()) << unread->text().toStdString();
    EXPECT_TRUE(FForm.ckBoxLength->isChecked());
    EXPECT_EQ(FForm.edtLength->text().toStdString(), "150");
    EXPECT_EQ(FForm.Label3->text().toStdString(), "mm，不布置负筋。");
    EXPECT_FALSE(FForm.ckBoxRepeat->isChecked());
    EXPECT_FALSE(FForm.chkCurBluePrint->isChecked());
    EXPECT_FALSE(FForm.chkAllFloor->isChecked());

    // The caption and the text of the board box come from the settings passed to Show, which lets
    // one form serve floor slabs and rafts alike.
    kvld::TAutoBoardBearingSteelSettings raft;
    raft.Caption = "自动布置筏板负筋";
    raft.ByBoardText = "按筏板边布置";
    FForm.Show(raft);
    EXPECT_EQ(FForm.windowTitle().toStdString(), "自动布置筏板负筋");
    EXPECT_EQ(FForm.chkBoxByBoard->text().toStdString(), "按筏板边布置");

    // The box starts ticked, so the first click unticks it and locks the length, and the second
    // opens it again.
    FForm.ckBoxLength->click();
    EXPECT_FALSE(FForm.edtLength->isEnabled());
    FForm.ckBoxLength->click();
    EXPECT_TRUE(FForm.edtLength->isEnabled());
    FForm.ckBoxRepeat->setChecked(true);
    FForm.chkAllFloor->setChecked(true);
    FForm.edtLength->setText("4000");
    kvld::TAutoBoardBearingSteelSettings read;
    FForm.Read(read);
    EXPECT_TRUE(read.Repeat);
    EXPECT_TRUE(read.AllFloor);
    EXPECT_FALSE(read.CurBluePrint);
    EXPECT_EQ(read.Length, "4000");
}

TEST_F(AutoGenBoardBearingSteelForm, OkRefusesALengthOutsideTheRangeAndKeepsTheDialog)
{
    FForm.show();
    // One above the upper bound. The bound itself, 200000, is accepted further down.
    FForm.edtLength->setText("200001");
    FForm.btnOK->click();
    // Stops the test here if nothing was reported, because back() on an empty vector is undefined.
    ASSERT_EQ(FMessages.FMessages.size(), 1u);
    EXPECT_EQ(FMessages.FMessages.back().FText, "布筋线长度范围必须是[0~200000]内的整数！");
    EXPECT_TRUE(FForm.isVisible());
    // After a refusal the whole entry is selected, so the next typing replaces it.
    EXPECT_EQ(FForm.edtLength->selectedText().toStdString(), "200001");
    FForm.edtLength->setText("200000");
    FForm.btnOK->click();
    // The refused attempt leaves nothing behind: a corrected length closes the same dialog with
    // OK.
    EXPECT_EQ(FForm.result(), QDialog::Accepted);
    EXPECT_FALSE(FForm.isVisible());
}

} // namespace
