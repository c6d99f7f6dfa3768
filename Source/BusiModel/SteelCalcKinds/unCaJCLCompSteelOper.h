#pragma once
// The steel operation of foundations ("基础工程"): it creates the
// foundation-beam calculator, hands it the steel data's bar list and runs it
// once, whatever the floor position or sub-class.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaJCLCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaJCLCompSteelOper, TCaBaseCompSteelOper)

public:
    void CalcSteel() override;
};

// Registers the operation under "基础工程" and the foundation-beam calculator
// in its registry.
void RegisterJCLSteelCalcClasses();
