#pragma once
// The notation analysers of wall bars in the program's analysis registry.

// The horizontal, tie and vertical bar analysers, registered once; the analysis list is
// refilled.
void RegisterWallSteelAnalysisClasses();
