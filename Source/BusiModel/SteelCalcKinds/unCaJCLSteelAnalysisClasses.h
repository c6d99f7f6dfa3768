#pragma once
// The foundation-beam notation analysers (through bars and support bars) in
// the program's registry, and the program's analysis list made afresh.

void RegisterJCLSteelAnalysisClasses();
void UnregisterJCLSteelAnalysisClasses();
