#pragma once
// The steel classes of wall openings and of construct pillars in their
// registries, at start-up; and out again.
void RegisterInfillSteelClasses();
void UnregisterInfillSteelClasses();
