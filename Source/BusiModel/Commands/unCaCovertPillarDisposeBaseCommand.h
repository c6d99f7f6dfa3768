#pragma once
// The base of the commands that turn picked outlines into pillars and of the
// sloped-slab commands: a start that begins with no picked points.
#include "BusiModel/Commands/unCaBaseDrawShapeCommand.h"

class TCaCovertPillarDisposeBaseCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaCovertPillarDisposeBaseCommand, TCaBaseDrawShapeCommand)

public:
    // The inherited start with the picked points cleared.
    bool DoStart() override;
};
