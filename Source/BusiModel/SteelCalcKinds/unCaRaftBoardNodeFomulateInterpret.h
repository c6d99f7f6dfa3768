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

    // The line of the node formula a node key reads.
    static std::string GetCaseKey(std::string_view NodeKey);

    std::string GetLengthType() const { return FLengthType; }
    // The display name of the node setting found last.
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    std::string FLengthType;
    std::string FNodeDispName;
};

// The twelve raft node names under this class, in the node interpreter registry.
void RegisterRaftBoardNodeInterpretClasses();
void UnregisterRaftBoardNodeInterpretClasses();
