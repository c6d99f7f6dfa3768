#pragma once
// "三点画弧": an arc hoop through the centres of three long bars picked in
// order, the start bar, a bar the arc passes and the end bar; it refers to
// them by number and so follows them. Three collinear centres drop the third
// pick; the same three bars in the same order are refused.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

#include <string>
#include <vector>

class TCaDisposeHSByThreeCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeHSByThreeCommand, TCaBaseDisposeSteelCommand)

public:
    bool IsHoopCommand() const override { return true; }
    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoReset() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    // The picked bars' numbers in picking order, at most three.
    std::vector<std::string> PickedNumbers;

private:
    void DropThirdPick();
    bool HasSameArcHoop() const;
};
