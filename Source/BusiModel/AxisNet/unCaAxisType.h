#pragma once
// The four sides of an axis net, and sets of sides with their text form.
#include <cstdint>
#include <string>
#include <string_view>

enum TCaAxisType : std::uint8_t {
    atDown = 0,  // lower bay (下开间): axes crossing the base line, numbered 1, 2, 3 ...
    atLeft = 1,  // left depth (左进深): axes along the base direction, numbered A, B, C ...
    atUp = 2,    // upper bay (上开间)
    atRight = 3, // right depth (右进深)
};

// A set of sides: bit n for side n (bits 4 to 7 may be read from a file).
using TCaAxisTypeSet = std::uint8_t;

constexpr TCaAxisTypeSet kAllAxisTypes = 0x0F;

constexpr TCaAxisTypeSet AxisTypeBit(int Side) { return static_cast<TCaAxisTypeSet>(1u << Side); }
constexpr bool HasAxisType(TCaAxisTypeSet Set, int Side) { return Side >= 0 && Side < 8 && (Set & AxisTypeBit(Side)); }

// The member numbers 0 to 7 in ascending order as comma text ("0,1,2,3"; empty
// for the empty set).
std::string AxisTypeSetToText(TCaAxisTypeSet Set);
// The comma text's items as member numbers. An item that is no number from 0
// to 7 is skipped: a set has no other members.
TCaAxisTypeSet TextToAxisTypeSet(std::string_view Text);
