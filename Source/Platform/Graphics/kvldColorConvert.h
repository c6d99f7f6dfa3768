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
TColor SysColor(int Index);
// A system colour resolved through the table; other values unchanged.
TColor ColorToRGB(TColor Color);

// System colours resolved, red and blue exchanged, opaque.
TColor32 Color32(TColor Color);
// Red and blue exchanged, alpha dropped.
TColor WinColor(TColor32 Color32);

constexpr TColor32 Color32(std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A = 0xFF)
{
    return TColor32(A) << 24 | TColor32(R) << 16 | TColor32(G) << 8 | B;
}
constexpr std::uint8_t AlphaComponent(TColor32 C) { return std::uint8_t(C >> 24); }
constexpr std::uint8_t RedComponent(TColor32 C) { return std::uint8_t(C >> 16); }
constexpr std::uint8_t GreenComponent(TColor32 C) { return std::uint8_t(C >> 8); }
constexpr std::uint8_t BlueComponent(TColor32 C) { return std::uint8_t(C); }

// A colour text as stored: a colour name ("clRed", "clBtnFace", any case), "$" with
// hexadecimal digits, or a decimal number.
bool TryStringToColor(std::string_view Text, TColor& Color);
// Raises EConvertError "'<text>' is not a valid integer value".
TColor StringToColor(std::string_view Text);

} // namespace kvld
