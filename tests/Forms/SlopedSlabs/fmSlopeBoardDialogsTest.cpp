// The widgets of the sloped-slab dialogs: captions, the mode switch, OK kept
// open on a refused value, keys dropped, and the floating elevation box.
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/SlopedSlabs/fmInputElevAndCoe.h"
#include "Forms/SlopedSlabs/fmUpliftPointParameter.h"
#include "Forms/SlopedSlabs/kvldSlopeBoardDialogs.h"

#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "Forms/MessageRecorder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the dialog through its own widgets and handler. A refused value leaves it open and is
// reported once, and a later good value is accepted on the same instance.
TEST(InputElevAndCoeForm, ARefusedElevationKeepsTheDialogOpen)
{
    kvld::test::TMessageRecorder messages;
    TfmInputElevAndCoe form;
    EXPECT_EQ(form.windowTitle().toStdString(), "输入基准边标高和坡度系数");
    EXPECT_EQ(form.btnCancle->text().toStdString(), "取消");
    form.SetTexts("3", "");
    form.show();
    // Keys go in one at a time, so the edit's filter sees each of them: "1", ":" and "2" stay and
    // "a" is dropped. The later setText calls do not type, so they can put in values as a whole.
    QTest::keyClicks(form.edtCoe, "1:a2");
    EXPECT_EQ(form.edtCoe->text().toStdString(), "1:2");
    // 600 is above the upper limit of 500 for the elevation, while the coefficient "1:2" is valid,
    // so the refusal comes from the elevation.
    form.edtElev->setText("600");
    form.btnOkClick();
    // Rejected is also the result of a QDialog that nobody has closed, so this shows that OK did
    // not accept.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(messages.Take().size(), 1u);
    form.edtElev->setText("3");
    form.btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Accepting rewrites the ratio 1:2 as its quotient 0.5, both in the edit and in the logic
    // object behind it.
    EXPECT_EQ(form.edtCoe->text().toStdString(), "0.5");
    EXPECT_EQ(form.Logic().Coefficient, "0.5");
}

TEST(UpliftPointParameterForm, TheModeEnablesItsEditAndOKReadsIt)
{
    kvld::test::TMessageRecorder messages;
    TfrmUpliftPointParameter form;
    EXPECT_EQ(form.windowTitle().toStdString(), "抬起点参数设置");
    EXPECT_EQ(form.rb1->toolTip().toStdString(), "正值向上抬,负值向下压");
    EXPECT_TRUE(form.rb1->isChecked());
    EXPECT_FALSE(form.edt3->isEnabled());
    // The texts are base top elevation, lift height and lifted top elevation; true selects the
    // lift height mode.
    form.SetTexts({"3", "0", "3", true});
    form.show();
    // The edit already holds "0" and the keys are added behind it. The lift is a whole number, so
    // "." is dropped and "0" plus "1" and "5" reads "015".
    QTest::keyClicks(form.edt2, "1.5");
    EXPECT_EQ(form.edt2->text().toStdString(), "015");
    form.Onrb2Click();
    EXPECT_FALSE(form.edt2->isEnabled());
    EXPECT_TRUE(form.edt3->isEnabled());
    // With the second mode on, OK reads this edit, so emptying it must give the message about the
    // lifted top elevation.
    form.edt3->setText("");
    form.btn1Click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"抬起点顶标高不能为空！"});
    form.edt3->setText("3.3");
    form.btn1Click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const TUpliftPointTexts texts = form.GetTexts();
    EXPECT_FALSE(texts.LiftHeightMode);
    EXPECT_EQ(texts.LiftedTopElevation, "3.3");
}

TEST(SlopeBoardDialogs, TheFloatingBoxShowsTakesKeysAndHides)
{
    QWidget board;
    auto* box = new QLineEdit(&board);
    box->hide();
    kvld::TSlopeBoardDialogs dialogs(&board, box);
    EXPECT_FALSE(dialogs.IsElevationBoxVisible());
    dialogs.ShowElevationBox(40, 30, "3.000");
    EXPECT_TRUE(dialogs.IsElevationBoxVisible());
    EXPECT_EQ(box->pos(), QPoint(40, 30));
    // The text is all selected: the first key replaces it.
    dialogs.TypeIntoElevationBox(U'4');
    dialogs.TypeIntoElevationBox(U'.');
    dialogs.TypeIntoElevationBox(U'5');
    // 8 is the backspace character: the text grows "4", "4.", "4.5" and then loses its last
    // character.
    dialogs.TypeIntoElevationBox(8);
    EXPECT_EQ(dialogs.GetElevationBoxText(), "4.");
    dialogs.HideElevationBox();
    EXPECT_FALSE(dialogs.IsElevationBoxVisible());
}

// A command that records the keys it is handed.
class TKeyRecordingCommand : public TCaBaseCommand {
public:
    std::vector<char32_t> Keys;
    void KeyPress(char32_t Key) override { Keys.push_back(Key); }
};

TEST(SlopeBoardDialogs, TheBoardsFormGivesTheMediatorTheDialogsAndTheBoxForwardsEnterAndEsc)
{
    kvld::AppContext()->NewDocument();
    TfrmImage form;
    TCaImageMediator& mediator = form.Board().GetMediator();
    ASSERT_NE(mediator.SlopeBoardDialogs, nullptr);
    TKeyRecordingCommand command;
    mediator.SetCurrentCommand(&command);
    mediator.SlopeBoardDialogs->ShowElevationBox(5, 5, "3.000");
    QTest::keyClick(form.edtBG, Qt::Key_Return);
    QTest::keyClick(form.edtBG, Qt::Key_Escape);
    // Enter and Esc go on to the current command as 13 and 27. A digit stays in the box, where it
    // replaces the selected "3.000".
    QTest::keyClick(form.edtBG, Qt::Key_5);
    // The mediator holds a plain pointer to a local object that is destroyed before the form, so
    // it has to be cleared first.
    mediator.SetCurrentCommand(nullptr);
    EXPECT_EQ(command.Keys, (std::vector<char32_t>{13, 27}));
    EXPECT_EQ(form.edtBG->text().toStdString(), "5");
}

} // namespace
