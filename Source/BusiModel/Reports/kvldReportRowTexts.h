#pragma once
// Texts that the report rows of single components share: the shape kind as the
// report prints it and the units of the component's quantity parameter.
#include <string>

class TCaBaseComponent;

namespace kvld {

// 1 "点", 2 "线", 3 "线段", 4 "面"; every other kind (none, line-areas, slab
// steel lines, notes) prints nothing.
std::string DigitizerTypeText(int TypeCode);
// The units of the component's parameter "工程量"; empty when it has none.
std::string QtyParamUnits(TCaBaseComponent& Component);

} // namespace kvld
