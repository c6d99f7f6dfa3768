#pragma once
// The longitudinal bars of copings ("压顶"): a straight run along the drawn
// coping between the faces of the concrete members it ends against. End
// kinds, offsets and angles play no part.
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"

class TCaBaseWallCapCompSteel : public TCaBaseRingBeamCompSteel {
    KVLD_CLASS(TCaBaseWallCapCompSteel, TCaBaseRingBeamCompSteel)

public:
    TCaBaseWallCapCompSteel();

    // The run, rounded to the project's precision of lengths.
    double GetNetLength() override;
};

// The coping bars under "面筋" and "底筋" of the coping bar factory; the
// reverse, for shut-down.
void RegisterWallCapSteelClasses();
void UnregisterWallCapSteelClasses();
