#pragma once
// The count of hoops laid over consecutive zones of a run (the dense zones at
// the ends of a pillar or a beam span and the sparse zone between): each
// zone's spaces are rounded by themselves, and the hoops are the spaces plus
// one, so a hoop where two zones meet is counted once.
#include <string>
#include <string_view>
#include <vector>

namespace kvld {

// The rounding mode without its "+1" ("向上取整+1" becomes "向上取整").
std::string PlainRounding(std::string_view Mode);
// Whether the mode adds one to the rounded spaces.
bool RoundingAddsOne(std::string_view Mode);

// The count text of the zones' spaces (each an expression of a zone's length
// over its spacing), every one rounded by the plain mode and summed, with
// "+1" appended when HoopAtStart is set. Empty when the mode is unknown or
// there are no zones.
std::string ZoneHoopCount(std::string_view Mode, const std::vector<std::string>& Spaces, bool HoopAtStart);

} // namespace kvld
