#pragma once
// The steel information texts of the section rebar editor: long bars as
// groups of count, grade and diameter joined by "+" ("4B25", "2C20+2C22"),
// hoops as grade, diameter, "@", dense and optional normal spacing
// ("A10@100/200"); their checks with the messages the user sees, the parse
// into grade, diameter and spacings, and what typing does to a key.
#include <string>
#include <string_view>

class TCaSteelProportionList;

namespace kvld {

struct TSteelInfoValues {
    std::string Grade;
    double Diameter = 0;
    double DenseSpacing = 0;
    double NormalSpacing = 0;
};

// "*" removed, a to z upper-cased.
std::string NormalizeSteelInfo(std::string_view Text);
// The key as typed into the box: a to z upper-cased, "*" swallowed (0), "-"
// becoming "@" while a hoop command runs.
char FilterSteelInfoKey(char Key, bool HoopCommand);
// The message that refuses Text (upper case), empty when it is accepted.
// Diameters must be ordinary-steel diameters of Weights; without a table
// every diameter is refused.
std::string CheckSteelInfo(std::string_view Text, bool HoopCommand, const TCaSteelProportionList* Weights);
// The first group of a long-bar text; false when it has none.
bool ParseLongSteelInfo(std::string_view Text, TSteelInfoValues& Values);
// A hoop text (with "@"): grade, diameter and both spacings (the dense one
// twice without "/"; an empty spacing counts 0). False without "@".
bool ParseHoopSteelInfo(std::string_view Text, TSteelInfoValues& Values);

} // namespace kvld
