#pragma once
// Footings under pillars: the user spans a box, and one instance of the
// current definition is placed at the centre of every pillar inside it,
// hidden pillars included. Started from a definition whose stored placement
// method it is.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeIndependInPoleCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeIndependInPoleCommand, TCaBaseDisPoseAreaCommand)

public:
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "框选柱"; }
    bool GetDisposeFlag() override { return false; }
};
