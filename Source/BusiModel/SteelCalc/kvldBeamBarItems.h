#pragma once
// The beam bar items (hoops, L-shaped radial hoops, additional hoops, ties and
// hanging bars) in the bar factories of the beam kinds that use them, under
// their kind words, with the coping bar factory; at start-up and in test
// set-up (again is harmless), and out again.
void RegisterBeamBarItemClasses();
void UnregisterBeamBarItemClasses();
