#pragma once
// Plan recognition and column-detail recognition each make a definition for the
// same pillar; they find each other's by the twin name: a name with "*" is the
// twin of the same name without it.
#include <string>
#include <string_view>

namespace kvld {

// The name with "*" appended when it holds none, else with every "*" removed.
std::string TwinPillarName(std::string_view Name);

} // namespace kvld
