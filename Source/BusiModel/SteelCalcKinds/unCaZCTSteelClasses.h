#pragma once
// Everything the engine finds of pile caps: the bar classes and their factory,
// the steel data and the steel operation under "桩承台", the calculator, the main and
// side bar analysers, and the hoop, tie, top and bottom bar analysers of
// beam-style caps; idempotent.
void RegisterZCTSteelClasses();
