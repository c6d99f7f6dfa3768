#pragma once
// The pillar notation classes in the program's registries: the pillar bars in
// the pillar bar factory and the item factory, the pillar steel data under
// "砼柱", "端柱" and "暗柱", and the pillar analysers with their variants for
// end, hidden and construct pillars, after which the program's analysis
// list is made afresh.

void RegisterPillarNotationClasses();
void UnregisterPillarNotationClasses();
