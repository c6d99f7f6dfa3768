/*
 * Parses bar notation into items and their parts, split at the two separators passed to Parse, and
 * compares the parts' fields as text.
 */
#include "BusiModel/Steel/unCaZCTCompSteelInfo.h"

#include <gtest/gtest.h>

TEST(PileCapNotation, GroupsItemsAndTheirParts)
{
    TCaZCTCompSteelInfoList list;
    // The slash gives two groups, and the plus splits the first into 4C20 and C12@150, whose
    // missing count stays empty.
    EXPECT_EQ(list.Parse("4C20+C12@150/(环)B10@200*2", '/', '+'), 0);
    ASSERT_EQ(list.GetGroupCount(), 2);
    ASSERT_EQ(list.GetItems().size(), 2u);
    const std::vector<TZCTSteelInfo>& first = list.GetItems()[0].GetItems();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].Count, "4");
    EXPECT_EQ(first[0].Grade, "C");
    EXPECT_EQ(first[0].Diameter, "20");
    EXPECT_EQ(first[1].Count, "");
    EXPECT_EQ(first[1].Diameter, "12");
    EXPECT_EQ(first[1].Spacing, "150");
    const TZCTSteelInfo& ring = list.GetItems()[1].GetItems().at(0);
    EXPECT_EQ(ring.Note, "环") << "a note first in the item";
    EXPECT_EQ(ring.Grade, "B");
    EXPECT_EQ(ring.Diameter, "10");
    EXPECT_EQ(ring.Spacing, "200*2");
}

TEST(PileCapNotation, UnfinishedOrEmptyTextsAddNothing)
{
    for (const char* text : {"4C?0", "  ", ""}) {
        // A new list for each text keeps one case from leaving items or groups for the next.
        TCaZCTCompSteelInfoList list;
        list.Parse(text, '/', '+');
        EXPECT_TRUE(list.GetItems().empty()) << text;
        EXPECT_EQ(list.GetGroupCount(), 0) << text;
    }
}
