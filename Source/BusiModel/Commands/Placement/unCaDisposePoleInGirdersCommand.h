#pragma once
// "梁交点" and "墙交点": the user spans a box, and one instance of the current
// definition (a pillar, typically) is placed at every point inside it where
// the centre lines of visible girders (or walls) meet, cross or bend.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <string_view>

class TCaDisposePoleInGirdersCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposePoleInGirdersCommand, TCaBaseDisPoseAreaCommand)

public:
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "框选梁交点"; }
    bool GetDisposeFlag() override { return true; }
};

class TCaDisposePoleInWallsCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposePoleInWallsCommand, TCaBaseDisPoseAreaCommand)

public:
    bool DoExecute() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "框选墙交点"; }
    bool GetDisposeFlag() override { return true; }
};
