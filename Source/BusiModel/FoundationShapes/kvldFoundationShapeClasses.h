#pragma once
// The registration list of the foundation and pile-cap shapes, registered like the section shapes:
// the first class registered under a name serves it.
#include "Platform/Core/kvldClassInfo.h"

#include <span>

namespace kvld {

std::span<const TClassInfo* const> FoundationShapeClasses();
void RegisterFoundationShapeClasses();
void UnregisterFoundationShapeClasses();

} // namespace kvld
