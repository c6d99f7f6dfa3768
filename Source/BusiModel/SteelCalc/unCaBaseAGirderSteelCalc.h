#pragma once
// The hidden-beam calculator: the coupling-beam calculation with the floor and
// top-floor end anchorage nodes of hidden beams. The base calculates no top
// or bottom through bars: the floor calculators do.
#include "BusiModel/SteelCalc/unCaBaseLGirderSteelCalc.h"

#include <string>

class TCaBaseAGirderSteelCalc : public TCaBaseLGirderSteelCalc {
    KVLD_CLASS(TCaBaseAGirderSteelCalc, TCaBaseLGirderSteelCalc)

public:
    TCaBaseAGirderSteelCalc() = default;

    void CalcTopSteel() override {}
    void CalcBottomSteel() override {}
    void CalcAllLongSteel() override;
    // The coupling-beam step, worked out a second time (same result).
    void CalcSideSteel() override;
    // Hoops and ties over the clear pieces (or the whole clear length when
    // the middle hidden pillars hold hoops), each piece less half a spacing
    // at a joined end and the cover at a free one (unCaBaseLGirderSteelCalcCounts.cpp).
    int GetHoopCount(TCaBaseCompSteel* Hoop) override;
    int GetTieCount(TCaBaseCompSteel* Tie) override;

protected:
    // The top-floor node where the component's parameter "起点为顶层暗梁"
    // (the end: "终点为顶层暗梁") is "是", else the floor node.
    std::string GetEndNodeText(TCaBaseLGirderCompSteel& Bar, bool Left) override;
    bool TakesLongBarFormula(const TCaBaseCompSteel& Bar) const override;
};

namespace kvld {

// The floor calculators' steps: the inherited step, then top and bottom
// through bars of hidden beams.
template <class TSelf> class TAGirderFloorSteelCalc : public TCaBaseAGirderSteelCalc {
public:
    void CalcTopSteel() override;
    void CalcBottomSteel() override;
};

} // namespace kvld

class TCaTopAGirderSteelCalc : public kvld::TAGirderFloorSteelCalc<TCaTopAGirderSteelCalc> {
    KVLD_CLASS(TCaTopAGirderSteelCalc, TCaBaseAGirderSteelCalc)
};

class TCaCenterAGirderSteelCalc : public kvld::TAGirderFloorSteelCalc<TCaCenterAGirderSteelCalc> {
    KVLD_CLASS(TCaCenterAGirderSteelCalc, TCaBaseAGirderSteelCalc)
};

class TCaBottomAGirderSteelCalc : public kvld::TAGirderFloorSteelCalc<TCaBottomAGirderSteelCalc> {
    KVLD_CLASS(TCaBottomAGirderSteelCalc, TCaBaseAGirderSteelCalc)
};

// The hidden-beam calculators in the coupling-beam factory and the operation
// under "暗梁".
void RegisterAGirderSteelCalcClasses();
void UnregisterAGirderSteelCalcClasses();
