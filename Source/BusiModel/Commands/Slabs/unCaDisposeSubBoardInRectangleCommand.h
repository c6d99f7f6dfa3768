#pragma once
// A rectangular opening in the slab selected on the board: each click asks
// the length (along X) and width (along Y), then the opening is cut about the
// (snapped) centre, refused when it would cross the slab's edge.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

class TCaDisposeSubBoardInRectangleCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaDisposeSubBoardInRectangleCommand, TCaBaseSelectAndCreateCommand)

public:
    void SetSize(double Length, double Width);
    bool IsArmed() const { return FArmed; }

    void DoPointAdded() override;
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择矩形板洞的中心"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    void BuildOpening(GPointF Point, double Length, double Width);
    TCaDigitizerShape* FindHostShape(TCaDigitizerShape& Opening);

private:
    bool FArmed = false;
    double FLength = 0;
    double FWidth = 0;
};
