#pragma once
// The steel calculation of isolated footings: the length formula of every bar
// from the side-length rule, the bends and the hooks of plain bars, then its
// length, joints, weight and, where the notation gave a spacing, its count
// from the spread length and the distance of the first bar from the edge.
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseDLJCCompSteel;
class TCaDLJCCompBetweenPillarTopSteel;
class TCaDLJCCompShortReinforceSteel;
class TCaDLJCCompStressSteel;

class TCaBaseDLJCSteelCalc : public TCaBaseSteelCalc {
    KVLD_CLASS(TCaBaseDLJCSteelCalc, TCaBaseSteelCalc)

public:
    TCaBaseDLJCSteelCalc() = default;

    // Main, short-direction and between-pillar bars by their kind word.
    void CalcSteel() override;

    std::string BuildFormula(TCaBaseDLJCCompSteel& Bar);
    std::string BuildStressFormula(TCaDLJCCompStressSteel& Bar);
    std::string BuildShortReinforceFormula(TCaDLJCCompShortReinforceSteel& Bar);
    static std::string BuildBetweenPillarFormula(TCaDLJCCompBetweenPillarTopSteel& Bar);
    void CalcBarValues(TCaBaseDLJCCompSteel& Bar);

    int CountStressBars(TCaDLJCCompStressSteel& Bar);
    int CountShortReinforceBars(TCaDLJCCompShortReinforceSteel& Bar);
    int CountBetweenPillarBars(TCaDLJCCompBetweenPillarTopSteel& Bar);
    // The edge setting as an expression over the bar's spacing and cover.
    std::string EdgeDistanceText(const TCaBaseDLJCCompSteel& Bar);

private:
    // Formula and values of the current bar when it is a TBar, then the
    // count Counter gives it (a negative one keeps the notation's count).
    template <class TBar, class TCounter> void CalcBar(TCounter Counter);
    // The shortened length of a side V by the threshold and the length rule.
    std::string SideFormula(double Side, bool Outer);
    // "+2*[Bend]" unless the bend setting is "0"; sets the picture "2001".
    void AddBend(TCaBaseDLJCCompSteel& Bar, std::string& Formula, bool Top);
    std::string Rounded(std::string_view Expr);
    // The value of the count expression less Taken, at least 0; 1 when it
    // does not evaluate.
    int CountOf(std::string_view Expr, int Taken);
};

// The footing calculator in the footing calculator registry; idempotent.
void RegisterDLJCSteelCalcClasses();
