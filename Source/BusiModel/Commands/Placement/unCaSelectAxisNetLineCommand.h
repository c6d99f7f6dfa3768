#pragma once
// "按轴段": the user spans a box, and along every straight axis that passes
// through at least two axis crossings inside it one line instance of the
// current definition is placed, from the first to the last of those
// crossings.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaSelectAxisNetLineCommand : public TCaBaseDisPoseLineAreaCommand {
    KVLD_CLASS(TCaSelectAxisNetLineCommand, TCaBaseDisPoseLineAreaCommand)

public:
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "点击或框选轴段"; }
};
