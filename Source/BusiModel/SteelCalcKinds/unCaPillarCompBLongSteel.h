#pragma once
// The long bars a pillar's notation makes besides its corner bars: the middle
// bars of the B sides and of the H sides, and the bars of a notation that
// gives all long bars at once.
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

class TCaPillarCompBLongSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaPillarCompBLongSteel, TCaPillarCompLongSteel)

public:
    TCaPillarCompBLongSteel();
};

class TCaPillarCompHLongSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaPillarCompHLongSteel, TCaPillarCompLongSteel)

public:
    TCaPillarCompHLongSteel();
};

class TCaPillarCompAllLongSteel : public TCaPillarCompLongSteel {
    KVLD_CLASS(TCaPillarCompAllLongSteel, TCaPillarCompLongSteel)

public:
    TCaPillarCompAllLongSteel();
};
