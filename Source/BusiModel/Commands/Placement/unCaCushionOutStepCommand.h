#pragma once
// Cushion out-steps by picking: each click on a cushion pushes its outline out
// by the command's distance, as a whole or on its selected side, until the
// command is ended. Started by class name from a definition's drawing command;
// the starter sets the distance (0 leaves the cushion as it is).
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <string>

class TCaBaseShape;

class TCaCushionEntireOutStepCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaCushionEntireOutStepCommand, TCaBaseSelectAndCreateCommand)

public:
    void DoPointAdded() override;
    bool RepaintOnMouseDown() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请选择垫层图元"; }
    // A left click on a cushion applies the out-step; it picks no point.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    // The placed shape's sheet component is of sub-class "垫层".
    static bool IsCushion(TCaBaseShape* Shape);
    double GetDistance() const { return FDistance; }
    void SetDistance(double Distance) { FDistance = Distance; }

private:
    double FDistance = 0;
};

class TCaCushionSideOutStepCommand : public TCaBaseSelectAndCreateCommand {
    KVLD_CLASS(TCaCushionSideOutStepCommand, TCaBaseSelectAndCreateCommand)

public:
    void DoPointAdded() override;
    bool RepaintOnMouseDown() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "请选择要生成垫层的基础构件图元"; }
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    static bool IsCushion(TCaBaseShape* Shape) { return TCaCushionEntireOutStepCommand::IsCushion(Shape); }
    double GetDistance() const { return FDistance; }
    void SetDistance(double Distance) { FDistance = Distance; }

private:
    double FDistance = 0;
};
