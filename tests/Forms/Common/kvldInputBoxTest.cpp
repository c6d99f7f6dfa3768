// The general input box: its refusals in order, and the dialog keeping a
// refused entry open.
#include "Forms/Common/fmInputBox.h"
#include "Forms/Common/kvldInputBox.h"
#include "Platform/Core/kvldNotifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(InputBox, TheChecksRefuseEmptyLongNonNumericAndOutOfBoundsTexts)
{
    kvld::TInputBox bounded;
    bounded.SetKind(kvld::TInputBox::ikBounded);
    bounded.SetMinimum(120);
    bounded.SetMaximum(1000000);
    bounded.SetMaxLength(20);
    kvld::TInputBox positive;
    positive.SetKind(kvld::TInputBox::ikPositive);
    positive.SetMaximum(500);
    struct TCase {
        const kvld::TInputBox* Box;
        const char* Text;
        const char* Refusal;
        double Value;
    };
    const TCase cases[] = {
        {&bounded, "1000", "", 1000},
        {&bounded, " 120 ", "", 120},
        {&bounded, "1000000", "", 1000000},
        {&bounded, "", "输入不能为空！", 0},
        {&bounded, "  ", "输入不能为空！", 0},
        {&bounded, "abc", "请输入数字。", 0},
        {&bounded, "119.9", "请输入大于120的数。", 0},
        {&bounded, "1000001", "请输入小于1000000的数。", 0},
        {&bounded, "123456789012345678901", "您输入的字符过长，请不要输入超过20个字符！", 0},
        {&positive, "0", "请输入(0，500]之间的数。", 0},
        {&positive, "500", "", 500},
        {&positive, "-1", "请输入(0，500]之间的数。", 0},
        {&positive, "abc", "请输入(0，500]之间的数。", 0},
    };
    for (const TCase& c : cases) {
        double value = 0;
        EXPECT_EQ(c.Box->Check(c.Text, value), c.Refusal) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

TEST(InputBox, TheWholeNumberKindsTakeOnlyWholeNumbersUpToTheMaximum)
{
    kvld::TInputBox withZero;
    withZero.SetKind(kvld::TInputBox::ikWhole);
    withZero.SetMaximum(2000);
    kvld::TInputBox positive;
    positive.SetKind(kvld::TInputBox::ikPositiveWhole);
    positive.SetMaximum(2000);
    struct TCase {
        const kvld::TInputBox* Box;
        const char* Text;
        const char* Refusal;
        double Value;
    };
    const TCase cases[] = {
        {&withZero, "0", "", 0},
        {&withZero, "2000", "", 2000},
        {&withZero, "2001", "请输入[0，2000]之间的整数。", 0},
        {&withZero, "-1", "请输入[0，2000]之间的整数。", 0},
        {&withZero, "12.5", "请输入[0，2000]之间的整数。", 0},
        {&withZero, "", "输入不能为空！", 0},
        {&positive, "2000", "", 2000},
        {&positive, "1", "", 1},
        {&positive, "2001", "请输入(0，2000]之间的整数。", 0},
        {&positive, "0", "请输入(0，2000]之间的整数。", 0},
        {&positive, "0.5", "请输入(0，2000]之间的整数。", 0},
        {&positive, "abc", "请输入(0，2000]之间的整数。", 0},
    };
    for (const TCase& c : cases) {
        double value = 0;
        EXPECT_EQ(c.Box->Check(c.Text, value), c.Refusal) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

// The unit stands in its own label beside the box, shown only for a unit;
// the decimal-places pair never shows.
TEST(InputBox, TheUnitLabelShowsOnlyAGivenUnit)
{
    TfrmInputBox box;
    EXPECT_EQ(box.lblPrompt->text().toStdString(), "提示信息：");
    box.Setup("扩展区长度", "请输入长度值", "mm", "200");
    box.show();
    EXPECT_EQ(box.lblPrompt->text().toStdString(), "请输入长度值");
    EXPECT_EQ(box.lblUnit->text().toStdString(), "(mm)");
    EXPECT_TRUE(box.lblUnit->isVisible());
    EXPECT_FALSE(box.lblDecimal->isVisible());
    EXPECT_FALSE(box.seDecimal->isVisible());
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        box.Setup("密码输入框", "请输入解锁密码", none, "");
        EXPECT_FALSE(box.lblUnit->isVisible());
        EXPECT_EQ(box.lblPrompt->text().toStdString(), "请输入解锁密码");
    }
}

TEST(InputBox, ARefusedEntryKeepsTheDialogOpenAndAnAcceptedOneGivesItsNumber)
{
    TfrmInputBox box;
    box.Setup("请输入半径", "半径(单位mm):", nullptr, "");
    EXPECT_EQ(box.windowTitle().toStdString(), "请输入半径");
    box.Logic().SetKind(kvld::TInputBox::ikBounded);
    box.Logic().SetMinimum(120);
    box.show();
    box.edtText->setText("100");
    box.btnOK->click();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.result(), 0);
    box.edtText->setText("2500");
    box.btnOK->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(box.Value(), 2500);
}

} // namespace

// A box nobody gave a kind takes free text: letters and signs are typed
// and accepted as they are.
TEST(InputBox, ABoxWithoutAKindTakesFreeText)
{
    TfrmInputBox box;
    EXPECT_EQ(box.Logic().GetKind(), kvld::TInputBox::ikText);
    box.show();
    QTest::keyClicks(box.edtText, "ab-1.x");
    EXPECT_EQ(box.edtText->text().toStdString(), "ab-1.x");
    box.btnOK->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.Text(), "ab-1.x");
}

TEST(InputBox, AFileNameRefusesAnEmptyTextAndTheCharactersNoFileNameTakes)
{
    kvld::TInputBox box;
    box.SetKind(kvld::TInputBox::ikFileName);
    double value = 1;
    EXPECT_EQ(box.Check("  ", value), "输入不能为空！");
    EXPECT_EQ(box.Check("a/b", value), "文件名中不能包含下列任何字符之一：\n\\ / : * ? < > | \"");
    EXPECT_EQ(box.Check(" 三角 ", value), "");
    EXPECT_EQ(value, 0);
    for (const char32_t key : {U'\\', U'/', U':', U'*', U'?', U'<', U'>', U'|', U'"'})
        EXPECT_FALSE(box.KeyPress(key)) << static_cast<int>(key);
    EXPECT_TRUE(box.KeyPress(U'a'));
    EXPECT_TRUE(box.KeyPress(U'角'));
    box.SetKind(kvld::TInputBox::ikText);
    EXPECT_TRUE(box.KeyPress(U'/')) << "only a file name blocks them";
}

TEST(InputBox, AFreeTextTakesAnyTextButAnEmptyOne)
{
    kvld::TInputBox box;
    box.SetKind(kvld::TInputBox::ikText);
    double value = 1;
    for (const char* text : {"L*2+6.25*d/2", "a:b"})
        EXPECT_EQ(box.Check(text, value), "") << text;
    EXPECT_EQ(value, 0);
    EXPECT_EQ(box.Check("", value), "输入不能为空！");
    EXPECT_TRUE(box.KeyPress(U'*'));
}

TEST(InputBox, EveryKindRefusesBlanksAndChecksItsNumbers)
{
    struct TCase {
        int Kind;
        const char* Text;
        const char* Refusal;
    };
    const TCase cases[] = {
        {3, "0", ""},
        {3, "10", ""},
        {3, "10.5", "请输入小于10的数。"},
        {3, "-0.5", "请输入大于0的数。"},
        {5, "2.5", "请输入[0，10]之间的整数。"},
        {5, "-1", "请输入[0，10]之间的整数。"},
        {5, "0", ""},
        {6, "0", "请输入(0，10]之间的整数。"},
        {2, "12a", ""},
    };
    for (const TCase& c : cases) {
        kvld::TInputBox box;
        box.SetKind(c.Kind);
        box.SetMinimum(0);
        box.SetMaximum(10);
        double value = 0;
        EXPECT_EQ(box.Check(c.Text, value), c.Refusal) << c.Kind << " " << c.Text;
    }
    for (int kind = 0; kind <= 6; ++kind) {
        kvld::TInputBox box;
        box.SetKind(kind);
        double value = 0;
        EXPECT_EQ(box.Check("   ", value), "输入不能为空！") << kind;
    }
}

TEST(InputBox, TheKeysEachKindTakes)
{
    kvld::TInputBox box;
    for (int kind = 2; kind <= 6; ++kind) {
        box.SetKind(kind);
        EXPECT_FALSE(box.KeyPress(U'-')) << kind;
        EXPECT_FALSE(box.KeyPress(U'a')) << kind;
        EXPECT_FALSE(box.KeyPress(U'角')) << kind;
        EXPECT_TRUE(box.KeyPress(U'7')) << kind;
        EXPECT_TRUE(box.KeyPress(U'\b')) << kind;
        EXPECT_EQ(box.KeyPress(U'.'), kind == 3 || kind == 4) << kind;
    }
    box.SetKind(kvld::TInputBox::ikFileName);
    for (const char32_t key : {U'.', U'@', U'`', U'#', U'[', U'!'})
        EXPECT_FALSE(box.KeyPress(key)) << static_cast<int>(key);
    EXPECT_TRUE(box.KeyPress(U'-'));
    box.SetKind(kvld::TInputBox::ikText);
    box.SetExcludedChars("x角");
    EXPECT_FALSE(box.KeyPress(U'x'));
    EXPECT_FALSE(box.KeyPress(U'角'));
    EXPECT_TRUE(box.KeyPress(U'y'));
}

TEST(InputBox, AFileNameBoxReturnsTheTrimmedNameAndWarnsOfAPastedSlash)
{
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TfrmInputBox box;
    box.Logic().SetKind(kvld::TInputBox::ikFileName);
    box.Setup("名称", "请输入名称", nullptr, "");
    box.show();
    QTest::keyClicks(box.edtText, "c.d");
    EXPECT_EQ(box.edtText->text().toStdString(), "cd");
    box.edtText->setText("a/b");
    box.btnOK->click();
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_EQ(notifier.FMessages[0].FText, "文件名中不能包含下列任何字符之一：\n\\ / : * ? < > | \"");
    EXPECT_TRUE(box.isVisible());
    box.edtText->setText(" ab ");
    box.btnOK->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_EQ(box.edtText->text().toStdString(), "ab");
    kvld::SetNotifier(previous);
}
