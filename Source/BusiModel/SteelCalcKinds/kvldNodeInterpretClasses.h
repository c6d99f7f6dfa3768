#pragma once
// The node interpreters of beams, pillars, wall pillars and foundation beams
// under their node names in the program's interpreter registry.

void RegisterNodeInterpretClasses();
void UnregisterNodeInterpretClasses();
