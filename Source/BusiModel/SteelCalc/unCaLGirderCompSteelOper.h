#pragma once
// The steel operation of coupling beams ("连梁"): it picks the coupling-beam
// calculator by the component's floor position (the base calculator when
// there is none, or none is registered), hands it the steel data's bar list
// and runs it once.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

#include <string>
#include <string_view>

class TCaLGirderCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaLGirderCompSteelOper, TCaBaseCompSteelOper)

public:
    void CalcSteel() override;
    // "底层", "中间层" and "顶层" give the Bottom, Center and Top calculators
    // of the beam kind ("LGirder", "AGirder"); empty for any other text.
    static std::string CalcClassOfFloorPosition(std::string_view Position, std::string_view Kind = "LGirder");

protected:
    // The beam kind of the calculator class names.
    virtual std::string_view GetCalcKind() const { return "LGirder"; }
};
