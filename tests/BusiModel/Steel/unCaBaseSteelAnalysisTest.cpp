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
    EXPECT_TRUE(CheckSteelNotation(list, "梁", "框架梁", message, text, "Gj"));
    EXPECT_EQ(calls, 2) << "the other kind is skipped, the walk stops at the first that accepts";
    EXPECT_EQ(text, "B12@100!!");
    EXPECT_EQ(message, "refused") << "a refusal's message stays for the caller";
    EXPECT_FALSE(CheckSteelNotation(list, "梁", "连梁", message, text, "gj"));
    EXPECT_EQ(calls, 2);
}
