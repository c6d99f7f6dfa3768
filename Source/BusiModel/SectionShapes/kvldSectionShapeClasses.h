#pragma once
// The one registration list of the section shape classes. The factory keeps the
// first class registered under a name, so the order of the list decides which
// class serves a shared name.
#include "Platform/Core/kvldClassInfo.h"

#include <span>

namespace kvld {

std::span<const TClassInfo* const> SectionShapeClasses();
// Registers every class of the list, in order, with the shape factory and with
// the base-item factory (which creates the shapes components store); a name
// already known to either keeps the class it has.
void RegisterSectionShapeClasses();
void UnregisterSectionShapeClasses();

// The same for any list of shape classes (the foundation shapes and the further
// shapes keep lists of their own).
void RegisterShapeClassList(std::span<const TClassInfo* const> Classes);
void UnregisterShapeClassList(std::span<const TClassInfo* const> Classes);

} // namespace kvld
