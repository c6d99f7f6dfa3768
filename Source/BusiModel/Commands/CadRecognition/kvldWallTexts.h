#pragma once
// The texts a recognised wall is known by: its thickness rounded to the
// fives and tens wall thicknesses come in, its position, the name of its
// definition for each wall kind, and its label among the texts beside it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvld::wall {

// The wall kinds the confirmation offers.
constexpr int kBrickWalls = 0;
constexpr int kConcreteWalls = 1;
constexpr int kLabelledConcreteWalls = 2;

// Rounded to a whole number n (halves away from zero), then to the tens
// below for last digits 0 to 2, to the five for 3 to 7 and to the tens above
// for 8 and 9: 238 gives 240, 243 gives 245, 241 gives 240.
int RoundWallThickness(double Value);

// "内墙" for 0, "外墙" for 1, empty otherwise.
std::string WallPositionText(std::uint8_t Outer);

// The last text holding "Q" (case-sensitive), trimmed of blanks; empty when none does.
std::string WallLabel(const std::vector<std::string>& Texts);

// Brick walls "砖" + position + "(" + thickness + ")", concrete walls with
// "砼"; labelled concrete walls by their label when they have one.
std::string WallName(int Kind, std::string_view Position, std::string_view Thickness, std::string_view Label);

// The sub-class of the definitions a kind makes: "砖墙" or "砼墙".
std::string WallSubClass(int Kind);

} // namespace kvld::wall
