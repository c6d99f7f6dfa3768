#pragma once
// Slabs in rooms of walls whose edges lie on the walls' centre lines.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByWallCenterLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByWallCenterLineCommand, TCaAutoGenBoardByLinesCommand)
};
