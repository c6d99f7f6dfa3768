#pragma once
// The hoops of a pillar's special zones: the beam-column core, and the
// anchorage zones of its dowels in a foundation and in a beam or slab.
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"

class TCaPillarCompCoreAreaHoopSteel : public TCaPillarCompHoopSteel {
    KVLD_CLASS(TCaPillarCompCoreAreaHoopSteel, TCaPillarCompHoopSteel)

public:
    TCaPillarCompCoreAreaHoopSteel() { SetCompSteelType("核芯区箍筋"); }
};

class TCaPillarCompHoopSteelInBase : public TCaPillarCompHoopSteel {
    KVLD_CLASS(TCaPillarCompHoopSteelInBase, TCaPillarCompHoopSteel)

public:
    TCaPillarCompHoopSteelInBase() { SetCompSteelType("基础插筋锚固区箍筋"); }
};

class TCaPillarCompHoopSteelInGirder : public TCaPillarCompHoopSteel {
    KVLD_CLASS(TCaPillarCompHoopSteelInGirder, TCaPillarCompHoopSteel)

public:
    TCaPillarCompHoopSteelInGirder() { SetCompSteelType("梁板插筋锚固区箍筋"); }
};
