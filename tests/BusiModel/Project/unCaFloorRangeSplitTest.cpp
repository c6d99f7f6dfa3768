#include "BusiModel/Project/unCaFloorRangeSplit.h"

#include "support/FloorTestSupport.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

using kvld::test::Fill;
using kvld::test::Lines;
using kvld::test::TLines;

namespace {

TFloorGroups Groups(std::string_view Text)
{
    TFloorGroups groups;
    ParseFloorRangeGroups(groups, Text);
    return groups;
}

TLines Cut(std::initializer_list<const char*> Ranges, std::string_view Floor, bool Single, bool AtEnd,
           bool Held = true)
{
    TStringList list;
    Fill(list, Ranges);
    EXPECT_EQ(SplitFloorRangesAt(Floor, list, Single, AtEnd), Held) << Floor;
    return Lines(list);
}

TLines Explode(std::initializer_list<const char*> Ranges)
{
    TStringList list;
    Fill(list, Ranges);
    ExplodeFloorSpans(list);
    return Lines(list);
}

} // namespace

TEST(FloorRangeSplit, Groups)
{
    EXPECT_EQ(Groups("B2-2"), (TFloorGroups{{"B2", "B1", "1", "2"}}));
    EXPECT_EQ(Groups("0-2"), (TFloorGroups{{"0", "1", "2"}}));
    EXPECT_EQ(Groups("5-2"), (TFloorGroups{{}}));
    EXPECT_EQ(Groups("B3"), (TFloorGroups{{"B3"}}));
    EXPECT_EQ(Groups("1,3-4,B2,x"), (TFloorGroups{{"1"}, {"3", "4"}}));
    TFloorGroups groups;
    EXPECT_EQ(ExpandSpanGroup("-", "-2", groups), 0);
    EXPECT_EQ(groups, (TFloorGroups{{"B2"}}));
    EXPECT_EQ(ExpandSpanGroup("-", "7", groups), 0);
    EXPECT_EQ(ExpandSpanGroup("-", "1-2", groups), 1);
    EXPECT_EQ(groups.size(), 2u);
    EXPECT_EQ(ExpandSpanGroup("", "1-2", groups), 0);
    EXPECT_THROW(ExpandSpanGroup("-", "1-x", groups), kvld::EConvertError);
    EXPECT_THROW(ExpandSpanGroup("-", "1-999999999", groups), kvld::EConvertError);
}

TEST(FloorRangeSplit, CutAtOneFloor)
{
    const bool single = true, starts = false, ends = true;
    EXPECT_EQ(Cut({"1", "2-6"}, "4", !single, starts), (TLines{"1", "2-3", "4-6"}));
    EXPECT_EQ(Cut({"1", "2-6"}, "4", !single, ends), (TLines{"1", "2-4", "5-6"}));
    EXPECT_EQ(Cut({"1", "2-6"}, "4", single, starts), (TLines{"1", "4", "2-3", "5-6"}));
    EXPECT_EQ(Cut({"2-6"}, "2", single, starts), (TLines{"2", "3-6"}));
    EXPECT_EQ(Cut({"2-6"}, "2", !single, starts), (TLines{"2-6"}));
    EXPECT_EQ(Cut({"2-6"}, "7", single, starts, false), (TLines{"2-6"}));
    EXPECT_EQ(Cut({"3"}, "3", single, starts, false), (TLines{"3"}));
}

// Every row of the cutting table, on the range 2-7 (n = 6) and short ranges.
TEST(FloorRangeSplit, CuttingTable)
{
    const struct {
        const char* FRange;
        const char* FFloor;
        TLines FSingle, FStarts, FEnds;
    } rows[] = {
        {"2-7", "2", {"2", "3-7"}, {"2-7"}, {"2", "3-7"}},
        {"2-7", "3", {"3", "2", "4-7"}, {"2", "3-7"}, {"2-3", "4-7"}},
        {"2-7", "7", {"7", "2-6"}, {"7", "2-6"}, {"2-7"}},
        {"2-7", "6", {"6", "7", "2-5"}, {"2-5", "6-7"}, {"7", "2-6"}},
        {"2-7", "4", {"4", "2-3", "5-7"}, {"2-3", "4-7"}, {"2-4", "5-7"}},
        {"2-3", "2", {"2", "3"}, {"2-3"}, {"2", "3"}},
        {"2-3", "3", {"3", "2"}, {"2", "3"}, {"2-3"}},
        {"2-4", "3", {"3", "2", "4"}, {"2", "3-4"}, {"2-3", "4"}},
        {"2-4", "4", {"4", "2-3"}, {"4", "2-3"}, {"2-4"}},
        {"2-5", "4", {"4", "5", "2-3"}, {"2-3", "4-5"}, {"5", "2-4"}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(Cut({r.FRange}, r.FFloor, true, false), r.FSingle) << r.FRange << " at " << r.FFloor;
        EXPECT_EQ(Cut({r.FRange}, r.FFloor, false, false), r.FStarts) << r.FRange << " at " << r.FFloor;
        EXPECT_EQ(Cut({r.FRange}, r.FFloor, false, true), r.FEnds) << r.FRange << " at " << r.FFloor;
    }
}

// The floors beside a cut are the range's own: a range across the foundation
// floor never gains it.
TEST(FloorRangeSplit, CutsAcrossTheFoundation)
{
    EXPECT_EQ(Cut({"B2-3"}, "B1", true, false), (TLines{"B1", "B2", "1-3"}));
    EXPECT_EQ(Cut({"B2-3"}, "1", false, false), (TLines{"B2-B1", "1-3"}));
    EXPECT_EQ(Cut({"B2-3"}, "B1", false, true), (TLines{"B2-B1", "1-3"}));
}

TEST(FloorRangeSplit, CommaListsKeepTheirOtherItems)
{
    EXPECT_EQ(Cut({"1,3-6"}, "4", false, false), (TLines{"1", "3", "4-6"}));
    EXPECT_EQ(Cut({"1,3-6,8"}, "5", true, false), (TLines{"1", "5", "8", "6", "3-4"}));
    EXPECT_EQ(Cut({"1,3"}, "3", true, false, false), (TLines{"1,3"}));
}

TEST(FloorRangeSplit, Explode)
{
    EXPECT_EQ(Explode({"2-6"}), (TLines{"2", "3-5", "6"}));
    EXPECT_EQ(Explode({"2-4"}), (TLines{"2", "3", "4"}));
    EXPECT_EQ(Explode({"2-3"}), (TLines{"2", "3"}));
    EXPECT_EQ(Explode({"5-2"}), (TLines{"2"}));
    EXPECT_EQ(Explode({"3-3"}), (TLines{"3"}));
    EXPECT_EQ(Explode({"-2", "B3", "1,2,1"}), (TLines{"B2", "B3", "1", "2"}));
    EXPECT_EQ(Explode({"1,3-6"}), (TLines{"1", "3", "4-5", "6"}));
    // Spans through the foundation floor or down from it keep their own floors.
    EXPECT_EQ(Explode({"B1-2"}), (TLines{"B1", "1", "2"}));
    EXPECT_EQ(Explode({"B2-4"}), (TLines{"B2", "B1-3", "4"}));
    EXPECT_EQ(Explode({"0-B2"}), (TLines{"0", "B1", "B2"}));
    TStringList list;
    Fill(list, {"1", "B2"});
    EXPECT_FALSE(ExplodeFloorSpans(list));
    Fill(list, {"1-2"});
    EXPECT_TRUE(ExplodeFloorSpans(list));
    Fill(list, {"1-x"});
    EXPECT_THROW(ExplodeFloorSpans(list), kvld::EConvertError);
}

TEST(FloorRangeSplit, SplitByBoundariesAndExplode)
{
    TStringList ranges, boundaries;
    Fill(ranges, {"1", "2-10"});
    Fill(boundaries, {"3-5"});
    EXPECT_EQ(SplitAndExplodeFloorRanges(ranges, boundaries), 0);
    EXPECT_EQ(Lines(ranges), (TLines{"1", "2", "3", "4", "5", "6", "7-9", "10"}));

    // Floors no range holds are added; repeated texts are dropped.
    Fill(ranges, {"1", "2-6"});
    Fill(boundaries, {"4", "8", "1"});
    SplitFloorRangesBy(ranges, boundaries);
    EXPECT_EQ(Lines(ranges), (TLines{"1", "4", "2-3", "5-6", "8"}));

    Fill(ranges, {"0", "1", "2-9"});
    Fill(boundaries, {"2-5,7", "B1"});
    SplitAndExplodeFloorRanges(ranges, boundaries);
    EXPECT_EQ(Lines(ranges), (TLines{"0", "1", "2", "3-4", "5", "7", "6", "8", "9", "B1"}));
}
