/*
 * Checks the reader that takes one token at a time from a formula. Each row gives a text, the kind
 * of its first token, and the byte offset at which reading continues.
 */
#include "BusiModel/Expression/kvldCalcTokens.h"

#include <gtest/gtest.h>

namespace {

using kvld::TCalcTokenKind;

TEST(CalcTokens, EachTokenAndWhereReadingGoesOn)
{
    struct TCase {
        const char* FText;
        TCalcTokenKind FKind;
        std::size_t FNext;   // where reading goes on
        const char* FNumber; // the number's postfix text
    };
    const TCase cases[] = {
        {" 1", TCalcTokenKind::Blank, 1, ""},
        {"(1", TCalcTokenKind::Open, 1, ""},
        {"^2", TCalcTokenKind::MulDivPow, 1, ""},
        {"-2", TCalcTokenKind::AddSub, 1, ""},
        {"=C30", TCalcTokenKind::Equals, 1, ""},
        {"[构件!板厚]*2", TCalcTokenKind::Reference, 15, ""},
        {"[a", TCalcTokenKind::Invalid, 0, ""},
        {"_MAX3(1", TCalcTokenKind::Function, 5, ""},
        {"_(1", TCalcTokenKind::Invalid, 0, ""},
        {"1 000+1", TCalcTokenKind::Number, 5, "1000"},
        {"2.5%*2", TCalcTokenKind::Number, 4, "2.5%"},
        {"1.2.3", TCalcTokenKind::Invalid, 0, ""},
        {"1E+3", TCalcTokenKind::Number, 4, "1E+3"},
        {"1e 5", TCalcTokenKind::Invalid, 0, ""},   // "e" before a blank
        {"1E", TCalcTokenKind::Invalid, 0, ""},     // the end reads as "#"
        {"2eF", TCalcTokenKind::Number, 2, "2"},    // a letter ends the number, dropped
        {"]", TCalcTokenKind::ClosingBracket, 1, ""},
        {"长", TCalcTokenKind::Foreign, 0, ""},
        {"b", TCalcTokenKind::Foreign, 0, ""},
    };
    for (const auto& c : cases) {
        const std::string_view text = c.FText;
        std::size_t at = 0;
        std::string number;
        // The reader moves the offset itself. It stays at 0 for invalid and foreign tokens, so a
        // caller has to look at the kind before reading on.
        const kvld::TCalcToken token = kvld::ReadCalcToken(text, text.size(), at, number);
        EXPECT_EQ(token.FKind, c.FKind) << c.FText;
        EXPECT_EQ(at, c.FNext) << c.FText;
        // The number text is compared for number tokens alone; the other rows leave it open.
        if (token.FKind == TCalcTokenKind::Number) {
            EXPECT_EQ(number, c.FNumber) << c.FText;
        }
    }
    // Reading ends where the conversion says: a reference must close before it.
    std::size_t at = 0;
    std::string number;
    // With an end of 2 the reader sees just "[a", so the bracket behind that limit does not close
    // the reference.
    EXPECT_EQ(kvld::ReadCalcToken("[a#]", 2, at, number).FKind, TCalcTokenKind::Invalid);
}

} // namespace
