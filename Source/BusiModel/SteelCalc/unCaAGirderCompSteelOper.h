#pragma once
// The steel operation of hidden beams ("暗梁"): as the coupling-beam one, with
// the hidden-beam calculators, which the coupling-beam factory holds.
#include "BusiModel/SteelCalc/unCaLGirderCompSteelOper.h"

class TCaAGirderCompSteelOper : public TCaLGirderCompSteelOper {
    KVLD_CLASS(TCaAGirderCompSteelOper, TCaLGirderCompSteelOper)

protected:
    std::string_view GetCalcKind() const override { return "AGirder"; }
};
