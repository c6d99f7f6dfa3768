/*
 * Feeds wall bar notations to a list parser and to a single-item parser, then checks the split
 * fields and the text rebuilt from them. A separator passed by the caller cuts the text into
 * items, while a slash inside one item makes several groups. The rebuilt text can differ from the
 * input, so both are checked.
 */
#include "BusiModel/SteelCalc/unCaWallCompSteelInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(WallCompSteelInfoList, PlusSeparatesItemsOfOneGroupEach)
{
    TCaWallCompSteelInfoList list;
    EXPECT_EQ(list.Parse("(1)C25@100+(1)C30@100", "+"), 0);
    // Stops the test here on a wrong count, before the second item is read.
    ASSERT_EQ(list.Count(), 2U);
    const TWallSteelInfo& second = list.Items(1).FInfos.at(0);
    EXPECT_EQ(list.Items(0).FInfos.size(), 1U);
    EXPECT_EQ(second.Rows, "1");
    EXPECT_EQ(second.Grade, "C");
    EXPECT_EQ(second.Diameter, "30");
    EXPECT_EQ(second.Spacing, "100");
    EXPECT_EQ(list.GetText(), "(1)C25@100+(1)C30@100");
}

TEST(WallCompSteelInfoList, RefusesQuestionMarkAndBlankTexts)
{
    TCaWallCompSteelInfoList list;
    list.Parse("(2)C12@200?", "+");
    list.Parse("   ", "+");
    EXPECT_EQ(list.Count(), 0U);
    EXPECT_EQ(list.GetText(), "");
    // Fills the list again so that Clear has an item to remove.
    list.Parse("(2)C12@200", "+");
    list.Clear();
    EXPECT_EQ(list.Count(), 0U);
}

TEST(WallCompSteelInfo, SlashGivesAlternateGroupsEachWithItsOwnFields)
{
    TCaWallCompSteelInfo info;
    info.SetText("(2)C12/C14@200");
    ASSERT_EQ(info.FInfos.size(), 2U);
    EXPECT_EQ(info.FInfos[0].Diameter, "12");
    EXPECT_EQ(info.FInfos[0].Spacing, "");
    // Fields are not carried across the slash: the spacing stays with the second group and the row
    // count with the first. Writing back still puts (2) before C14.
    EXPECT_EQ(info.FInfos[1].Rows, "");
    EXPECT_EQ(info.FInfos[1].Spacing, "200");
    EXPECT_EQ(info.GetText(), "(2)C12/(2)C14@200");
}

struct TGroupCase {
    const char* Text;
    const char* Count;
    const char* Grade;
    const char* Diameter;
    const char* Rows;
    const char* Spacing;
    const char* Range;
    bool Star;
    const char* Written;
};

TEST(WallCompSteelInfo, ParsesAndWritesBackGroups)
{
    // A leading number without parentheses goes to Count and one inside them to Rows, but both are
    // written in parentheses: 50A6 becomes (50)A6. With neither given, A8@600*600 is written with
    // (2) while Rows stays empty. An unclosed (4 is read as four rows and closed on writing.
    const TGroupCase cases[] = {
        {"A8@600*600", "", "A", "8", "", "600*600", "", false, "(2)A8@600*600"},
        {"50A6", "50", "A", "6", "", "", "", false, "(50)A6"},
        {"4B25", "4", "B", "25", "", "", "", false, "(4)B25"},
        {"*(3)BF12.5@150[2400.5]", "", "BF", "12.5", "3", "150", "2400.5", true, "*(3)BF12.5@150[2400.5]"},
        {"(4", "", "", "", "4", "", "", false, "(4)"},
    };
    for (const TGroupCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TCaWallCompSteelInfo info;
        info.SetText(c.Text);
        ASSERT_EQ(info.FInfos.size(), 1U);
        const TWallSteelInfo& g = info.FInfos[0];
        EXPECT_EQ(g.Count, c.Count);
        EXPECT_EQ(g.Grade, c.Grade);
        EXPECT_EQ(g.Diameter, c.Diameter);
        EXPECT_EQ(g.Rows, c.Rows);
        EXPECT_EQ(g.Spacing, c.Spacing);
        EXPECT_EQ(g.Range, c.Range);
        EXPECT_EQ(g.Star, c.Star);
        EXPECT_EQ(info.GetText(), c.Written);
    }
}

} // namespace
