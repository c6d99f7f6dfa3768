#pragma once
// Slabs in rooms of walls parallel to the axis net, whose edges lie on the
// axes the walls stand on.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByWallAxisLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByWallAxisLineCommand, TCaAutoGenBoardByLinesCommand)

public:
    TCaAutoGenBoardByWallAxisLineCommand();

protected:
    bool AxisParallelPick() const override { return true; }
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;
};
