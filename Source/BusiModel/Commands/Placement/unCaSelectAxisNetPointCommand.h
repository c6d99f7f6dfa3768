#pragma once
// "轴交点": the user spans a box, and one instance of the current definition
// is placed at every axis crossing inside it, turned to follow the direction
// of its axes (rotated and arc nets).
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaSelectAxisNetPointCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaSelectAxisNetPointCommand, TCaBaseDisPoseAreaCommand)

public:
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "框选轴线交点"; }
    bool GetDisposeFlag() override { return true; }
};
