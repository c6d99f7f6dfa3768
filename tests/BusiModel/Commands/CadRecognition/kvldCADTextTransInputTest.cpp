// The state of the grade-code translation window: which code a rebar
// description holds, in the order codes are searched, the grade each
// proposes, and when "转化" may run; and the translation pairs matching a
// "\U+" code in either of its written forms.
#include "BusiModel/Commands/CadRecognition/kvldCADTextTransInput.h"

#include "BusiModel/Cad/unCaCADTransList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

namespace {

using kvld::TCADTextTransInput;

TEST(CADTextTransInput, TheFirstCodeSearchedProposesItsGrade)
{
    struct TCase {
        const char* Description;
        const char* Code;
        const char* Grade;
    };
    const TCase cases[] = {
        {"4%%13225", "%%132", "C HRB400"},
        // "%%131" is searched before "%%c".
        {"%%c8@200 4%%13120", "%%131", "B HRB335"},
        {"%%c8@200", "%%c", "A HPB300"},
        {"4\\U+008420", "\\U+0084", "C HRB400"},
        // The reader's form of the escape: the character itself.
        {"4\u008420", "\\U+0084", "C HRB400"},
        {"4\u2232" "25", "\\U+2232", "C HRB400"},
        {"4C25", "", ""},
        {"", "", ""},
    };
    for (const TCase& c : cases) {
        TCADTextTransInput input;
        input.SteelChanged(c.Description);
        EXPECT_EQ(input.GetSteelOld(), c.Code) << c.Description;
        const int grade = input.GetGradeIndex();
        EXPECT_EQ(grade < 0 ? std::string() : std::string(TCADTextTransInput::Grades()[grade].Item), c.Grade)
            << c.Description;
        EXPECT_EQ(input.GetChangeEnabled(), *c.Code != '\0') << c.Description;
    }
}

TEST(CADTextTransInput, ATypedCodeChoosesItsGradeAndAnyOtherTextClearsIt)
{
    TCADTextTransInput input;
    input.SteelOldChanged("\\U+2232");
    EXPECT_EQ(input.GetGradeLetter(), "C");
    EXPECT_TRUE(input.GetChangeEnabled());
    input.SteelOldChanged("%%13");
    EXPECT_EQ(input.GetGradeIndex(), -1);
    EXPECT_FALSE(input.GetChangeEnabled()) << "until a grade is chosen";
    input.SteelNewChanged(15);
    EXPECT_EQ(input.GetGradeLetter(), "EFE");
    EXPECT_TRUE(input.GetChangeEnabled());
    input.SteelOldChanged("");
    input.SteelNewChanged(2);
    EXPECT_FALSE(input.GetChangeEnabled()) << "no pair without a code";
    input.ResetInputs();
    EXPECT_EQ(input.GetSteel(), "");
    EXPECT_EQ(input.GetGradeIndex(), -1);
}

struct CADTransEscapes : kvld::test::TFreshAppContext, ::testing::Test {};

TEST_F(CADTransEscapes, AnEscapedCodeReplacesTheCharacterItStandsForAndTheEarlierPairWins)
{
    TCaCADTransList list;
    list.AddPair("\\U+0084", "C");
    list.AddPair("\\U+0084", "E");
    list.AddPair("%%132", "C");
    EXPECT_EQ(kvld::TranslateText(&list, "4\u008425 2\\U+008420 3%%13222"), "4C25 2C20 3C22");
}

} // namespace
