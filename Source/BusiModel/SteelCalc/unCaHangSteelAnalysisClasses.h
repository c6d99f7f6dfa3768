#pragma once
// The hanging-bar and additional-hoop notation analysers in the program's
// registry, each with its variants for the beam types (frame, non-frame,
// roof frame, independent beams and lintels).

void RegisterHangSteelAnalysisClasses();
void UnregisterHangSteelAnalysisClasses();
