#pragma once
// The corner bars of a pillar: long bars of the kind "角筋".
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

class TCaPillarCompCornerLongSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaPillarCompCornerLongSteel, TCaPillarCompLongSteel)

public:
    TCaPillarCompCornerLongSteel();
};
