#pragma once
// Slabs in the closed loops of the girder centre lines of the current sheet.
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallCommand.h"

class TCaDisposeBoardInGirderCommand : public TCaDisposeBoardInWallCommand {
    KVLD_CLASS(TCaDisposeBoardInGirderCommand, TCaDisposeBoardInWallCommand)

public:
    TCaDisposeBoardInGirderCommand();
};
