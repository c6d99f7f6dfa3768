#pragma once
// The fixed values shared by the example pictures of section shapes and the
// section editors: the picture size and background, the layout of dimension
// lines in the sketches, the fonts and colours of the editors' grids and texts,
// the label lines' unit and gap, and the extension of a stored shape's file.
#include <cstdint>
#include <string_view>

namespace kvld {

inline constexpr int kSketchSize = 300; // width and height of every example picture
inline constexpr std::uint32_t kSketchBackground = 0xFFFFFFFF;
inline constexpr int kDimensionExtension = 16; // length of an extension line
inline constexpr int kDimensionDistance = 8;   // dimension line beyond the extension gap
inline constexpr int kDimensionGap = 2;        // figure to extension line
inline constexpr int kArrowGap = 2;            // arrow tip to extension line
inline constexpr int kVertDimensionTextRoom = 16;
inline constexpr int kHorzDimensionTextRoom = 16;
inline constexpr int kSketchSpacingSmall = 6;
inline constexpr int kSketchSpacingMiddle = 12;
inline constexpr int kSketchSpacingLarge = 80;

inline constexpr std::uint32_t kCustomGridAxisColor = 0xFFFF0000;
inline constexpr int kCustomGridAxisAlpha = 255;
inline constexpr std::string_view kSketchFontName = "Tahoma";
inline constexpr int kCustomGridFontSize = 8;
inline constexpr std::uint32_t kSteelGridAxisColor = 0xFF7F7F7F;
inline constexpr std::int32_t kSteelGridAxisWinColor = 0x808080;
inline constexpr std::int32_t kCustomShapeTextColor = 0xFF0000;
inline constexpr int kCustomShapeFontSize = 12;

inline constexpr double kLabelUnit = 12.5;
inline constexpr double kLabelGap = 4.0;

inline constexpr std::string_view kShapeFileExtension = ".xml";

} // namespace kvld
