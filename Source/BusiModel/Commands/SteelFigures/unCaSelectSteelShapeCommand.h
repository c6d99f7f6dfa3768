#pragma once
// The selection commands of the bar figure editor: a click through the
// mediator, and the rubber band between a mouse-down and its mouse-up.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"

class TCaSteelImageMediator;
class TCaSteelImageProxy;

class TCaBaseSelectSteelShapeCommand : public TCaBaseCommand {
    KVLD_CLASS(TCaBaseSelectSteelShapeCommand, TCaBaseCommand)

public:
    TCaSteelImageMediator* SteelImageMediator = nullptr;
    TCaSteelImageProxy* SteelImageProxy = nullptr;
    bool RepaintOnMouseDown() override { return FModified; }

protected:
    bool FModified = false;
};

class TCaSelectSteelShapeCommand : public TCaBaseSelectSteelShapeCommand {
    KVLD_CLASS(TCaSelectSteelShapeCommand, TCaBaseSelectSteelShapeCommand)

public:
    // A left click selects at the drawing point with the view's scale.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
};

class TCaMutiSelectSteelShapeCommand : public TCaBaseSelectSteelShapeCommand {
    KVLD_CLASS(TCaMutiSelectSteelShapeCommand, TCaBaseSelectSteelShapeCommand)

public:
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "单开始画构件"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void DoPointAdded() override;
    // With both corners: the vertices of the selected shapes inside the box,
    // else every element wholly inside it.
    bool DoExecute() override;
};
