#pragma once
// "轴线延长": a straight axis is chosen, then every axis clicked next is met by
// it: both are lengthened to where their lines cross, as far as they do not
// reach there already. The chosen axis stays chosen for further clicks; a
// right click drops it, and with none chosen ends the command.
#include "BusiModel/Commands/AxisNet/unCaAxisLineEditCommand.h"

class TCaBeeLineAxis;

class TCaAxisLineExtendCommand : public TCaAxisLineEditCommand {
    KVLD_CLASS(TCaAxisLineExtendCommand, TCaAxisLineEditCommand)

public:
    void GetHint(std::string& Hint) override;
    // Every net deselected, no axis chosen.
    bool Start() override;
    bool DoStart() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The chosen axis and the second one extended; the second is forgotten.
    bool DoExecute() override;
    bool Finish() override;

    // Both axes lengthened to the crossing of their lines (the end nearer to
    // it moves and is marked changed); parallel axes are left alone.
    static void ExtendTo(TCaBaseAxis& Chosen, TCaBaseAxis& Second);

    int GetStage() const { return FChosen ? 1 : 0; }

private:
    TCaBaseAxis* FSecond = nullptr;
};
