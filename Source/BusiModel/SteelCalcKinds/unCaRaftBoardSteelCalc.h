#pragma once
// The calculator of raft bars: main bars of the three layers take their end
// lengths from the formula rules (and the raft node settings), spanning bars
// build their own formula, negative bars theirs from labels, supports and the
// overlap setting; each is then measured, jointed and weighed.
#include "BusiModel/SteelCalcKinds/unCaFloorBoardSteelCalc.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaRaftBoardCompBearingSteel;
class TCaRaftBoardCompTopSteel;
class TCaSpanRaftBoardCompSteel;

class TCaRaftBoardSteelCalc : public TCaFloorBoardSteelCalc {
    KVLD_CLASS(TCaRaftBoardSteelCalc, TCaFloorBoardSteelCalc)

public:
    TCaRaftBoardSteelCalc() = default;

    // By the current bar's kind word ("负筋", "面筋", "底筋", "中间层筋",
    // "跨筏板主筋") and raft bar class; any other bar is left alone.
    void CalcSteel() override;

    // Left end (rule "左端点长度") + inner length + right end ("右端点长度");
    // an end whose rule answers "undefine" or nothing is dropped.
    void CalcMainBar(TCaRaftBoardCompTopSteel& Steel);
    // Only a bar that builds its own formula is calculated.
    void CalcSpanBar(TCaSpanRaftBoardCompSteel& Steel);
    // A bar with supports named at both ends is left as it was unless
    // negative bars are laid over parallel foundation beams.
    void CalcBearingBar(TCaRaftBoardCompBearingSteel& Steel);
    // Length, joints (laps of a lap-tied bar add to the weighed length),
    // display formulas and weight of a bar with a formula.
    void CalcBarValues(TCaBaseCompSteel& Steel);

protected:
    // Family 9 of the bar's rules; a test gives its own.
    virtual std::string QueryFormulaRule(TCaBaseCompSteel& Steel, std::string_view Group, std::string_view Qualifier);

private:
    // The end rule interpreted as a node of the side ("左侧", "右侧"); empty
    // when the rule answers "undefine" or nothing.
    std::string EndFormula(TCaRaftBoardCompTopSteel& Steel, std::string_view Part, std::string_view Side);
};

// The raft calculator in the class registry and the raft calculator registry;
// idempotent.
void RegisterRaftBoardSteelCalcClasses();
void UnregisterRaftBoardSteelCalcClasses();
