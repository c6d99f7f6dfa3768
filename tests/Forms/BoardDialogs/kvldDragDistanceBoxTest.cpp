// The slab-steel drag's floating box: it follows the drag until the user
// types, and hands over only numbers in range.
#include "Forms/BoardDialogs/kvldDragDistanceBox.h"

#include <gtest/gtest.h>

namespace {

using kvld::TDragDistanceBox;

TEST(DragDistanceBox, TypingStopsTheFollowingAndEditsTheText)
{
    TDragDistanceBox box;
    box.Follow("12.500");
    EXPECT_EQ(box.GetText(), "12.500");
    // The first typed key replaces the followed text instead of extending it, so "12.500" becomes
    // "3".
    EXPECT_EQ(box.Key(U'3'), TDragDistanceBox::TAnswer::Typed);
    EXPECT_EQ(box.GetText(), "3");
    box.Follow("99.000");
    EXPECT_EQ(box.GetText(), "3");
    // Continuing from "3", the text runs 30, 300, 30 after the backspace, then "30." and "30.5".
    for (char32_t key : {U'0', U'0', U'\b', U'.', U'5'})
        box.Key(key);
    EXPECT_EQ(box.GetText(), "30.5");
    EXPECT_EQ(box.Key(U'\r'), TDragDistanceBox::TAnswer::Apply);
    EXPECT_EQ(box.Key(27), TDragDistanceBox::TAnswer::Cancel);
    // Delete empties the whole text, unlike backspace, which takes the last character.
    box.Key(0x7F);
    EXPECT_EQ(box.GetText(), "");
    // Clear() also ends the typed state, so Follow() writes into the box again.
    box.Clear();
    box.Follow("1.000");
    EXPECT_EQ(box.GetText(), "1.000");
}

TEST(DragDistanceBox, OnlyNumbersWithinTheLimitAreDistances)
{
    const struct {
        const char* Text;
        bool Accepted;
    } cases[] = {{"-500", true}, {"999999", true}, {"-999999", true}, {"1000000", false}, {"12a", false}, {"", false}};
    for (const auto& c : cases) {
        TDragDistanceBox box;
        for (const char* p = c.Text; *p; ++p)
            box.Key(static_cast<char32_t>(*p));
        double distance = 0;
        EXPECT_EQ(box.GetDistance(distance), c.Accepted) << c.Text;
    }
}

} // namespace
