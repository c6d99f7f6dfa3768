#pragma once
// Slab and raft steel drawn on the plan as a component of its own: a negative
// bar across a support, a spanning bar over several slabs, a field of main bars.
// Components of those kinds are created of this class by the component factory.
#include "BusiModel/Components/unCaComponent.h"

class TCaBoardSteelComponent : public TCaComponent {
    KVLD_CLASS(TCaBoardSteelComponent, TCaComponent)

public:
    TCaBoardSteelComponent() = default;
};

namespace kvld {

// Registers TCaBoardSteelComponent in the component factory for the slab bar
// kinds of "板" (板受力筋, 板负筋, 跨板受力筋) and the raft bar kinds of
// "基础工程" (筏板主筋, 筏板负筋, 跨筏板主筋). Called at start-up and in the
// set-up of tests, paired with UnregisterBoardSteelComponentClasses.
void RegisterBoardSteelComponentClasses();
void UnregisterBoardSteelComponentClasses();

} // namespace kvld
