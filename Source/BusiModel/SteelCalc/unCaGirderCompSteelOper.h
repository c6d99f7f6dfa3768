#pragma once
// The steel operation of beams ("梁"): it picks the beam calculator by the
// component's floor position (the base calculator when there is none, or
// none is registered), hands it the steel data's bar list and runs it once.
// Independent beams ("独立梁") are not calculated.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

#include <string>

class TCaGirderCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaGirderCompSteelOper, TCaBaseCompSteelOper)

public:
    void CalcSteel() override;

    // The calculator class name of a floor position: "底层", "中间层" and
    // "顶层" give the Bottom, Center and Top beam calculators; empty for
    // any other text.
    static std::string CalcClassOfFloorPosition(std::string_view Position);
};
