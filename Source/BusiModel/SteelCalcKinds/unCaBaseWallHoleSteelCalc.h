#pragma once
// The calculator of a wall opening's reinforcing hidden beam: the coupling
// beam's calculator with long bars that anchor beyond both sides of the
// opening, hoops spread over the opening width (or counted by the notation),
// and lap-tied bars measured by their own joint lap.
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"

#include <string>

class TCaComponent;

class TCaBaseWallHoleSteelCalc : public TCaBaseLGirderSteelCalc {
    KVLD_CLASS(TCaBaseWallHoleSteelCalc, TCaBaseLGirderSteelCalc)

public:
    TCaBaseWallHoleSteelCalc() = default;

    // By the exact kind word: "加强暗梁箍筋" and "加强暗梁纵筋"; others stay.
    void CalcSteel() override;
    // An anchorage beyond each side of the opening width, the hooks of a
    // plain bar, the non-seismic anchorage names, length and weight.
    void CalcLongSteel(TCaBaseCompSteel* Bar) override;
    // The beam hoop formula, length and weight, and the hoop count.
    void CalcHoopSteel() override;
    // Length, joints (lap-tied by the bar's own lap), display formulas, weight.
    void CalcLengthAndWeight(TCaBaseCompSteel* Bar) override;

    // "0001" ("0201" plain), "1001" when the wall on one side is shorter than
    // the anchorage, "2001" when on both ("1201", "2201" plain).
    std::string GetLongPicNum(TCaBaseCompSteel* Bar);
    // By count ("4A10(2)" gives 4), or Ceil((w - 100) / spacing) + 1; 1
    // without bar or opening.
    int GetHoopCount(TCaBaseCompSteel* Hoop) override;

protected:
    double GetBarLapLength(TCaBaseCompSteel& Bar) override { return TCaBaseGirderSteelCalc::GetBarLapLength(Bar); }
    // The opening's width in mm.
    virtual double GetHoleWidth(TCaComponent& Opening);
    // The wall left beside the opening on the two sides of its placement on
    // a wall segment; both stay at the largest int without such a placement.
    virtual void GetWallBeside(TCaComponent& Opening, double Width, double& Left, double& Right);
};

// The calculator in its factory and the opening's data and operation; and out again.
void RegisterWallHoleSteelCalcClasses();
void UnregisterWallHoleSteelCalcClasses();
