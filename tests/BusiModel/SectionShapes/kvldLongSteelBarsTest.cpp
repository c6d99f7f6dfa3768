#include "BusiModel/SectionShapes/kvldLongSteelBars.h"

#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelShapeList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A section's long-bar list holding side bars between the given long bars, in
// that order; answers the bars' numbers.
std::vector<std::string> AddSideBars(TCaLongSteelList& List, const std::vector<std::pair<int, int>>& Edges)
{
    std::vector<std::string> numbers;
    for (const auto& [from, to] : Edges) {
        auto bar = TCaSteelShapeBuilder::CreateSideSteel(from, to, 0.5, 16, "C");
        bar->SetOwner(&List);
        List.Add(bar.release());
        numbers.push_back(std::to_string(List.GetSteelShape(List.GetCount() - 1)->GetSIX()));
    }
    return numbers;
}

} // namespace

TEST(LongSteelBars, TheRectangleTiesTheEndBarsOfOppositeSidesFromItsOwnBarList)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);
    TCaLongSteelList bars;
    // Two side bars on each side, the sides written against the outline's
    // order for two of them (a side bar joins its long bars either way).
    const std::vector<std::string> n
        = AddSideBars(bars, {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {4, 3}, {3, 4}, {4, 1}, {1, 4}});
    std::vector<std::string> texts = {"old"};
    shape->DeriveLongSteelTexts(&bars, texts);
    EXPECT_EQ(texts, (std::vector<std::string>{n[0] + "," + n[1] + "," + n[4] + "," + n[5],
                                               n[2] + "," + n[3] + "," + n[6] + "," + n[7]}));

    TCaLongSteelList oneSideBare;
    AddSideBars(oneSideBare, {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 4}, {4, 3}});
    texts = {"old"};
    shape->DeriveLongSteelTexts(&oneSideBare, texts);
    EXPECT_TRUE(texts.empty()) << "a side without bars writes no line";

    texts = {"kept"};
    shape->DeriveLongSteelTexts(nullptr, texts);
    EXPECT_EQ(texts, std::vector<std::string>{"kept"}) << "no long-bar list, nothing happens";
}

TEST(LongSteelBars, TheLcSectionTiesFourPickedBars)
{
    kvld::test::TProgramSeparator separator;
    auto shape = kvld::test::NewShape("TCaLcFormParameterizeShape");
    ASSERT_TRUE(shape);
    TCaLongSteelList bars;
    const std::vector<std::string> n
        = AddSideBars(bars, {{2, 3}, {3, 2}, {4, 13}, {13, 4}, {14, 6}, {6, 14}, {1, 2}, {2, 1}});
    std::vector<std::string> texts;
    shape->DeriveLongSteelTexts(&bars, texts);
    // The last of (2, 3), the first of (4, 13), the last of (14, 6), the first of (1, 2).
    EXPECT_EQ(texts, (std::vector<std::string>{n[1] + "," + n[2], n[5] + "," + n[6]}));

    TCaLongSteelList partial;
    AddSideBars(partial, {{2, 3}, {4, 13}, {14, 6}});
    texts = {"old"};
    shape->DeriveLongSteelTexts(&partial, texts);
    EXPECT_TRUE(texts.empty());
}
