#pragma once
// Slabs in rings of beams whose edges lie on the axes the beams stand on.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

class TCaAutoGenBoardByGridAxisLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByGridAxisLineCommand, TCaAutoGenBoardByLinesCommand)

public:
    TCaAutoGenBoardByGridAxisLineCommand();

protected:
    // The first plan shape under the point, selected, no message.
    TCaDigitizerShape* HitShape(const GPointF& Model) override;
    // A beam; with a foundation definition current only a foundation beam;
    // anything else otherwise. A refused hit stays selected.
    bool AcceptsHit(TCaDigitizerShape& Shape) override;
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;
};
