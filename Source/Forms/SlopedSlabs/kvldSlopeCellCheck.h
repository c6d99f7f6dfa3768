#pragma once
// The cell checks of the edge table "按坡度系数批量定义斜板" and the conversion of
// its slope column between slope factors and angles. Messages are the
// callers'; these only answer.
#include <string>
#include <string_view>

namespace kvld {

// Column 1: a slope factor in (0, 12] (also as "X:Y" or "X/Y" while factors
// are shown) or an angle in (0, 85.236]. On success Text holds the number
// (a ratio's quotient).
bool ValidateSlopeCell(std::string& Text, bool FactorMode);
// Columns 2 and 3: empty, or an overhang in [-10000, 10000] or an edge
// elevation in [-250, 500].
bool ValidateNumberCell(std::string_view Text, bool IsElevation);
// The flat roof: empty, or in [-1000, 1000].
bool ValidateFlatRoofElevation(std::string_view Text);
// A slope cell's text in the other mode, rounded to 3 decimals: the angle of
// a factor (arctan, degrees) or the factor of an angle (tan; "85.236" gives
// "12"). Texts that are no number stay.
std::string ConvertSlopeText(std::string_view Text, bool ToAngle);
// A text with "." rounded to 3 decimals; others unchanged.
std::string RoundCellText(std::string_view Text);

inline constexpr const char* kSlopeCellRefused =
    "坡度系数请输入(0, 12]的实数(支持X:Y、X/Y的输入格式),角度请输入(0, 85.236]！";
inline constexpr const char* kElevationCellRefused = "边线标高请输入[-250,500]的有效值！";
inline constexpr const char* kOverhangCellRefused = "挑出宽度请输入[-10000,10000]的有效值！";
inline constexpr const char* kFlatRoofRefused = "平屋顶标高请输入[-1000,1000]的有效值！";

} // namespace kvld
