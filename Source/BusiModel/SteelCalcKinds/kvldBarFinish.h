#pragma once
// The last step of every slab and pillar bar once its length formula is set:
// the length from the formula, the joints (for a lap-tied bar the total lap
// length, which its length then includes), the display formulas and the
// weight of that length by the unit weight of the diameter.
#include <functional>

class TCaBaseCompSteel;
class TCaBaseSteelCalc;

namespace kvld {

// Bar must be the calculator's current bar. A formula that does not evaluate
// leaves the stored length; the rest runs on it. LapLength is asked only for a
// lap-tied ("绑扎") bar; ExtraJoints is added to the joints of any other bar.
void FinishCalculatedBar(TCaBaseSteelCalc& Calc, TCaBaseCompSteel& Bar, const std::function<double()>& LapLength,
                         int ExtraJoints = 0);

// The laps a lap-tied bar's stored length holds (its joint count); 0 for
// any other bar.
double TiedLapsOf(const TCaBaseCompSteel& Bar);

// The project's weight per metre of a diameter (rule family 4); 0 when none.
double UnitWeightOfDiameter(const TCaBaseCompSteel& Bar);

} // namespace kvld
