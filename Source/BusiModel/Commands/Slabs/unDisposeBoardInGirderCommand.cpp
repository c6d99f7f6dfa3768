/*
 * Reuses the wall-loop slab command unchanged, setting only its host word to "梁".
 */
#include "BusiModel/Commands/Slabs/unDisposeBoardInGirderCommand.h"

KVLD_DEFINE_CLASS(TCaDisposeBoardInGirderCommand, TCaDisposeBoardInWallCommand,
                  &kvld::NewCommandObject<TCaDisposeBoardInGirderCommand>, {})

TCaDisposeBoardInGirderCommand::TCaDisposeBoardInGirderCommand() { SetHostWord("梁"); }
