#pragma once
// The tie bars of a pillar: a pillar bar of the kind "拉筋".
#include "BusiModel/Steel/unCaBasePillarCompSteel.h"

class TCaPillarCompLacingWireSteel : public TCaBasePillarCompSteel {
    KVLD_CLASS(TCaPillarCompLacingWireSteel, TCaBasePillarCompSteel)

public:
    TCaPillarCompLacingWireSteel();
};
