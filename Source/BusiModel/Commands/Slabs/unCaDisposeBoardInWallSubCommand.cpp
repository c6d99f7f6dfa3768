/*
 * Runs the inherited loop filling with the host word "墙", set once in the constructor.
 */
#include "BusiModel/Commands/Slabs/unCaDisposeBoardInWallSubCommand.h"

KVLD_DEFINE_CLASS(TCaDisposeBoardInWallSubCommand, TCaDisposeBoardInWallCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardInWallSubCommand>, {})

TCaDisposeBoardInWallSubCommand::TCaDisposeBoardInWallSubCommand() { SetHostWord("墙"); }
