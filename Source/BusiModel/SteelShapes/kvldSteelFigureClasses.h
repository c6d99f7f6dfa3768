#pragma once
// The classes of the bar-figure model in their registries (points, and the
// element and graphic classes as they join), registered at start-up and in the
// set-up of tests, paired with the unregistration.
namespace kvld {

void RegisterSteelFigureClasses();
void UnregisterSteelFigureClasses();

} // namespace kvld
