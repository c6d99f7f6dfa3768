#pragma once
// The steel calculation of concrete strip footings: main bars take their
// length from the footing width (shortened by the width rule at and above a
// threshold) and their count from the net run, the joints and the edge
// distance; distribution bars take their length from the formula rules of
// "条基分布筋". Then length, joints, display formulas and weight.
#include "BusiModel/SteelCalc/unCaBaseGirderSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaTTJCompDistributeSteel;
class TCaTTJCompStressSteel;

class TCaBaseTTJSteelCalc : public TCaBaseGirderSteelCalc {
    KVLD_CLASS(TCaBaseTTJSteelCalc, TCaBaseGirderSteelCalc)

public:
    TCaBaseTTJSteelCalc() = default;

    // Main bars and distribution bars; any other bar stays.
    void CalcSteel() override;

    // Length formula and picture number of a main bar.
    void SetStressFormula(TCaTTJCompStressSteel& Bar);
    // The count expression of a main bar; empty for another direction.
    std::string BuildStressCountFormula(TCaTTJCompStressSteel& Bar);
    // Length formula (with hooks and picture of plain bars) of a
    // distribution bar from the rules' three parts.
    void SetDistributionFormula(TCaTTJCompDistributeSteel& Bar);
    // Length, joints, display formulas and weight of a bar whose formula is
    // set; a bar without a formula stays.
    void CalcBarValues(TCaBaseCompSteel& Bar);

protected:
    virtual std::string QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier);

private:
    void CalcStressBar(TCaTTJCompStressSteel& Bar);
    void CalcDistributionBar(TCaTTJCompDistributeSteel& Bar);
};
