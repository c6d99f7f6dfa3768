#pragma once
// What the report rows share: the shape kind as the report prints it, the
// units of the component's quantity parameter and their expanded state.
#include "Platform/Core/kvldVariant.h"

#include <string>
#include <string_view>

class TCaBaseComponent;
class TCaBaseItem;

namespace kvld {

// 1 "点", 2 "线", 3 "线段", 4 "面"; every other kind (none, line-areas, slab
// steel lines, notes) prints nothing.
std::string DigitizerTypeText(int TypeCode);
// The units of the component's parameter "工程量"; empty when it has none.
std::string QtyParamUnits(TCaBaseComponent& Component);
// For the field "Expanded" (any case) Value becomes the row's own answer
// (the published property reads the stored flag) and true is answered.
bool AnswerExpanded(const TCaBaseItem& Row, std::string_view Name, TVariant& Value);

} // namespace kvld
