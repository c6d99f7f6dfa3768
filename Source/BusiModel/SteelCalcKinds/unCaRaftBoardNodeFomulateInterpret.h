#pragma once
// The node interpreter of raft bars: turns a raft node named in an end part
// of a main bar's length formula (an end with or without overhang, a step of
// the raft's top or bottom, an anchorage into a neighbouring raft or footing)
// into the node's formula and picture number, from the line of the project's
// node setting that the node key chooses.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>
#include <string_view>

class TCaRaftBoardNodeFomulateInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaRaftBoardNodeFomulateInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaRaftBoardNodeFomulateInterpret() = default;

    // The base's, then the second argument (the length type the calculator
    // hands, "端点长度").
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    // The node key itself when the rules name no node or the project has no
    // setting of that name.
    void Interpret(TArguments Args, std::string& Formula) override;

    // The line of the node formula a node key reads: at a step of the raft's
    // top or bottom "纵筋-高跨" ("纵筋-高跨-直锚" with a beam at a top step) for
    // the bar of the high side, "纵筋-低跨" for the low side's.
    static std::string GetCaseKey(std::string_view NodeKey, bool HighSide = true);

    std::string GetLengthType() const { return FLengthType; }
    // The display name of the node setting found last.
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    std::string FLengthType;
    std::string FNodeDispName;
    // The end interpreted is the bar's start ("左侧").
    bool FLeft = true;
};

// The twelve raft node names under this class, in the node interpreter registry.
void RegisterRaftBoardNodeInterpretClasses();
void UnregisterRaftBoardNodeInterpretClasses();
