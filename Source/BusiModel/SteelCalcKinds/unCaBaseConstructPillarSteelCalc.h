#pragma once
// The steel calculation of construct pillars inside infill walls: the long
// bars (main bars and the planted, reserved and reserved-piece bars of the
// infill-wall practice) take hooks when plain and are finished from the
// formulas the notations gave them; hoops get their formula from the hoop
// rules and, when the notation gave a spacing, their count from the clear
// height, the first-hoop distance, the densified zones and a ring beam.
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>
#include <string_view>

class TCaBasePillarCompSteel;
class TCaPillarCompHoopSteel;
class TCaPillarCompLongSteel;

class TCaBaseConstructPillarSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseConstructPillarSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseConstructPillarSteelCalc() = default;

    // Long bars by their kind word, hoops to CalcHoop.
    void CalcSteel() override;
    // The long-bar steps, empty here; the floor classes fill them.
    virtual void CalcCornerBar() {}
    virtual void CalcBSideBar() {}
    virtual void CalcHSideBar() {}
    virtual void CalcAllLongBar() {}
    virtual void CalcHoop();
    virtual void CalcPlantBar() {}
    virtual void CalcReservedBar() {}
    virtual void CalcReservedPieceDowel() {}

    // Hooks of a plain main bar, the non-seismic anchorage, then the values.
    void CalcLongBar(TCaPillarCompLongSteel& Bar);
    // Length, joints, display formulas and weight; "节点高" of the display
    // formula named by what the bar's node stands on.
    void CalcBarValues(TCaBasePillarCompSteel& Bar);
    // The joint lap length of the bar, at least 300.
    static double GetLapLength(TCaBaseCompSteel& Bar);

    int CountHoops(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopFormula(TCaPillarCompHoopSteel& Hoop);
    std::string GetBarFormula(TCaBasePillarCompSteel& Bar);
    std::string GetLongBarFormula(TCaBasePillarCompSteel&) { return {}; }
    std::string GetHoopHookText(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopLapText(TCaPillarCompHoopSteel& Hoop);
    std::string GetHoopPicNo(TCaPillarCompHoopSteel& Hoop);
    // "构造柱第一个箍筋距楼板面的距离"; "50" when empty.
    std::string GetFirstHoopDistance();
    // The two zone expressions of "构造柱箍筋加密长度": its value twice, or
    // its first and second expressions when the value defers to them.
    void GetDensifyLengths(std::string& Zone1, std::string& Zone2);
    // A zone expression as a formula over the bar's and component's
    // variables.
    static std::string TranslateDensifyFormula(std::string_view Expr);

private:
    // The value of the formula in mm; 0 when it does not evaluate.
    double ValueInMm(std::string_view Formula);
};

namespace kvld {

// The three floor calculators share the long-bar steps: each runs
// CalcLongBar on a bar of the class its kind word asks for.
class TConstructPillarFloorSteelCalc : public TCaBaseConstructPillarSteelCalc {
    KVLD_CLASS(TConstructPillarFloorSteelCalc, TCaBaseConstructPillarSteelCalc)

public:
    void CalcCornerBar() override;
    void CalcBSideBar() override;
    void CalcHSideBar() override;
    void CalcAllLongBar() override;
    void CalcPlantBar() override;
    void CalcReservedBar() override;
    void CalcReservedPieceDowel() override;

private:
    template <class TBar> void CalcBarOf();
};

} // namespace kvld

class TCaBottomConstructPillarSteelCalc : public kvld::TConstructPillarFloorSteelCalc {
    KVLD_CLASS(TCaBottomConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc)
};

class TCaCenterConstructPillarSteelCalc : public kvld::TConstructPillarFloorSteelCalc {
    KVLD_CLASS(TCaCenterConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc)
};

class TCaTopConstructPillarSteelCalc : public kvld::TConstructPillarFloorSteelCalc {
    KVLD_CLASS(TCaTopConstructPillarSteelCalc, kvld::TConstructPillarFloorSteelCalc)
};

// The three construct-pillar calculators in the pillar calculator registry;
// idempotent.
void RegisterConstructPillarSteelCalcClasses();
