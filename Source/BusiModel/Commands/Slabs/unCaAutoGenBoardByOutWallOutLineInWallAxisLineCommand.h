#pragma once
// Slabs in rooms of outer and inner walls: the edges lie on the outer walls'
// outer faces and on the axes the inner walls stand on; an inner wall must
// run parallel to the sheet's axis net.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand, TCaAutoGenBoardByLinesCommand)

public:
    TCaAutoGenBoardByOutWallOutLineInWallAxisLineCommand();

protected:
    bool AcceptsHit(TCaDigitizerShape& Shape) override;
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;

private:
    bool IsInnerWall(TCaDigitizerShape* Shape) const;
    bool IsOuterWall(TCaDigitizerShape* Shape) const;
};
