#pragma once
// The steel data and steel operation of concrete strip footings ("砼条基"):
// the data turns the notations of the footing's steel parameters into bars,
// and the operation runs the one strip-footing calculator over them on every
// floor.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaTTJCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaTTJCompSteelData, TCaBaseCompSteelData)

public:
    TCaTTJCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

class TCaTTJCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaTTJCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaTTJCompSteelOper() = default;
    // "TCaBaseTTJSteelCalc" of the pile-cap calculators over the data's bars;
    // nothing while that class is not registered there.
    void CalcSteel() override;
};

// The strip-footing bar classes, the data, the operation, the calculator and
// the notation analysers under their words and names; idempotent.
void RegisterTTJSteelCalcClasses();
