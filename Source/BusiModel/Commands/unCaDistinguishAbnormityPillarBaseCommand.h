#pragma once
// The base of the commands that recognise irregular pillars and of the
// sloped-slab commands: it may always finish, and it remembers the project
// that was current when it started.
#include "BusiModel/Commands/unCaCovertPillarDisposeBaseCommand.h"

class TCaProject;

class TCaDistinguishAbnormityPillarBaseCommand : public TCaCovertPillarDisposeBaseCommand {
    KVLD_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand)

public:
    bool DoStart() override;
    bool CanFinish() override { return FCanFinish; }
    // The project current at the last start; nullptr before.
    TCaProject* GetStartProject() const { return FProject; }

private:
    bool FCanFinish = true;
    TCaProject* FProject = nullptr;
};
