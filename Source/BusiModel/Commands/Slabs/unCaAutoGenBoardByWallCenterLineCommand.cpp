#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByWallCenterLineCommand.h"

KVLD_DEFINE_CLASS(TCaAutoGenBoardByWallCenterLineCommand, TCaAutoGenBoardByLinesCommand,
                  &kvld::NewCommandObject<TCaAutoGenBoardByWallCenterLineCommand>, {})
