#pragma once
// The steel operation of raft bar components ("筏板主筋", "筏板负筋",
// "跨筏板主筋"): the raft calculator of the raft calculator registry, run once
// over the steel data's bar list.
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"

class TCaRaftBoardCompSteelOper : public TCaBaseCompSteelOper {
    KVLD_CLASS(TCaRaftBoardCompSteelOper, TCaBaseCompSteelOper)

public:
    // Nothing without steel data or while no raft calculator is registered.
    void CalcSteel() override;
};

// The operation under the three raft bar kinds (again is harmless).
void RegisterRaftBoardCompSteelOperClasses();
void UnregisterRaftBoardCompSteelOperClasses();
