#pragma once
// Hands the drawing setting "the steel is calculated with the model" down to
// the components, which lie below the drawing settings.

namespace kvld {

// The components read CalcSteel of the current drawing settings; once per
// context at start-up.
void InstallCalcSteelSetting();

} // namespace kvld
