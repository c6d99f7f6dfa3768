#pragma once
// Places a round wall (or any line area of the current definition) from its
// centre and a typed radius: the user picks the centre, the starter asks the
// radius before the execution, and one closed line area of the round division
// is created about the centre with a round line-area graphic. Each centre
// runs one execution and the command waits for the next.
#include "BusiModel/Commands/Placement/unCaBaseSelectAndCreateCommand.h"

#include <functional>

class TCaDisposeCommandManager;

class TCaDisposeWallInRoundCommand : public TCaBaseDisPoseLineAreaCommand {
    KVLD_CLASS(TCaDisposeWallInRoundCommand, TCaBaseDisPoseLineAreaCommand)

public:
    // With the centre stored: execute, then reset.
    void DoPointAdded() override;
    // False and nothing without a radius; else the circle about the centre.
    bool DoExecute() override;
    bool DoReset() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override { Hint = "选择圆心"; }
    // The centre: a snapped point, or one typed in the vertex positioning
    // dialog when that is on.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    void SetRadius(double Radius);
    double GetRadius() const { return FRadius; }
    bool GetRadiusSet() const { return FRadiusSet; }

    // The lowest radius the entry accepts: half the "线宽" of the current
    // definition's current template component, or the entry's own lower bound
    // without one.
    static double RadiusLowerBound();

    // The radius entry: gets the bounds, answers false on Cancel. Installed by
    // the forms; without it no radius is given.
    using TRadiusDialog = std::function<bool(double Lower, double Upper, double& Radius)>;
    static void SetRadiusDialog(TRadiusDialog Dialog);

    // The starter's radius step before each execution: the entry and, on OK,
    // the undo transaction of the execution and the radius.
    static void WireRadiusEntry(TCaDisposeCommandManager& Manager, TCaBaseCommand& Command);

private:
    double FRadius = 0;
    bool FRadiusSet = false;
};

namespace kvld {

// The bounds of the typed radius.
inline constexpr double kRadiusEntryLowest = -99999999;
inline constexpr double kRadiusEntryHighest = 1000000;

} // namespace kvld
