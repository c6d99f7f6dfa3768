#pragma once
// The coupling-beam and hidden-beam notation analysers in the program's
// registry, and the program's analysis list made afresh from it.

void RegisterLGirderSteelAnalysisClasses();
void UnregisterLGirderSteelAnalysisClasses();
