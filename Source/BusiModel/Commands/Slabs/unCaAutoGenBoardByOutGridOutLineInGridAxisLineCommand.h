#pragma once
// Slabs in rings of outer and inner beams, picked in two rounds: first the
// outer beams (a right click ends the round), then the inner ones, which
// must run parallel to the axis net. The edges lie on the outer beams' outer
// faces and on the axes the inner beams stand on.
#include "BusiModel/Commands/Slabs/unCaAutoGenBoardByLinesCommand.h"

#include <string>
#include <vector>

class TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand : public TCaAutoGenBoardByLinesCommand {
    KVLD_CLASS(TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand, TCaAutoGenBoardByLinesCommand)

public:
    TCaAutoGenBoardByOutGridOutLineInGridAxisLineCommand();
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void GetHint(std::string& Hint) override;
    // The first round only turns to the inner beams; the second generates.
    bool DoExecute() override;
    bool PickShape(const GPointF& Model) override;

    bool GetOuterPhase() const { return FOuterPhase; }
    const std::vector<TCaDigitizerShape*>& GetOuterPicks() const { return FOuterPicks; }

protected:
    double SegmentOffset(const TGCompLineSeg& Segment, TCaDigitizerShape* Shape, bool Ccw) override;

private:
    std::vector<TCaDigitizerShape*> FOuterPicks;
    bool FOuterPhase = true;
};
