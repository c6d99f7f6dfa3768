#pragma once
// The notation analysers of ring beams, lintels and copings in the analyser
// registry; and out again, for shut-down.

void RegisterQuanGirderSteelAnalysisClasses();
void UnregisterQuanGirderSteelAnalysisClasses();
