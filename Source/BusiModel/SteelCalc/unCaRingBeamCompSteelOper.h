#pragma once
// The steel operation of ring beams ("圈梁") and copings ("压顶"): the
// calculator of the component's sub-class (the beam calculator for any other,
// or when that is not registered), handed the steel data's bar list and run
// once. The floor position plays no part.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

#include <string>
#include <string_view>

class TCaRingBeamCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaRingBeamCompSteelOper, TCaBaseCompSteelOper)

public:
    void CalcSteel() override;

    // "TCaRingBeamCompSteelCalc" for "圈梁", "TCaWallCapCompSteelCalc" for
    // "压顶" (case ignored); empty for any other sub-class.
    static std::string CalcClassOfSubClass(std::string_view SubClass);
};
