// The construct-pillar settings form: its defaults, the checks as fields are
// left, and the values handed back.
#include "Forms/Placement/fmAutoGenConstructPillar.h"

#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// The notifier is set for the length of one test, and its recorder is declared first so that it
// outlives the form.
class AutoGenConstructPillarForm : public ::testing::Test {
protected:
    AutoGenConstructPillarForm() { kvld::SetNotifier(&FMessages); }
    ~AutoGenConstructPillarForm() override { kvld::SetNotifier(nullptr); }

    kvld::TRecordingNotifier FMessages;
    TfrmAutoGenConstructPillar FForm;
};

TEST_F(AutoGenConstructPillarForm, ShowsItsDefaultsAndHandsBackWhatIsTyped)
{
    EXPECT_EQ(FForm.windowTitle().toStdString(), "自动生成构造柱");
    EXPECT_TRUE(FForm.cbWallAndWall->isChecked());
    EXPECT_EQ(FForm.edtWinDoorWidth->text().toStdString(), "1200");
    EXPECT_EQ(FForm.edtDistance->text().toStdString(), "3500");
    EXPECT_EQ(FForm.edtHeight->text().toStdString(), "200");
    // The width holds words instead of a number, "as thick as the wall", and is therefore
    // read-only.
    EXPECT_EQ(FForm.edtWidth->text().toStdString(), "取墙厚");
    EXPECT_TRUE(FForm.edtWidth->isReadOnly());
    EXPECT_EQ(FForm.edtLongSteel->text().toStdString(), "4B12");
    EXPECT_EQ(FForm.edtHoopSteel->text().toStdString(), "A6@150");
    EXPECT_FALSE(FForm.cbAllFloor->isChecked());

    FForm.cbCurBluePrint->setChecked(true);
    FForm.edtDistance->setText("3000");
    kvld::TAutoGenConstructPillarSettings settings;
    FForm.Read(settings);
    EXPECT_TRUE(settings.CurBluePrint);
    // Read hands the distance over as the typed text, without turning it into a number.
    EXPECT_EQ(settings.DistanceText, "3000");
}

TEST_F(AutoGenConstructPillarForm, AWidthOutOfRangeIsRefusedAndTheOldValueKept)
{
    // An accepted value becomes the one to fall back on. After the refusal below the field returns
    // to 900, not to the default 1200.
    FForm.edtWinDoorWidth->setText("900");
    EXPECT_TRUE(FForm.edtWinDoorWidthRangeError());
    FForm.edtWinDoorWidth->setText("200000");
    // The result is true for an accepted width and false for a refused one, whatever the name
    // suggests.
    EXPECT_FALSE(FForm.edtWinDoorWidthRangeError());
    ASSERT_FALSE(FMessages.FMessages.empty());
    EXPECT_EQ(FMessages.FMessages.back().FText, "宽度范围必须是[0~100000]内的整数！");
    EXPECT_EQ(FForm.edtWinDoorWidth->text().toStdString(), "900");
}

TEST_F(AutoGenConstructPillarForm, OkRefusesASpacingOfZeroOrBelowWhileItsRuleIsTicked)
{
    // Zero is refused in either spelling, "0" or "0.0", and so is a negative number. The text
    // "abc" is not a number of zero or below and passes this check, and an unticked rule lets even
    // "0" through.
    const struct {
        const char* Text;
        bool Ticked;
        bool Accepted;
    } cases[] = {{"0", true, false}, {"-100", true, false}, {"0.0", true, false},
                 {"3000", true, true}, {"abc", true, true}, {"0", false, true}};
    for (const auto& c : cases) {
        // A new form for each case, since an accepted one is already closed and keeps its result.
        // It is used in place of the fixture's FForm.
        TfrmAutoGenConstructPillar form;
        // The recorder is shared by all cases, so what an earlier refusal left must go before the
        // next click.
        FMessages.FMessages.clear();
        form.cbDistance->setChecked(c.Ticked);
        form.edtDistance->setText(c.Text);
        form.btnOK->click();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.Accepted) << c.Text << " " << c.Ticked;
        // An accepted case must also be silent, not merely close the form.
        EXPECT_EQ(FMessages.FMessages.empty(), c.Accepted) << c.Text;
        if (!c.Accepted) {
            EXPECT_EQ(FMessages.FMessages.back().FText, "间距必须大于0！");
        }
    }
}

// Without a project no diameter is known, so every steel text is refused.
TEST_F(AutoGenConstructPillarForm, ARefusedSteelTextStaysAndNoEmptyBoxIsShown)
{
    // The same text as the default, so the refusal is not due to its spelling.
    FForm.edtLongSteel->setText("4B12");
    EXPECT_FALSE(FForm.edtLongSteelExit());
    // Passes with no message at all as well; only a box without text is ruled out.
    for (const auto& message : FMessages.FMessages)
        EXPECT_FALSE(message.FText.empty());
    EXPECT_EQ(FForm.edtLongSteel->text().toStdString(), "4B12");
}

} // namespace
