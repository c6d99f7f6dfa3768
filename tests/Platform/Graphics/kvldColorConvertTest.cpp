/*
 * Checks conversions between TColor (0x00BBGGRR or a system colour), TColor32 (0xAARRGGBB), colour
 * texts and QColor, mostly through tables of input and expected result.
 */
#include "Platform/Graphics/kvldColorConvert.h"

#include "Platform/Core/kvldErrors.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <gtest/gtest.h>

using namespace kvld;

namespace {
// The high byte 0xFF marks a system colour and the low byte is its index, here 15.
constexpr TColor kBtnFace = static_cast<TColor>(0xFF00000FU);
}

TEST(ColorConvert, PlatformColourToColor32)
{
    const struct {
        TColor FColor;
        TColor32 FColor32;
    } cases[] = {
        {0x0000FF, 0xFFFF0000},   // clRed: red and blue exchanged, opaque
        {0x123456, 0xFF563412},
        {0x7F123456, 0xFF563412}, // the high byte is not alpha
        {kBtnFace, 0xFFF0F0F0},   // system colours through the table
        {static_cast<TColor>(0xFF000005U), 0xFFFFFFFF},
        {static_cast<TColor>(0xFF0000FFU), 0xFF000000}, // no such system colour
    };
    for (const auto& c : cases)
        EXPECT_EQ(Color32(c.FColor), c.FColor32) << std::hex << c.FColor;
    // Alpha has no place in a TColor: 0x80 is dropped and red moves to the low byte.
    EXPECT_EQ(WinColor(0x80FF0000), 0x0000FF);
    EXPECT_EQ(WinColor(Color32(0x123456)), 0x123456);
    EXPECT_EQ(ColorToRGB(kBtnFace), 0xF0F0F0);
    EXPECT_EQ(ColorToRGB(0x1FFFFFFF), 0x1FFFFFFF);  // clNone is no system colour
}

TEST(ColorConvert, ColourTexts)
{
    // The decimal -16777201 is 0xFF00000F as a signed 32-bit number: 4294967296 - 16777201 =
    // 4278190095.
    const struct {
        const char* FText;
        TColor FColor;
    } cases[] = {
        {"clRed", 0x0000FF},  {"CLRED", 0x0000FF},     {"clBtnFace", kBtnFace}, {"clInfoBk", static_cast<TColor>(0xFF000018U)},
        {"clNone", 0x1FFFFFFF}, {"$00FF00", 0x00FF00}, {"$FF00000F", kBtnFace}, {"255", 255},
        {"-16777201", kBtnFace},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringToColor(c.FText), c.FColor) << c.FText;
    // A refused text must leave the output untouched, so this 7 has to survive the whole loop.
    TColor color = 7;
    for (const char* bad : {"", "clNothing", "$", "$123456789", "$12G", "12a"})
        EXPECT_FALSE(TryStringToColor(bad, color)) << bad;
    EXPECT_EQ(color, 7);
    EXPECT_THROW(StringToColor("clNothing"), EConvertError);
}

TEST(ColorConvert, QtColours)
{
    // QColor takes alpha last, while TColor32 keeps it in the top byte.
    EXPECT_EQ(ToQColor(0x80112233), QColor(0x11, 0x22, 0x33, 0x80));
    EXPECT_EQ(FromQColor(QColor(0x11, 0x22, 0x33, 0x80)), 0x80112233U);
    EXPECT_EQ(WinColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(WinColorToQColor(kBtnFace), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(QColorToWinColor(QColor(0x56, 0x34, 0x12, 0x10)), 0x123456);
}
