// The analyser registry keeps class names in ordinal order, and the lists
// made from it visit the analysers in that order.
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Applies to a definition when its text is its own name.
class TNamedAnalysis : public TCaBaseSteelAnalysis {
public:
    // Every instance is tied to the same category and beam type, so within a list only the text
    // decides which one applies.
    explicit TNamedAnalysis(std::string Name) : TCaBaseSteelAnalysis("梁", "框架梁", ""), FName(std::move(Name)) {}
    bool ApplyToSteelList(std::string_view, std::string_view Text, TObject*) override { return Text == FName; }
    std::string FName;
};

// The name is a template argument, which gives each name its own plain function to register. It
// has to be a named array with static storage, as a string literal cannot be a template argument.
template <const char* Name> std::unique_ptr<TCaBaseSteelAnalysis> Make()
{
    return std::make_unique<TNamedAnalysis>(Name);
}

// Chosen so that ordinal order differs from numeric and caseless order: 10, 2, _B, _a.
constexpr char kTen[] = "TTestAnalysis10";
constexpr char kTwo[] = "TTestAnalysis2";
constexpr char kLower[] = "TTestAnalysis_a";
constexpr char kUpper[] = "TTestAnalysis_B";

} // namespace

TEST(SteelAnalysisFactory, ClassesStayInOrdinalOrderAndAreFoundByHalving)
{
    TCaSteelAnalysisFactory factory;
    // RegisterClass returns the position where the name went in, or -1 for a repeat. Inserting
    // kTen at 0 moves kTwo to 1 and kLower to 2; kUpper then takes 2 and pushes kLower to 3.
    EXPECT_EQ(factory.RegisterClass(kTwo, Make<kTwo>), 0);
    EXPECT_EQ(factory.RegisterClass(kLower, Make<kLower>), 1);
    EXPECT_EQ(factory.RegisterClass(kTen, Make<kTen>), 0) << "\"10\" sorts before \"2\"";
    EXPECT_EQ(factory.RegisterClass(kUpper, Make<kUpper>), 2) << "upper case before lower case";
    EXPECT_EQ(factory.RegisterClass(kTwo, Make<kTwo>), -1) << "registered once";
    ASSERT_EQ(factory.GetCount(), 4);
    EXPECT_EQ(factory.GetClass(1)->FName, kTwo);
    EXPECT_EQ(factory.IndexOfClass(kUpper), 2);
    EXPECT_EQ(factory.IndexOfClass("ttestanalysis2"), -1) << "names compare with case";
    EXPECT_EQ(factory.GetClass(4), nullptr);
    EXPECT_EQ(factory.GetClass(-1), nullptr);
    auto made = factory.CreateByName(kLower);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(dynamic_cast<TNamedAnalysis&>(*made).FName, kLower);
    // The analyser's constructor passes no class name on, so the name has to be set when the
    // factory creates it.
    EXPECT_EQ(made->GetClassName(), kLower) << "an analyser knows the name it was made by";
    EXPECT_EQ(factory.CreateByName("TTestAnalysis3"), nullptr);

    factory.UnregisterClass(kTen);
    // Removing a name that was never registered does nothing, so the count only drops from 4 to 3.
    factory.UnregisterClass("TTestAnalysis3");
    EXPECT_EQ(factory.GetCount(), 3);
    EXPECT_EQ(factory.FindClass(kTen), nullptr);
}

TEST(SteelAnalysisFactory, DefinitionsGoToTheFirstAnalyserThatApplies)
{
    TCaSteelAnalysisList list;
    list.push_back(std::make_unique<TNamedAnalysis>("a"));
    list.push_back(std::make_unique<TNamedAnalysis>("b"));
    // The first analyser refuses "b" and the call moves on to the second. With 非框架梁 the text would
    // fit, but the beam type rules both out; with "c" nobody applies and the result is false.
    EXPECT_TRUE(ApplySteelNotation(list, "梁", "框架梁", nullptr, "b", "上部钢筋"));
    EXPECT_FALSE(ApplySteelNotation(list, "梁", "非框架梁", nullptr, "b", "上部钢筋")) << "another beam type";
    EXPECT_FALSE(ApplySteelNotation(list, "梁", "框架梁", nullptr, "c", "上部钢筋"));
}
