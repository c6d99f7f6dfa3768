/*
 * Converts between colour texts, platform colours and 32-bit bitmap colours. A text goes through
 * TryStringToColor, which tries a name first, then "$" with hexadecimal digits, then a plain
 * number; StringToColor only adds the exception. Color32 runs a platform colour through ColorToRGB
 * before it splits the channels, so a system colour is resolved first.
 */
#include "Platform/Graphics/kvldColorConvert.h"

#include "Platform/Core/kvldColorNames.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNumText.h"

#include <array>
#include <charconv>
#include <string>
#include <utility>

namespace kvld {

namespace {

// Default desktop colours as $00BBGGRR, so that drawings do not depend on a theme.
constexpr std::array<TColor, 31> kSysColors{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

bool TryHexToColor(std::string_view Digits, TColor& Color)
{
    std::uint32_t value = 0;
    if (Digits.empty() || Digits.size() > 8)
        return false;
    auto res = std::from_chars(Digits.data(), Digits.data() + Digits.size(), value, 16);
    if (res.ec != std::errc() || res.ptr != Digits.data() + Digits.size())
        return false;
    // Parsed unsigned, so eight digits with the top bit set fit: "80000005" becomes a negative
    // TColor, which ColorToRGB later resolves as system colour 5.
    Color = static_cast<TColor>(value);
    return true;
}

} // namespace

TColor SysColor(int Index)
{
    return Index >= 0 && Index < static_cast<int>(kSysColors.size()) ? kSysColors[Index] : 0;
}

TColor ColorToRGB(TColor Color) { return Color < 0 ? SysColor(Color & 0xFF) : Color; }

TColor32 Color32(TColor Color)
{
    const auto c = static_cast<std::uint32_t>(ColorToRGB(Color));
    // The low byte is red, so $000000FF becomes 0xFFFF0000.
    return Color32(std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16));
}

TColor WinColor(TColor32 Color32)
{
    // Bits 24 to 31 stay zero, so the result is not negative and cannot be mistaken for a system
    // colour.
    return TColor(BlueComponent(Color32)) << 16 | TColor(GreenComponent(Color32)) << 8 | RedComponent(Color32);
}

bool TryStringToColor(std::string_view Text, TColor& Color)
{
    if (ColorByName(Text, Color))
        return true;
    if (!Text.empty() && Text.front() == '$')
        return TryHexToColor(Text.substr(1), Color);
    return TryStrToInt(Text, Color);
}

TColor StringToColor(std::string_view Text)
{
    TColor color = 0;
    if (!TryStringToColor(Text, color))
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return color;
}

} // namespace kvld
