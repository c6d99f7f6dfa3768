#pragma once
// "编辑弯钩": a clicked hoop takes the bend hook angle chosen in the editor's
// bend-angle panel, which opens next to the click; the next hoop can be
// clicked at once.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <string>

class TCaEditHoopSteelBendCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaEditHoopSteelBendCommand, TCaBaseDisposeSteelCommand)

public:
    // A choice in the bend-angle box.
    void SetBendAngle(const std::string& Text);

    bool DoExecute() override;
    bool DoStart() override;
    bool DoReset() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;

    std::string BendAngle;
    TCaCustomSteelDigitizerShape* Hoop = nullptr;
};
