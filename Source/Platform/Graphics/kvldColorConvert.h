#pragma once
// The one converter between the system's stored colour forms: platform colours
// (TColor, $00BBGGRR, negative values name system colours by their low byte),
// their texts (colour names or numbers) and 32-bit ARGB bitmap colours
// (TColor32, $AARRGGBB). The Qt side is in kvldQtColor.h.
#include <cstdint>
#include <string_view>

namespace kvld {

using TColor = std::int32_t;
using TColor32 = std::uint32_t;

// The fixed system colour table (index 0..30); 0 for any other index.
TColor SysColor(int index);
// A system colour resolved through the table; other values unchanged.
TColor ColorToRGB(TColor color);

// System colours resolved, red and blue exchanged, opaque.
TColor32 Color32(TColor color);
// Red and blue exchanged, alpha dropped.
TColor WinColor(TColor32 color32);

constexpr TColor32 Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 0xFF)
{
    return TColor32(a) << 24 | TColor32(r) << 16 | TColor32(g) << 8 | b;
}
constexpr std::uint8_t AlphaComponent(TColor32 c) { return std::uint8_t(c >> 24); }
constexpr std::uint8_t RedComponent(TColor32 c) { return std::uint8_t(c >> 16); }
constexpr std::uint8_t GreenComponent(TColor32 c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t BlueComponent(TColor32 c) { return std::uint8_t(c); }

// A colour text as stored: a colour name ("clRed", "clBtnFace", any case), "$" with
// hexadecimal digits, or a decimal number.
bool TryStringToColor(std::string_view text, TColor& color);
// Raises EConvertError "'<text>' is not a valid integer value".
TColor StringToColor(std::string_view text);

} // namespace kvld
