#pragma once
// The registration list of the further parameterized shapes (polygon pillars
// and pile caps, the sloped equipment foundation, pits, girders, stairs,
// awnings, L sections and the plan-parameter shapes), in the order the program
// registers them, like the section shapes: the first class registered under a
// name serves it.
#include "Platform/Core/kvldClassInfo.h"

#include <span>

namespace kvld {

std::span<const TClassInfo* const> FurtherShapeClasses();
void RegisterFurtherShapeClasses();
void UnregisterFurtherShapeClasses();

} // namespace kvld
