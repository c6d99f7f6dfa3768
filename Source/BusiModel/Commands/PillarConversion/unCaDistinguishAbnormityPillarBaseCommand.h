#pragma once
// The base of the commands that recognise irregular pillars and of the
// sloped-slab commands: it may always finish, and it remembers the project
// that was current when it started.
#include "BusiModel/Commands/PillarConversion/unCaCovertPillarDisposeBaseCommand.h"

#include <string>
#include <string_view>

class TCaProject;

class TCaDistinguishAbnormityPillarBaseCommand : public TCaCovertPillarDisposeBaseCommand {
    KVLD_CLASS(TCaDistinguishAbnormityPillarBaseCommand, TCaCovertPillarDisposeBaseCommand)

public:
    bool DoStart() override;
    bool CanFinish() override { return FCanFinish; }
    // "柱", or "墙" for hidden and end pillars, whose sections are kept there.
    std::string GetShapeCategory() override;
    // The label stays as read; only an unrecognised one without sizes ("*")
    // is made unique over the project.
    std::string MakeSetName(std::string_view Name) override;
    // The project current at the last start; nullptr before.
    TCaProject* GetStartProject() const { return FProject; }

private:
    bool FCanFinish = true;
    TCaProject* FProject = nullptr;
};
