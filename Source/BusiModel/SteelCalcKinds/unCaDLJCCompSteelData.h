#pragma once
// The steel data and steel operation of isolated footings: the data turns the
// notations of the footing's steel parameters into bars through the footing
// bar factory and the notation analysers, and the operation runs the one
// footing calculator over them on every floor.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaDLJCCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaDLJCCompSteelData, TCaBaseCompSteelData)

public:
    TCaDLJCCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    // Every steel parameter whose code has a footing bar class, in list order,
    // offered to the analysers of the footing's category and sub-class.
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

class TCaDLJCCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaDLJCCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaDLJCCompSteelOper() = default;
    // "TCaBaseDLJCSteelCalc" of the footing calculators over the data's bars;
    // nothing while that class is not registered.
    void CalcSteel() override;
};

// The data and the operation under "独立基础"; idempotent.
void RegisterDLJCCompSteelDataClasses();
