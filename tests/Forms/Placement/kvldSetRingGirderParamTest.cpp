// The ring-girder and coping forms: the rule checks, the range question, the
// selection buttons closing the form and OK copying the settings.
#include "Forms/Placement/fmSetRingGirderParam.h"
#include "Forms/Placement/fmSetTopPressure.h"
#include "Forms/Placement/kvldSetRingGirderParam.h"

#include "Platform/Core/kvldNotifier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// CheckRingGirderForm returns the refusal text and fills the rules through its second argument. An
// empty string means the form is accepted.
TEST(SetRingGirderParam, TheRulesNeedOneRuleAndNumbers)
{
    struct TCase {
        kvld::TRingGirderFormValues Values;
        const char* Refusal;
    };
    // The second case has the top and middle rules off and still passes, because the last flag
    // counts as a rule as well. With all three off the form is refused even though both numbers
    // are good.
    const TCase cases[] = {
        {{true, "2", true, "4", false}, ""},
        {{false, "2", false, "4", true}, ""},
        {{false, "2", false, "4", false}, "墙顶圈梁或者墙中圈梁的生成规则必须选择一个！"},
        {{true, "两米", true, "4", false}, "请输入数字！"},
        {{true, "2", true, "", false}, "请输入数字！"},
    };
    for (const TCase& c : cases) {
        kvld::TRingGirderRules rules;
        EXPECT_EQ(kvld::CheckRingGirderForm(c.Values, rules), c.Refusal) << c.Values.TopText;
    }
    // A switched-off rule still has its number read: the middle rule is off here, yet its "3"
    // arrives in Spacing.
    kvld::TRingGirderRules rules;
    EXPECT_EQ(kvld::CheckRingGirderForm({true, "2.5", false, "3", true}, rules), "");
    EXPECT_DOUBLE_EQ(rules.TopHeight, 2.5);
    EXPECT_DOUBLE_EQ(rules.Spacing, 3);
    EXPECT_FALSE(rules.MiddleOn);
    EXPECT_TRUE(rules.SlenderOn);

    // The count matters for the current selection alone. With the whole drawing as range, the 3
    // passed in does not appear in the question.
    EXPECT_EQ(kvld::WallGenerationQuestion("当前图纸", 3, "圈梁"), "生成范围是当前图纸，是否生成圈梁？");
    EXPECT_EQ(kvld::WallGenerationQuestion("当前选择", 3, "压顶"), "已选中墙图元个数 3个 ，是否生成压顶？");
}

// The notifier is global, so the fixture installs its recorder before a form can report anything.
// The destructor body takes it out again while FMessages still exists, which leaves no pointer to
// a destroyed recorder.
class WallGenerationForms : public ::testing::Test {
protected:
    WallGenerationForms() { kvld::SetNotifier(&FMessages); }
    ~WallGenerationForms() override { kvld::SetNotifier(nullptr); }

    kvld::TRecordingNotifier FMessages;
    // Forms receive a pointer to this command. As a fixture member it outlives the forms, which
    // are local to the test bodies.
    TCaDisposeRingGirderByWallCommand FCommand;
};

TEST_F(WallGenerationForms, ASelectionButtonSetsTheModeAndClosesTheForm)
{
    TfrmSetRingGirderParam form;
    form.SetCommand(&FCommand);
    form.show();
    // The form closes with Rejected, just as a cancel would, so the selection mode left in the
    // command is what tells the two apart.
    form.btnSelectAreaWalls->click();
    EXPECT_EQ(FCommand.GetSelectionMode(), TCaDisposeRingGirderByWallCommand::smBox);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(WallGenerationForms, BackFromASelectionTheFormChoosesTheSelectionAndShowsTheHint)
{
    TfrmSetTopPressure form;
    EXPECT_EQ(form.windowTitle().toStdString(), "自动生成压顶");
    form.SetCommand(&FCommand);
    // The view is shown twice on purpose: the entry for the current selection must not be added a
    // second time, so the box stays at two entries.
    form.ShowView({true, "提示：当前选中墙图元个数是 2 个", 2});
    form.ShowView({true, "提示：当前选中墙图元个数是 2 个", 2});
    EXPECT_EQ(form.cbAreaEdit->count(), 2);
    EXPECT_EQ(form.cbAreaEdit->currentText().toStdString(), "当前选择");
    // The form itself is not shown in this test, so isVisible would be false for its label in any
    // case. isHidden reports the label's own state.
    EXPECT_FALSE(form.lbhint->isHidden());
}

TEST_F(WallGenerationForms, OKChecksAsksAndCopiesTheSettings)
{
    TfrmSetRingGirderParam form;
    form.SetCommand(&FCommand);
    form.show();
    form.TopSelected->setChecked(false);
    form.CenterSelected1->setChecked(false);
    form.btnOK->click();
    EXPECT_TRUE(form.isVisible());
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(FMessages.FMessages.size(), 1u);
    EXPECT_EQ(FMessages.FMessages[0].FText, "墙顶圈梁或者墙中圈梁的生成规则必须选择一个！");

    form.TopSelected->setChecked(true);
    form.TopRuleEdt->setText("3");
    form.RingGirderWidtdSelect->setChecked(false);
    // FAnswer is the recorder's reply to the yes/no question. The same OK click is made with both
    // replies, so the difference in outcome comes from the answer alone.
    FMessages.FAnswer = false;
    form.btnOK->click();
    EXPECT_TRUE(form.isVisible()) << "No keeps the form open";
    EXPECT_EQ(FMessages.FMessages.back().FText, "生成范围是当前图纸，是否生成圈梁？");
    FMessages.FAnswer = true;
    form.btnOK->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The command is read after this call, which carries the widget states over: the typed "3"
    // becomes a top height of 3, and the two cleared boxes become false.
    form.SetParamToCommand();
    EXPECT_EQ(FCommand.GetRange(), "当前图纸");
    EXPECT_DOUBLE_EQ(FCommand.GetRules().TopHeight, 3);
    EXPECT_FALSE(FCommand.GetRules().MiddleOn);
    EXPECT_FALSE(FCommand.GetFollowWallThickness());
}

} // namespace
