#pragma once
// The steel data and steel operation of pile caps: the data turns the
// notations of the cap's steel parameters into bars through the pile-cap bar
// factory and the notation analysers (each acts only on the reinforcement
// form it serves), and the operation runs the one pile-cap calculator over
// them on every floor.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaZCTCompSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaZCTCompSteelData, TCaBaseCompSteelData)

public:
    TCaZCTCompSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    void SetCalculated(bool Value) override { FBarsCalculated = Value; }
    // Every steel parameter whose code has a pile-cap bar class, in list
    // order, offered to the analysers of the cap's category and sub-class.
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

class TCaZCTCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaZCTCompSteelOper, TCaBaseCompSteelOper)

public:
    TCaZCTCompSteelOper() = default;
    // "TCaBaseZCTSteelCalc" of the pile-cap calculators over the data's bars;
    // nothing while that class is not registered.
    void CalcSteel() override;
};

// The data and the operation under "桩承台"; idempotent.
void RegisterZCTCompSteelDataClasses();
