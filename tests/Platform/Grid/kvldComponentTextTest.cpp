/*
 * Writes an object with a long string, an integer list and a set as component text, checks the
 * layout, and reads the text back to compare the values.
 */
#include "Platform/Grid/kvldComponentText.h"

#include <gtest/gtest.h>

TEST(ComponentText, ReadsWhatItWritesWithLongStringsAndLists)
{
    kvld::TTextObject object{"g", "TThunderGrid", {}};
    const std::string longText(70, 'a');
    object.FProps.emplace_back("Hint", kvld::TTextValue::String(longText + "梁"));
    object.FProps.emplace_back("RowHeights", kvld::TTextValue::IntList({18, 24}));
    object.FProps.emplace_back("Options", kvld::TTextValue::Set({"goEditing", "goTabs"}));
    const std::string text = kvld::WriteComponentText(object);
    // The 70 letters are split into 64 and 6, and 梁, U+6881, follows outside the quotes as its
    // decimal code 26753.
    EXPECT_NE(text.find("Hint = \r\n    '" + std::string(64, 'a') + "' +\r\n    'aaaaaa'#26753"), std::string::npos)
        << text;
    EXPECT_NE(text.find("RowHeights = (\r\n    18\r\n    24)"), std::string::npos);
    EXPECT_NE(text.find("Options = [goEditing, goTabs]"), std::string::npos);
    kvld::TTextObject back;
    ASSERT_TRUE(kvld::ReadComponentText(text, back));
    ASSERT_EQ(back.FProps.size(), 3u);
    EXPECT_EQ(back.FProps[0].second.FText, longText + "梁");
    EXPECT_EQ(back.FProps[1].second.FInts, (std::vector<std::int64_t>{18, 24}));
    EXPECT_EQ(back.FProps[2].second.FSet, (std::vector<std::string>{"goEditing", "goTabs"}));
}
