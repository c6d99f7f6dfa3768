#pragma once
// Slabs in the closed loops of the wall centre lines of the current sheet.
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallCommand.h"

class TCaDisposeBoardInWallSubCommand : public TCaDisposeBoardInWallCommand {
    KVLD_CLASS(TCaDisposeBoardInWallSubCommand, TCaDisposeBoardInWallCommand)

public:
    TCaDisposeBoardInWallSubCommand();
};
