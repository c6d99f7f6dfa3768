#pragma once
// A round opening in the slab selected on the board: each click asks the
// radius, then the (snapped) centre is stored and the opening of 145
// vertices is cut, refused when it would cross the slab's edge.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeSubBoardInRoundCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaDisposeSubBoardInRoundCommand, TCaBaseSelectAndCreateCommand)

public:
    void SetRadius(double Radius);
    bool IsArmed() const { return FArmed; }

    void DoPointAdded() override;
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择板洞的圆心位置"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    void BuildOpening(GPointF Point, double Radius);
    TCaDigitizerShape* FindHostShape(TCaDigitizerShape& Opening);

private:
    // The radius box's answer checked; the radius set when it passes.
    void TakeRadius(const std::string& Text);

    bool FArmed = false;
    double FRadius = 0;
};
