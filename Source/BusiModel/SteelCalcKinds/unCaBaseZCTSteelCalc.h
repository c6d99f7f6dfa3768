#pragma once
// The steel calculation of pile caps: the length formulas of the main bars
// (straight with bends, or closed loops over the cap's height), of the top and
// bottom bars and the hook of plain bars, then length, joints and weight; the
// side bars counted from the cap's height and the bends of the main bars; the
// hoops and ties of beam-style caps by the beam hoop formulas, spanning the
// cap's shorter side, counted along its longer one.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseZCTCompSteel;
class TCaZCTCompSideStressSteel;
class TCaZCTCompStressSteel;

class TCaBaseZCTSteelCalc : public TCaBaseGirderSteelCalc {
    KVLD_CLASS(TCaBaseZCTSteelCalc, TCaBaseGirderSteelCalc)

public:
    TCaBaseZCTSteelCalc() = default;

    // Main, side, top and bottom bars, hoops and ties by their kind word.
    void CalcSteel() override;

    std::string BuildFormula(TCaBaseZCTCompSteel& Bar);
    std::string BuildStressFormula(TCaZCTCompStressSteel& Bar);
    std::string BuildUpDownFormula(TCaBaseZCTCompSteel& Bar);
    // Length, joints, display formulas ("lle" shown as "搭接", the loop-hook
    // marks dropped) and weight of a bar whose formula is set.
    void CalcBarValues(TCaBaseCompSteel& Bar);
    // The count of side bars that the calculator counts; left as it is when an
    // expression does not evaluate.
    void CountSideBars(TCaZCTCompSideStressSteel& Bar);
    void CalcHoopBar(TCaBaseCompSteel& Bar);
    int CountHoops(TCaBaseCompSteel* Bar);
    int CountTies(TCaBaseCompSteel* Bar);
    int GetMainBarCount(TCaBaseCompSteel* Bar);
    std::string GetHookAngleSetting();

    // The beam calculator's steps answered by the cap's own.
    void CalcHoopSteel() override;
    std::string GetHoopHookAngle() override { return GetHookAngleSetting(); }
    int GetMaxTopBarCount(TCaBaseCompSteel* Hoop) override { return GetMainBarCount(Hoop); }
    int GetHoopCount(TCaBaseCompSteel* Hoop) override { return CountHoops(Hoop); }
    int GetTieCount(TCaBaseCompSteel* Tie) override { return CountTies(Tie); }

private:
    // "+2*[顶部弯折]" or "+2*[底部弯折]" unless its setting is "0"; then the
    // picture "2001".
    void AddBend(TCaBaseZCTCompSteel& Bar, std::string& Formula, bool Top);
    // A cap expression evaluated with the bar as resolver; false on an error.
    static bool EvaluateFor(TCaBaseCompSteel& Bar, const std::string& Text, double& Value);
    // The count rounding of "桩承台纵筋根数计算方式".
    int Rounded(double Value);
};

// The pile-cap calculator in the pile-cap calculator registry; idempotent.
void RegisterZCTSteelCalcClasses();
