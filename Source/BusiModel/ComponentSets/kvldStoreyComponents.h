#pragma once
// The storey components of the placed components. The project's component
// list owns them and lives outside the undo pages, while the placed
// components that hold them lie in the pages; so the list follows what the
// pages hold. A storey component that a recorded step brings in is freed
// once that step is undone for good; one that a recorded step takes out is
// set aside (in no list, owned by the undo store's history) while an undo can
// bring it back. After every undo and redo the list takes in and lets go of
// what the placed components gained and lost (kvld::TStoreyComponentFollow).
#include <vector>

class ICaBluePrintComponent;
class TCaBluePrintComponentList;
class TCaComponent;
class TCaComponentList;

namespace kvld {

// In the order of the placed components and their floors.
using TStoreyComponents = std::vector<TCaComponent*>;

// Component, which List holds now, became a storey component of Host.
void NoteStoreyComponentAdded(ICaBluePrintComponent& Host, TCaComponent& Component);
// Host lets go of Component, which leaves List: set aside while the history
// may bring it back, freed otherwise.
void TakeOutStoreyComponent(TCaComponentList& List, ICaBluePrintComponent& Host, TCaComponent& Component);

// What the placed components of Placed hold, read without writing them.
TStoreyComponents PlacedStoreyComponents(TCaBluePrintComponentList& Placed);
// After pages were written back: what left Before is set aside, what came
// into After is taken in again. Linear in the components.
void FollowPlacedStoreyComponents(TCaComponentList& List, const TStoreyComponents& Before,
                                  const TStoreyComponents& After);

} // namespace kvld
