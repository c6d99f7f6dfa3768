#pragma once
// Slabs in rooms of walls whose edges lie on the walls' outer faces: every
// edge moves out of the room by half the wall's line width.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByWallOutLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByWallOutLineCommand, TCaAutoGenBoardByLinesCommand)

protected:
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;
};
