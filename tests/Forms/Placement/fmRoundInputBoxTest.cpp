// The opening size boxes on screen: typed expressions show their values,
// letters do not reach the edits, OK closes on valid sizes only.
#include "Forms/Placement/fmRectangleInputBox.h"
#include "Forms/Placement/fmRoundInputBox.h"

#include "Forms/MessageRecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RoundInputBoxForm, ShowsTheValueOfTheTypedExpressionAndSwallowsLetters)
{
    kvld::test::TMessageRecorder messages;
    TfrmRoundInputBox form;
    form.Prepare("请输入半径", "请输入半径（单位mm）:", "", "");
    EXPECT_EQ(form.windowTitle(), "请输入半径");
    EXPECT_EQ(form.lblPrompt->text(), "请输入半径（单位mm）:");
    EXPECT_EQ(form.Label1->text(), "0");
    // Sends real key events, which setText would bypass. The letters a and b are dropped, so
    // "2a*1b50" arrives as "2*150" and shows 300.
    QTest::keyClicks(form.edtText, "2a*1b50");
    EXPECT_EQ(form.edtText->text(), "2*150");
    EXPECT_EQ(form.Label1->text(), "300");
    form.btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.Take().empty());
}

TEST(RoundInputBoxForm, AnEmptyTextStaysOpenWithItsMessage)
{
    kvld::test::TMessageRecorder messages;
    TfrmRoundInputBox form;
    // Nothing was typed, so there is no size above zero to accept. The dialog was never closed and
    // its result is not Accepted.
    form.btnOkClick();
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"输入应大于0！"});
}

TEST(RectangleInputBoxForm, BothValuesFollowTheirEditsAndOKHandsThemOver)
{
    kvld::test::TMessageRecorder messages;
    TfrmRectangleInputBox form;
    form.Prepare("请输入长和宽", "请输入长和宽（单位mm）:", "", "");
    form.Logic().MaxLength = 20;
    EXPECT_EQ(form.Label4->text(), "长：");
    EXPECT_EQ(form.Label5->text(), "宽：");
    // The edit names do not match the values they feed: edtWidth ends up in LengthValue and
    // edtHeight in WidthValue. The characters # and x are dropped, leaving "400*2" and "600".
    QTest::keyClicks(form.edtWidth, "4#00*2");
    QTest::keyClicks(form.edtHeight, "6x00");
    EXPECT_EQ(form.edtWidth->text(), "400*2");
    EXPECT_EQ(form.lblWidth->text(), "800");
    EXPECT_EQ(form.lblHeigh->text(), "600");
    form.btnOkClick();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The evaluated size is handed over, 400 * 2 = 800, not the typed expression.
    EXPECT_EQ(form.Logic().LengthValue, "800");
    EXPECT_EQ(form.Logic().WidthValue, "600");
    EXPECT_TRUE(messages.Take().empty());
}

} // namespace
