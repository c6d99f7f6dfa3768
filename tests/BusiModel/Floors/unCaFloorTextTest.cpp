#include "BusiModel/Floors/unCaFloorText.h"

#include "support/FloorTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using kvld::test::Fill;
using kvld::test::Lines;
using kvld::test::TLines;

namespace {

TLines Expand(std::string_view Range)
{
    TStringList list;
    list.Add("stale");
    ExpandFloorRange(Range, list);
    return Lines(list);
}

} // namespace

TEST(FloorText, NamesAndNumbers)
{
    EXPECT_EQ(FloorNoToFloorName(""), "其它楼层");
    EXPECT_EQ(FloorNoToFloorName("  "), "其它楼层");
    EXPECT_EQ(FloorNoToFloorName(" 2 "), "2层");
    EXPECT_EQ(FloorNoToFloorName("0"), "基础层");
    EXPECT_EQ(FloorNoToFloorName("3层"), "3层");
    EXPECT_EQ(FloorNoToFloorName("B1"), "B1层");
    EXPECT_EQ(FloorNoToFloorName("2-5"), "2-5层");
    EXPECT_EQ(FloorNameToFloorNo("基础层"), "0");
    EXPECT_EQ(FloorNameToFloorNo("12层"), "12");
    EXPECT_EQ(FloorNameToFloorNo("B2层"), "B2");
    EXPECT_EQ(FloorNameToFloorNo("屋面"), "屋面");
    EXPECT_EQ(FloorNoToNumberText("b2"), "-2");
    EXPECT_EQ(FloorNoToNumberText("7"), "7");
    EXPECT_EQ(NumberTextToFloorNo("-2"), "B2");
    EXPECT_EQ(NumberTextToFloorNo("3"), "3");
    EXPECT_EQ(NumberTextToFloorNo("x"), "x");
    TStringList numbers;
    Fill(numbers, {"-1", "0", "2"});
    EXPECT_EQ(FloorNumbersToFloorNoText(numbers), "B1,0,2");
}

TEST(FloorText, ExpandFloorRange)
{
    const struct {
        std::string_view FRange;
        TLines FFloors;
    } cases[] = {
        {"5", {"5"}},
        {"B1", {"-1"}},
        {"b2", {"-2"}},
        {"2-5", {"2", "3", "4", "5"}},
        {"B2-3", {"-2", "-1", "1", "2", "3"}},
        {"0-B2", {"0", "-1", "-2"}},
        {"B3-B1", {"-3", "-2", "-1"}},
        {"5-2", {}},
        {"1-5,7", {"1", "2", "3", "4", "5", "7"}},
        {"1,3-5", {"1", "3", "4", "5"}},
        {"3-5,1", {"3", "4", "5", "1"}},
        {"1,1", {"1", "1"}},
        {"-2", {"-2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Expand(c.FRange), c.FFloors) << c.FRange;
}

TEST(FloorText, ExpansionErrors)
{
    EXPECT_THROW(Expand("2-x"), kvld::EConvertError);
    TStringList list;
    list.Add("kept");
    EXPECT_FALSE(TryExpandFloorRange("1,2-x", list));
    EXPECT_EQ(Lines(list), (TLines{"kept", "1"}));
    EXPECT_TRUE(TryExpandFloorRange("3", list));
    EXPECT_EQ(Lines(list), (TLines{"kept", "1", "3"}));
}

// A span is expanded floor by floor: ends no building reaches are refused
// instead of filling memory.
TEST(FloorText, HugeSpansAreRefused)
{
    EXPECT_THROW(Expand("1-999999999"), kvld::EConvertError);
    EXPECT_THROW(Expand("B999999999-1"), kvld::EConvertError);
    EXPECT_EQ(Expand("B999-999").size(), 1998u);
    TStringList list;
    EXPECT_FALSE(TryExpandFloorRange("1-999999999", list));
    EXPECT_FALSE(FloorRangeContains("1-999999999", "5"));
    EXPECT_FALSE(IsValidFloorRangeText("1-999999999"));
    EXPECT_FALSE(IsValidFloorRangeText("1-1000"));
    EXPECT_FALSE(IsValidFloorRangeText("1,1000"));
    EXPECT_FALSE(IsValidFloorRangeText("1000"));
    EXPECT_TRUE(IsValidFloorRangeText("B999-999"));
    EXPECT_THROW(kvld::FloorNumberOf("-1000"), kvld::EConvertError);
    EXPECT_EQ(kvld::FloorNumberOf("-999"), -999);
}

// Repeating spans within the bounds would make a short text stand for any number
// of floors: a range of more floors than the bounds hold is refused with a
// message, whatever its length.
TEST(FloorText, RangesOfMoreFloorsThanABuildingHasAreRefused)
{
    std::string twice = "B999-999,0";
    EXPECT_EQ(Expand(twice).size(), kvld::kMaxFloorCount);
    twice += ",1";
    try {
        Expand(twice);
        FAIL() << "expanded";
    } catch (const kvld::EConvertError& e) {
        EXPECT_STREQ(e.what(), "楼层数超过1999层，请输入[B999, 999]之间不重复的楼层！");
    }
    std::string repeated = "B999-999";
    for (int i = 0; i < 20'000; ++i)
        repeated += ",B999-999";
    const auto start = std::chrono::steady_clock::now();
    TStringList list;
    EXPECT_FALSE(TryExpandFloorRange(repeated, list));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(FloorRangeContains(repeated, "5"));
    EXPECT_FALSE(FloorRangesOverlap("5", repeated));
    EXPECT_FALSE(FloorRangesOverlap(repeated, "5"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// The comparisons of ranges and the sort of floor numbers grow with the floors,
// not with their square: the largest ranges the bounds allow, compared and sorted.
TEST(FloorText, LargestRangesCompareAndSortAtOnce)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(FloorRangeContains("B999-999", "1-999"));
    EXPECT_TRUE(FloorRangeContains("B999-999", "B999-999"));
    EXPECT_FALSE(FloorRangesOverlap("B999-B500", "1-999"));
    TStringList ranges;
    for (int i = 0; i < 100; ++i)
        ranges.Add(std::to_string(i * 9 + 1) + "-" + std::to_string(i * 9 + 9));
    EXPECT_TRUE(FloorRangesAdjoin(ranges, "1-999", "B999-1"));
    TStringList floors;
    for (const char* range : {"B999-999", "B999-999"}) {
        TStringList part;
        ExpandFloorRange(range, part);
        for (int i = part.Count() - 1; i >= 0; --i)
            floors.Add(part.Get(i));
    }
    SortFloorNumberList(floors);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(floors.Count(), 2 * 1998);
    EXPECT_EQ(floors.Get(0), "-999");
    EXPECT_EQ(floors.Get(1), "-999");
    EXPECT_EQ(floors.Get(floors.Count() - 1), "999");
}

TEST(FloorText, SplitTextUnique)
{
    TStringList list;
    EXPECT_TRUE(SplitTextUnique(",", "1,2,", list));
    EXPECT_EQ(Lines(list), (TLines{"1", "2"}));
    EXPECT_FALSE(SplitTextUnique(",", "3,1,4", list));
    EXPECT_EQ(Lines(list), (TLines{"1", "2", "3"}));
    EXPECT_TRUE(SplitTextUnique(",", "b1,B1", list)); // case matters
    EXPECT_FALSE(SplitTextUnique(" ", "5", list));
    EXPECT_FALSE(SplitTextUnique(",", "", list));
}

TEST(FloorText, ValiditySpansAndSyntax)
{
    const struct {
        std::string_view FRange;
        bool FValid;
    } ranges[] = {
        {"", true},      {"  ", true},    {"1-5,7", true}, {"1-5,3", false}, {"1,1", false},  {"3-1", false},
        {"0-B3", true},  {"B3-B1", true}, {"B1-B3", false}, {"2-2", false},  {"B2-3,5", true}, {"1-5,", true},
        {"5-1,", false}, {"A1", true},
    };
    for (const auto& c : ranges)
        EXPECT_EQ(IsValidFloorRangeText(c.FRange), c.FValid) << c.FRange;
    EXPECT_THROW(IsValidFloorSpan("2-x"), kvld::EConvertError);
    EXPECT_TRUE(IsFloorSpanBefore("1-3", "B1-5") == false);
    EXPECT_TRUE(IsFloorSpanBefore("B3-B2", "B1"));

    const struct {
        std::string_view FText;
        bool FSyntax;
    } syntax[] = {
        {"1-5,7", true}, {"b2-3", true}, {"B2-3", true}, {"0", false},  {"1-", false},
        {"A1", false},   {"1,", false},  {" 1", false},  {"00", true},  {"1-2-3", false},
    };
    for (const auto& c : syntax)
        EXPECT_EQ(IsFloorRangeSyntax(c.FText), c.FSyntax) << c.FText;
}

TEST(FloorText, OverlapContainAndAdjoin)
{
    EXPECT_TRUE(FloorRangesOverlap("2", "1-3"));
    EXPECT_FALSE(FloorRangesOverlap("4", "1-3"));
    EXPECT_TRUE(FloorRangesOverlap("B4", "0,B3-B1"));
    EXPECT_TRUE(FloorRangesOverlap("B1", "0,1-3"));
    // The basement floors of a foundation range are shared floors like any other.
    EXPECT_TRUE(FloorRangesOverlap("B2", "0,B3-B1"));
    EXPECT_FALSE(FloorRangesOverlap("B1", "0"));
    EXPECT_FALSE(FloorRangesOverlap("B1", "1-3"));
    // A single floor as the second text: held or not, and no basement rule.
    EXPECT_TRUE(FloorRangesOverlap("1-3", "2"));
    EXPECT_FALSE(FloorRangesOverlap("1-3", "4"));
    EXPECT_TRUE(FloorRangesOverlap("0,B3-B1", "B2"));
    EXPECT_FALSE(FloorRangesOverlap("0,1-3", "B1"));
    EXPECT_FALSE(FloorRangesOverlap("5", ""));

    EXPECT_TRUE(FloorRangeContains("1,3-5", "4"));
    EXPECT_TRUE(FloorRangeContains("2-5", "3-4"));
    EXPECT_FALSE(FloorRangeContains("1,3", "1-3"));
    EXPECT_FALSE(FloorRangeContains("1-3", "x-1"));

    TStringList ranges;
    Fill(ranges, {"B1", "1", "2-4", "5"});
    EXPECT_TRUE(FloorRangesAdjoin(ranges, "2-4", "5"));
    EXPECT_TRUE(FloorRangesAdjoin(ranges, "2-4", "1"));
    EXPECT_TRUE(FloorRangesAdjoin(ranges, "1", "B1"));
    EXPECT_FALSE(FloorRangesAdjoin(ranges, "2-3", "5"));
    EXPECT_FALSE(FloorRangesAdjoin(ranges, "B1", "2"));
}

TEST(FloorText, FirstLastAndStoredCodes)
{
    EXPECT_EQ(GetFirstFloorNumber("1-5,7"), 1);
    EXPECT_EQ(GetFirstFloorNumber("1,3-5"), 1);
    EXPECT_EQ(GetFirstFloorNumber("B2-3"), -2);
    EXPECT_EQ(GetFirstFloorNumber("A1"), 0);
    EXPECT_EQ(GetLastFloorNumber("1-5,7"), 7);
    EXPECT_EQ(GetLastFloorNumber("1,3-5"), 5);
    EXPECT_EQ(GetLastFloorNumber("B3-B1"), -1);
    std::int32_t number = 42;
    EXPECT_FALSE(TryGetLastFloorNumber("1-x", number));
    EXPECT_TRUE(TryGetFirstFloorNumber("b4", number));
    EXPECT_EQ(number, -4);

    EXPECT_EQ(FloorListCodeToText("-2,3"), "B2-3");
    EXPECT_EQ(FloorListCodeToText("1/2/-1"), "1,2,B1");
    EXPECT_EQ(FloorListCodeToText("-3"), "B3");
}

TEST(FloorText, SortFloorNumberListMovesObjectsAndFoundationFirst)
{
    TStringList list;
    int tags[5] = {};
    Fill(list, {"3", "-1", "0", "-3", "1"});
    for (int i = 0; i < list.Count(); ++i)
        list.PutObject(i, reinterpret_cast<TObject*>(&tags[i]));
    EXPECT_TRUE(SortFloorNumberList(list));
    EXPECT_EQ(Lines(list), (TLines{"0", "-3", "-1", "1", "3"}));
    EXPECT_EQ(list.GetObject(0), reinterpret_cast<TObject*>(&tags[2]));
    EXPECT_EQ(list.GetObject(4), reinterpret_cast<TObject*>(&tags[0]));

    // Comparison of a position stops at the first entry that is no integer.
    Fill(list, {"2", "x", "1"});
    SortFloorNumberList(list);
    EXPECT_EQ(Lines(list), (TLines{"2", "x", "1"}));

    // Equal numbers end in the exchange sort's order: here the second 2 before
    // the first.
    Fill(list, {"2", "1", "2", "1"});
    for (int i = 0; i < list.Count(); ++i)
        list.PutObject(i, reinterpret_cast<TObject*>(&tags[i]));
    SortFloorNumberList(list);
    EXPECT_EQ(Lines(list), (TLines{"1", "1", "2", "2"}));
    EXPECT_EQ(list.GetObject(2), reinterpret_cast<TObject*>(&tags[2]));
    EXPECT_EQ(list.GetObject(3), reinterpret_cast<TObject*>(&tags[0]));
}

TEST(FloorText, TrimZeros)
{
    EXPECT_EQ(TrimFloorNoZeros("B02"), "B2");
    EXPECT_EQ(TrimFloorNoZeros("b02"), "B2");
    EXPECT_EQ(TrimFloorNoZeros("007"), "7");
    EXPECT_EQ(TrimFloorNoZeros("00"), "0");
    EXPECT_EQ(TrimFloorNoZeros("B0"), "B0");
    EXPECT_EQ(TrimFloorNoZeros("0"), "0");
    EXPECT_EQ(TrimFloorNoZeros("10"), "10");
    EXPECT_EQ(TrimNumberZeros("007"), "7");
    EXPECT_EQ(TrimNumberZeros("-07"), "-07");
    EXPECT_EQ(TrimNumberZeros("B07"), "B07");
    EXPECT_EQ(TrimFloorRangeZeros("B01-B03"), "B1-B3");
    EXPECT_EQ(TrimFloorRangeZeros("01,02"), "1,2");
    EXPECT_EQ(TrimFloorRangeZeros("05"), "5");
}

TEST(FloorText, CompareFloorNames)
{
    const char* ordered[] = {"基础层", "B3层", "B1层", "1层", "2层", "10层"};
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_LT(CompareFloorNames(ordered[i], ordered[i + 1]), 0) << ordered[i];
        EXPECT_GT(CompareFloorNames(ordered[i + 1], ordered[i]), 0) << ordered[i];
    }
    EXPECT_EQ(CompareFloorNames("基础层", "0"), 0);
    EXPECT_LT(CompareFloorNames("屋面", "顶层"), 0);
}

// Spans are compared by their ends, without listing their floors: the answers
// are those of the listed floors, over texts of every kind.
TEST(FloorText, ContainmentOfSpansAsOfTheirListedFloors)
{
    const char* const floors[] = {"0", "1", "2", "3", "B1", "b2", "B3", "02", "-2", "x", "1000", ""};
    std::vector<std::string> texts;
    for (const char* a : floors) {
        texts.emplace_back(a);
        for (const char* b : floors)
            texts.push_back(std::string(a) + "-" + b);
    }
    texts.insert(texts.end(), {"1,2", "1-2,3", "B2-1-2", "-"});
    const auto listed = [](std::string_view Range) {
        TStringList list;
        TryExpandFloorRange(Range, list);
        return Lines(list);
    };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            const TLines floorsA = listed(a), floorsB = listed(b);
            const bool expected = !floorsA.empty() && !floorsB.empty()
                && std::all_of(floorsB.begin(), floorsB.end(), [&](const std::string& F) {
                       return std::find(floorsA.begin(), floorsA.end(), F) != floorsA.end();
                   });
            ASSERT_EQ(FloorRangeContains(a, b), expected) << a << " holds " << b;
        }
}
