#pragma once
// The unit weight of a bar diameter, as the steel rules give it: the one
// question the calculation and the steel reports both ask.
#include <string_view>

namespace kvld {

// The unit weight (kg per m) of a diameter text from the steel rules; 0 when none.
double UnitWeightOf(std::string_view Diameter);

} // namespace kvld
