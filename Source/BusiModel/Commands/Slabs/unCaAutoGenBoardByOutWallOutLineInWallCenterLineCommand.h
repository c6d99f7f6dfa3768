#pragma once
// Slabs in rooms of outer and inner walls: the edges lie on the outer faces
// of the walls placed as outer walls and on the centre lines of the others.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand, TCaAutoGenBoardByLinesCommand)

public:
    TCaAutoGenBoardByOutWallOutLineInWallCenterLineCommand();

protected:
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;
};
