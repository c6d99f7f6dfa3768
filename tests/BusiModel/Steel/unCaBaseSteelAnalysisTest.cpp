/*
 * Checks how a bar notation is validated. CheckSteelNotation walks a list of analysers, asks those
 * registered for the category, sub-class and kind, and stops at the first that accepts. An
 * analyser may rewrite the notation and leave a message, both passed by reference, so changes made
 * by one that refuses also reach the caller.
 */
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Accepts or refuses as told and counts its calls.
class TFixedAnalysis : public TCaBaseSteelAnalysis {
public:
    TFixedAnalysis(const char* Category, const char* SubClass, const char* Kind, bool Accepts, int& Calls) :
        TCaBaseSteelAnalysis(Category, SubClass, Kind), FAccepts(Accepts), FCalls(Calls)
    {
    }
    bool Check(std::string& Notation, std::string& Message) override
    {
        // The counter is shared by all analysers of a test, and the added mark shows in the text
        // how many of them ran.
        ++FCalls;
        Notation += "!";
        if (!FAccepts)
            Message = "refused";
        return FAccepts;
    }

private:
    bool FAccepts;
    int& FCalls;
};

} // namespace

TEST(BaseSteelAnalysis, TheFirstAcceptingAnalyserOfTheKindAnswers)
{
    int calls = 0;
    TCaSteelAnalysisList list;
    std::string message;
    std::string text = "B12@100";
    EXPECT_FALSE(CheckSteelNotation(list, "梁", "框架梁", message, text, "箍筋")) << "none registered";
    EXPECT_EQ(message, "");

    list.push_back(std::make_unique<TFixedAnalysis>("梁", "框架梁", "纵筋", true, calls));
    list.push_back(std::make_unique<TFixedAnalysis>("梁", "框架梁", "GJ", false, calls));
    list.push_back(std::make_unique<TFixedAnalysis>("梁", "框架梁", "gj", true, calls));
    list.push_back(std::make_unique<TFixedAnalysis>("梁", "框架梁", "gj", true, calls));
    // The kind compares without case. "GJ" refuses and adds a mark, the first "gj" accepts and
    // adds another, and the last one is never asked.
    EXPECT_TRUE(CheckSteelNotation(list, "梁", "框架梁", message, text, "Gj"));
    EXPECT_EQ(calls, 2) << "the other kind is skipped, the walk stops at the first that accepts";
    EXPECT_EQ(text, "B12@100!!");
    EXPECT_EQ(message, "refused") << "a refusal's message stays for the caller";
    EXPECT_FALSE(CheckSteelNotation(list, "梁", "连梁", message, text, "gj"));
    EXPECT_EQ(calls, 2);
}

TEST(BaseSteelAnalysis, ChecksTheUpperCasedNotationAgainstItsPattern)
{
    class TSideBars : public TCaBaseSteelAnalysis {
    public:
        TSideBars() : TCaBaseSteelAnalysis("梁", "框架梁", "侧面纵筋", R"(^(G|N)\d+([A-E]|([BCE]F))\d+[\.\d+]*$)") {}
        std::string GetErrorMessage() const override { return "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12"; }
    } analysis;
    // Check upper-cases the caller's text before matching and clears an old message on success,
    // whereas IsMatch takes the text as it is.
    EXPECT_FALSE(analysis.IsMatch("n4a12")) << "no upper-casing when only matching";
    std::string text = "n4a12";
    std::string message = "old";
    EXPECT_TRUE(analysis.Check(text, message));
    EXPECT_EQ(text, "N4A12");
    EXPECT_EQ(message, "");
    text = "4A12";
    EXPECT_FALSE(analysis.Check(text, message));
    EXPECT_EQ(message, "侧面纵筋信息格式输入有误，正确格式如N4A12或G4A12");
}

// The + 1 stands outside the rounding call, and a rounding word that is not known gives an empty
// text.
TEST(BaseSteelAnalysis, CountsAreWrappedByTheRoundingSetting)
{
    const struct {
        const char* Rounding;
        const char* Wrapped;
    } cases[] = {{"向上取整", "_Ceil(L/200)"},    {"向下取整+1", "_Trunc(L/200)+1"}, {"四舍五入", "_RoundTo(L/200)"},
                 {"向上取整+1", "_Ceil(L/200)+1"}, {"按实际", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(TCaBaseSteelAnalysis::WrapRounding(c.Rounding, "L/200"), c.Wrapped) << c.Rounding;
}
