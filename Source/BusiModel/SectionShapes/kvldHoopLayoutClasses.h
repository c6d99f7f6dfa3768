#pragma once
// The hoop layout classes of the steel parameterized shape factory, registered
// at start-up and in the set-up of tests, paired with the unregistration.
namespace kvld {

void RegisterHoopLayoutClasses();
void UnregisterHoopLayoutClasses();

} // namespace kvld
