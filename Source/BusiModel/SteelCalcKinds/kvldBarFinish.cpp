#include "BusiModel/SteelCalcKinds/kvldBarFinish.h"

#include "BusiModel/Foundation/unCaUnits.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/kvldUnitWeight.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

namespace kvld {

double TiedLapsOf(const TCaBaseCompSteel& Bar)
{
    return Bar.GetSteelJoinType() == "绑扎" ? Bar.GetSteelJoinCount() : 0;
}

double UnitWeightOfDiameter(const TCaBaseCompSteel& Bar) { return UnitWeightOf(Bar.GetSteelDiameter()); }

void FinishCalculatedBar(TCaBaseSteelCalc& Calc, TCaBaseCompSteel& Bar, const std::function<double()>& LapLength,
                         int ExtraJoints)
{
    const std::string formula = Bar.GetSteelFormula();
    const std::string unit = Bar.GetSteelLengthUnit();
    TVariant value;
    // The stored length of a lap-tied bar holds its laps: without a formula
    // value the bar keeps its length less them.
    Bar.SetSteelLength(Calc.Evaluate(formula, unit, value) == 0 ? value.AsDouble()
                                                               : Bar.GetSteelLength() - TiedLapsOf(Bar));

    if (Bar.GetSteelJoinType() == "绑扎") {
        // The joint count of a lap-tied bar holds its total lap length, and
        // the bar's length (the one its list shows and its weight counts)
        // takes the laps.
        const auto laps = static_cast<std::int32_t>(std::ceil(LapLength()) * Calc.GetJoinCount());
        Bar.SetSteelJoinCount(laps);
        Bar.SetSteelLength(Bar.GetSteelLength() + laps);
    } else {
        Bar.SetSteelJoinCount(Calc.GetJoinCount() + ExtraJoints);
    }

    Bar.SetSteelMathFormula(Calc.TranslateFormula(formula, unit, true));
    Bar.SetMathExprWithoutNote(Calc.TranslateFormula(formula, unit, false));
    Bar.SetSteelWeight(UnitWeightOfDiameter(Bar) * UnitConversionFactor(unit, "m") * Bar.GetSteelLength());
}

} // namespace kvld
