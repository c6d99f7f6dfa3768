#pragma once
// A round slab of the current definition: the user picks the centre (snapped,
// positioned by typed offsets when the drawing setting asks so) and types the
// radius; each click is one execution that makes a slab of 144 vertices whose
// round area data keeps the radius and the centre.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeBoardInRoundCommand : public TCaBaseDisPoseAreaCommand {
    KVLD_CLASS(TCaDisposeBoardInRoundCommand, TCaBaseDisPoseAreaCommand)

public:
    // The radius in mm waiting for the next execution.
    void SetRadius(double Radius);
    bool IsArmed() const { return FArmed; }

    // One stored point executes at once and resets.
    void DoPointAdded() override;
    // Asks the radius of the view when none waits; without one nothing is made.
    bool DoExecute() override;
    bool DoReset() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择圆心"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    bool PositionVertex(int X, int Y, TCaImagePoint& ImagePoint);
    // The round slab about the point's model point (or its snap point).
    void BuildCircle(GPointF Point, double Radius);

private:
    bool FArmed = false;
    double FRadius = 0;
};
