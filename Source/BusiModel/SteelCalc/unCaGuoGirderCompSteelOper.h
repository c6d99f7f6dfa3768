#pragma once
// The steel operation of lintels ("过梁"): the lintel calculator (the beam
// calculator when that is not registered), handed the steel data's bar list
// and run once. Sub-class and floor position play no part.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaGuoGirderCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaGuoGirderCompSteelOper, TCaBaseCompSteelOper)

public:
    void CalcSteel() override;
};
