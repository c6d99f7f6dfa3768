#pragma once
// The beam notation analysers in the program's registry, each class with its
// variants for the beam types (frame, non-frame, roof frame and independent
// beams), and the program's analysis list made afresh from the registry.

void RegisterGirderSteelAnalysisClasses();
void UnregisterGirderSteelAnalysisClasses();
