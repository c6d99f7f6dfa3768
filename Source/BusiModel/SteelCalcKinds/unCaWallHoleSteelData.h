#pragma once
// The steel data and steel operation of wall openings ("洞"): the data turns
// the notations of the opening's reinforcing hidden beam into bars, the
// operation runs the one opening calculator over them on every floor.
#include "BusiModel/Steel/unCaBaseCompSteelData.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaWallHoleSteelData : public TCaBaseCompSteelData {
    KVLD_CLASS(TCaWallHoleSteelData, TCaBaseCompSteelData)

public:
    TCaWallHoleSteelData() = default;

    bool IsCalculated() const override { return FBarsCalculated; }
    // Once calculated the data stays so; a new calculation gets new data.
    void SetCalculated(bool) override { FBarsCalculated = true; }
    // "加强暗梁纵筋", and "加强暗梁箍筋" once a "加强暗梁高度(mm)" standing before
    // it is set, in the order of the opening's steel parameters.
    void GenerateSteel(TObject* Component) override;

private:
    bool FBarsCalculated = false;
};

class TCaWallHoleSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaWallHoleSteelOper, TCaBaseCompSteelOper)

public:
    TCaWallHoleSteelOper() = default;
    // "TCaBaseWallHoleSteelCalc" of the opening calculators over the data's
    // bars; nothing while that class is not registered.
    void CalcSteel() override;
};

// The data and the operation under "洞"; and out again.
void RegisterWallHoleSteelDataClasses();
void UnregisterWallHoleSteelDataClasses();
