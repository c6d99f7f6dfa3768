// The checks of the round and rectangle opening boxes and of the slab radius.
#include "Forms/Placement/kvldRectangleInputBox.h"
#include "Forms/Placement/kvldRoundInputBox.h"
#include "Forms/Placement/kvldSlabSizeDialogs.h"

#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TRectangleInputBox;
using kvld::TRoundInputBox;
using TField = TRectangleInputBox::TField;

// The expectations run in the order a user would cause them: the text changes, the value is
// recomputed, then OK is pressed. The value is therefore compared before OK, while focus and
// message are read after it.
TEST(RoundInputBox, TheValueFollowsTheTypedExpressionAndOKNeedsAValueAboveZero)
{
    // One recorder serves the whole table. Take has to hand over the messages and leave the
    // recorder empty, or a refusal would show up again in the next case.
    kvld::test::TMessageRecorder messages;
    struct Case {
        const char* Typed;
        // A quotient is cut to five decimals, so 1/3 shows as 0.33333. Empty text and an
        // unfinished expression both show as 0.
        const char* Shown;  // Label1 after the change
        bool Accepted;
        // A null pointer stands for no message and becomes an empty list in the comparison, so an
        // accepted case also proves that nothing was shown.
        const char* Message;
        // Focus goes back to the edit for "3+", which cannot be evaluated. Zero, a negative number
        // and empty text get a message but no focus.
        bool Focus;
    };
    const Case cases[] = {
        {"2*150", "300", true, nullptr, false},
        {"1/3", "0.33333", true, nullptr, false},
        {"", "0", false, "输入应大于0！", false},
        {"0", "0", false, "输入应大于0！", false},
        {"-5", "-5", false, "输入应大于0！", false},
        {"3+", "0", false, "请输入正确的数值！", true},
    };
    for (const Case& c : cases) {
        // A new box for each case keeps the value and focus flag of one case out of the next.
        TRoundInputBox box;
        box.Text = c.Typed;
        // Text is assigned directly here, so the test calls the change handler itself to bring
        // Value up to date.
        box.edtTextChange();
        EXPECT_EQ(box.Value, c.Shown) << c.Typed;
        EXPECT_EQ(box.btnOkClick(), c.Accepted) << c.Typed;
        EXPECT_EQ(box.FocusText(), c.Focus) << c.Typed;
        EXPECT_EQ(messages.Take(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{})
            << c.Typed;
    }
    EXPECT_FALSE(TRoundInputBox::edtTextKeyPress(U'a'));
    EXPECT_FALSE(TRoundInputBox::edtTextKeyPress(U'Z'));
    EXPECT_TRUE(TRoundInputBox::edtTextKeyPress(U'*'));
    EXPECT_TRUE(TRoundInputBox::edtTextKeyPress(U'7'));
}

TEST(RoundInputBox, PrepareSetsTheTextsAndShowsUnitsOnlyWhenGiven)
{
    TRoundInputBox box;
    EXPECT_EQ(box.Caption, "通用输入框");
    EXPECT_EQ(box.Prompt, "提示信息：");
    EXPECT_FALSE(box.UnitsVisible);
    // Empty units leave the unit label hidden. The later call with "mm" shows it with brackets
    // added, as "(mm)", and passes its last argument on to Value.
    box.Prepare("请输入半径", "请输入半径（单位mm）:", "", "");
    EXPECT_EQ(box.Caption, "请输入半径");
    EXPECT_EQ(box.Prompt, "请输入半径（单位mm）:");
    EXPECT_FALSE(box.UnitsVisible);
    box.Prepare("c", "p", "mm", "12");
    EXPECT_TRUE(box.UnitsVisible);
    EXPECT_EQ(box.Units, "(mm)");
    EXPECT_EQ(box.Value, "12");
}

TEST(RectangleInputBox, OKChecksTheLengthThenTheWidth)
{
    kvld::test::TMessageRecorder messages;
    struct Case {
        const char* Length;
        const char* Width;
        bool Accepted;
        TField Focus;
        const char* Message;
    };
    // The length is checked before the width, and each refusal names the field that takes the
    // focus. Empty text counts here as a wrong number, whereas the round box reads it as 0 and
    // says the value must be above zero.
    const Case cases[] = {
        {" 800 ", "2*300", true, TField::None, nullptr},
        {"8+", "600", false, TField::Length, "请输入正确的长度数值！"},
        {"0", "600", false, TField::Length, "长输入应大于0！"},
        {"800", "", false, TField::Width, "请输入正确的宽度数值！"},
        {"800", "-1", false, TField::Width, "宽输入应大于0！"},
        {"1+1+1+1+1+1+1+1+1+1+1", "600", false, TField::Length, "您输入的数值过长，请重新输入！"},
        {"800", "1+1+1+1+1+1+1+1+1+1+1", false, TField::Width, "您输入的数值过长，请重新输入！"},
    };
    for (const Case& c : cases) {
        TRectangleInputBox box;
        // The limit applies to the typed characters, not to the result. Eleven ones joined by ten
        // plus signs make 21 characters, one over the limit, though their sum is just 11.
        box.MaxLength = 20;
        box.LengthText = c.Length;
        box.WidthText = c.Width;
        EXPECT_EQ(box.btnOkClick(), c.Accepted) << c.Length << " " << c.Width;
        EXPECT_EQ(box.GetFocusField(), c.Focus) << c.Length << " " << c.Width;
        EXPECT_EQ(messages.Take(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{})
            << c.Length << " " << c.Width;
        // An accepted box holds evaluated results rather than the typed text: " 800 " loses its
        // spaces and "2*300" becomes 600.
        if (c.Accepted) {
            EXPECT_EQ(box.LengthValue, "800");
            EXPECT_EQ(box.WidthValue, "600");
        }
    }
}

TEST(RectangleInputBox, TheLengthEditRefusesMoreKeysThanTheWidthEdit)
{
    // The refused set mixes punctuation with letters of both cases. What remains usable is what an
    // arithmetic expression needs: digits, point, operators and brackets.
    for (char32_t key : std::u32string_view(U"!#$%&:<>?[\\]^@\"`|aZ"))
        EXPECT_FALSE(TRectangleInputBox::edtWidthKeyPress(key)) << static_cast<int>(key);
    for (char32_t key : std::u32string_view(U"0123456789.+-*/()"))
        EXPECT_TRUE(TRectangleInputBox::edtWidthKeyPress(key)) << static_cast<int>(key);
    // The same '#' that edtWidthKeyPress refuses passes here, while a letter is still refused.
    EXPECT_TRUE(TRectangleInputBox::edtHeightKeyPress(U'#'));
    EXPECT_FALSE(TRectangleInputBox::edtHeightKeyPress(U'x'));
}

TEST(SlabSizeDialogs, TheSlabRadiusIsANumberOfAtMost20CharactersUpTo1000000)
{
    kvld::test::TMessageRecorder messages;
    struct Case {
        const char* Text;
        bool Accepted;
        const char* Message;
    };
    // The upper limit is inclusive: 1000000 passes and 1000000.5 does not. The padded 500 has 21
    // characters, so it is refused for its length although its value is well within range.
    const Case cases[] = {
        {"500", true, nullptr},
        {"1000000", true, nullptr},
        {"1000000.5", false, "半径太大，请重输!"},
        {"000000000000000000500", false, "半径超过20个字符!"},
        {"5x", false, "请输入数字类型!"},
    };
    for (const Case& c : cases) {
        double radius = 0;
        EXPECT_EQ(kvld::TSlabSizeDialogs::AcceptsSlabRadius(c.Text, radius), c.Accepted) << c.Text;
        EXPECT_EQ(messages.Take(), c.Message ? std::vector<std::string>{c.Message} : std::vector<std::string>{})
            << c.Text;
    }
}

} // namespace
