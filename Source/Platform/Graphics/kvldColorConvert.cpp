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

bool TryHexToColor(std::string_view digits, TColor& color)
{
    std::uint32_t value = 0;
    if (digits.empty() || digits.size() > 8)
        return false;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (res.ec != std::errc() || res.ptr != digits.data() + digits.size())
        return false;
    color = static_cast<TColor>(value);
    return true;
}

} // namespace

TColor SysColor(int index)
{
    return index >= 0 && index < static_cast<int>(kSysColors.size()) ? kSysColors[index] : 0;
}

TColor ColorToRGB(TColor color) { return color < 0 ? SysColor(color & 0xFF) : color; }

TColor32 Color32(TColor color)
{
    const auto c = static_cast<std::uint32_t>(ColorToRGB(color));
    return Color32(std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16));
}

TColor WinColor(TColor32 color32)
{
    return TColor(BlueComponent(color32)) << 16 | TColor(GreenComponent(color32)) << 8 | RedComponent(color32);
}

bool TryStringToColor(std::string_view text, TColor& color)
{
    if (ColorByName(text, color))
        return true;
    if (!text.empty() && text.front() == '$')
        return TryHexToColor(text.substr(1), color);
    return TryStrToInt(text, color);
}

TColor StringToColor(std::string_view text)
{
    TColor color = 0;
    if (!TryStringToColor(text, color))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return color;
}

} // namespace kvld
