// The checks of "输入基准边标高和坡度系数" and the coefficient as a ratio.
#include "Forms/SlopedSlabs/kvldInputElevAndCoe.h"

#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TInputElevAndCoe;
using TField = TInputElevAndCoe::TField;

// Both "/" and ":" divide the left number by the right one, and a sign in front carries over to
// the quotient: -3:4 gives -0.75.
TEST(InputElevAndCoe, TheCoefficientIsANumberOrARatio)
{
    struct Case {
        const char* Text;
        bool Parsed;
        double Value;
    };
    // The refused texts mix two separators, divide by zero, have a letter on one side, leave the
    // right side empty or are no number.
    const Case cases[] = {
        {"1/2", true, 0.5}, {"1:2", true, 0.5}, {"0.5", true, 0.5}, {"-1/4", true, -0.25}, {"-3:4", true, -0.75},
        {"3/2:1", false, 0},
        {"1/0", false, 0}, {"a/2", false, 0},  {"1/", false, 0},   {"x", false, 0},
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(TInputElevAndCoe::ParseCoefficient(c.Text, value), c.Parsed) << c.Text;
        // The value is compared only after a successful parse, so nothing is promised about it
        // after a refusal.
        if (c.Parsed) {
            EXPECT_DOUBLE_EQ(value, c.Value) << c.Text;
        }
    }
}

// The elevation is checked first and must be given. An empty coefficient is accepted and counts as
// 0.
TEST(InputElevAndCoe, OKChecksTheElevationThenTheCoefficient)
{
    kvld::test::TMessageRecorder messages;
    const std::string elevationRefused = "标高值不正确，请输入[-250,500]之间的实数！";
    const std::string coefficientRefused = "请输入[-10,10]之间的实数！\n输入模式：1：X、1/Y、X.Y，X、Y为数字";
    struct Case {
        const char* Elevation;
        const char* Coefficient;
        bool Accepted;
        TField Focus;
        const char* Rewritten;
    };
    // The limits themselves are accepted, as -250, 500 and -10 show, while 500.1 and 10.5 are just
    // outside.
    const Case cases[] = {
        {"3", "1/2", true, TField::None, "0.5"},
        {"-250", "", true, TField::None, "0"},
        {"500", "-10", true, TField::None, "-10"},
        {"", "1", false, TField::Elevation, "1"},
        {"500.1", "1", false, TField::Elevation, "1"},
        {"3a", "1", false, TField::Elevation, "1"},
        {"3", "10.5", false, TField::Coefficient, "10.5"},
        {"3", "1/0", false, TField::Coefficient, "1/0"},
    };
    for (const Case& c : cases) {
        TInputElevAndCoe logic;
        logic.Elevation = c.Elevation;
        logic.Coefficient = c.Coefficient;
        EXPECT_EQ(logic.btnOkClick(), c.Accepted) << c.Elevation << " " << c.Coefficient;
        // The focus field tells the form which edit to return to; None goes with acceptance.
        EXPECT_EQ(logic.GetFocusField(), c.Focus) << c.Elevation << " " << c.Coefficient;
        // Only an accepted OK rewrites the coefficient, so "1/2" turns into "0.5", but the refused
        // "1/0" stays as the user typed it.
        EXPECT_EQ(logic.Coefficient, c.Rewritten) << c.Elevation << " " << c.Coefficient;
        const std::vector<std::string> shown = messages.Take();
        if (c.Focus == TField::None)
            EXPECT_TRUE(shown.empty());
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.Focus == TField::Elevation ? elevationRefused
                                                                                     : coefficientRefused});
    }
}

TEST(InputElevAndCoe, TheEditsTakeOnlyTheirKeys)
{
    // The filter judges single keys, not the finished text, so a text made of accepted keys can
    // still be refused at OK. 8 is the backspace character, which must pass for the user to
    // correct a text.
    for (char32_t key : {U'0', U'9', U'-', U'.', U'/', U'*', U'+', char32_t{8}})
        EXPECT_TRUE(TInputElevAndCoe::AcceptsElevationKey(key)) << static_cast<int>(key);
    for (char32_t key : {U'a', U':', char32_t{13}, U' '})
        EXPECT_FALSE(TInputElevAndCoe::AcceptsElevationKey(key)) << static_cast<int>(key);
    // The colon belongs to ratios, so the coefficient takes it while the elevation above refuses
    // it.
    EXPECT_TRUE(TInputElevAndCoe::AcceptsCoefficientKey(U':'));
    EXPECT_FALSE(TInputElevAndCoe::AcceptsCoefficientKey(U'e'));
}

} // namespace
