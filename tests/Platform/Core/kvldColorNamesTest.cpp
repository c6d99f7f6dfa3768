/*
 * Checks how colour and cursor numbers become text: a known value gives its name, and the others
 * tried fall back to the number, in hex for colours and in decimal for cursors.
 */
#include "Platform/Core/kvldColorNames.h"

#include <gtest/gtest.h>

using namespace kvld;

TEST(ColorToString, NamedColoursByNameOthersAsBgrHex)
{
    // Red is the low byte, so 0x0000FF is clRed; an unnamed value is padded to eight hex digits.
    const struct {
        std::int32_t FColor;
        const char* FText;
    } cases[] = {
        {0x000000, "clBlack"}, {0x0000FF, "clRed"}, {0xFF0000, "clBlue"}, {0xFFFFFF, "clWhite"},
        {0x1FFFFFFF, "clNone"}, {0x123456, "$00123456"}, {static_cast<std::int32_t>(0xFF00000FU), "clBtnFace"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorToString(c.FColor), c.FText) << c.FColor;
}

TEST(CursorToString, StandardCursorsByNameOthersAsNumber)
{
    EXPECT_EQ(CursorToString(0), "crDefault");
    EXPECT_EQ(CursorToString(-21), "crHandPoint");
    EXPECT_EQ(CursorToString(-22), "crSizeAll");
    EXPECT_EQ(CursorToString(-5), "-5");
    EXPECT_EQ(CursorToString(7), "7");
}
