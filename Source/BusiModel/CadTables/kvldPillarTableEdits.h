#pragma once
// The rules of typing into the pillar table: which keys a column takes, which
// bar columns a layer's steel mode locks, and the bar-notation check of a
// typed value.
#include <string>
#include <string_view>

namespace kvld {

// Size: "*" and digits; the range of a layer: "-", ".", digits and "~"; the
// longitudinal bars: anything but "*". Control keys always pass; keys above
// 255 never pass in the first two.
bool PillarTableAcceptsKey(std::string_view FieldName, bool LayerRow, char16_t Key);

// Mode 2 (corner or side bars) locks "AllLongSteel"; mode 1 (all bars only)
// locks the corner and side bars.
bool PillarTableLocksField(int SteelMode, std::string_view FieldName);

// The check's parameter name of a bar column (empty for "Size" and columns
// without one).
std::string_view PillarTableSteelParam(std::string_view FieldName);

enum class TPillarTableCheck { Taken, Refused };

// The bar columns and "Size" go through the steel parameter check of "柱" /
// "砼柱": a valid value comes back normalised, an invalid one with a message
// is refused with it, an invalid one without a message is taken as typed.
// "*" is removed from all longitudinal bars first. Other columns are taken.
TPillarTableCheck CheckPillarTableSteel(std::string_view FieldName, std::string& Value, std::string& Message);

} // namespace kvld
