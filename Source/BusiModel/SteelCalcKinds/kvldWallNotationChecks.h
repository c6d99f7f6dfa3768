#pragma once
// Checks that the wall notation analysers share.
#include <cstdint>
#include <string>
#include <string_view>

struct TWallSteelInfo;

namespace kvld {

// Text is an integer (IsInteger) from Low to High.
bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High, bool& IsInteger);
inline bool IntegerWithin(std::string_view Text, std::int32_t Low, std::int32_t High)
{
    bool isInteger = false;
    return IntegerWithin(Text, Low, High, isInteger);
}

// The rows a group writes (its count, else its parenthesised rows); empty
// when it writes none.
const std::string& WrittenRows(const TWallSteelInfo& Group);
// The rows of a group as its normal form shows them: 2 when it writes none,
// 0 when they are no integer.
int RowsOf(const TWallSteelInfo& Group);
// The group's spacing as a number; 0 without.
double SpacingOf(const TWallSteelInfo& Group);

// The diameter is an ordinary-steel diameter of the rules' unit-weight table.
bool IsUnitWeightDiameter(std::string_view Diameter);

// The first fault of the bar itself: a diameter that is no number (the
// analyser's FormatMessage), one that is no ordinary-steel diameter of the
// unit-weight table, a spacing that is no integer from 50 to 5000.
bool CheckWallBarGroup(const TWallSteelInfo& Group, std::string_view FormatMessage, std::string& Message);

using TWallGroupCheck = bool (*)(const TWallSteelInfo& Group, std::string& Message);
// Every group of every "+" item through Check; a failing group stops the
// checks of its own item only, so Message is that of the last fault.
bool CheckWallItems(std::string_view Text, TWallGroupCheck Check, std::string& Message);
// The notation in its normal form (every group with its rows).
std::string NormalWallNotation(std::string_view Text);

} // namespace kvld
