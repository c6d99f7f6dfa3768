#pragma once
// A section taken from the shape store brings the digitizer parameters of its
// own defaults (a brick wall's "墙体厚度" 250, a slab's "板厚度" 120). Where
// the definition's kind carries the same quantity itself (a slab's "板厚"
// stands for "板厚度"), the kind's parameter is the one its formulas and the
// rules read; the section's copy is dropped so the definition lists it once.
class TCaComponentSet;

namespace kvld {

void DropSectionParamsTheKindHas(TCaComponentSet& Set);

} // namespace kvld
