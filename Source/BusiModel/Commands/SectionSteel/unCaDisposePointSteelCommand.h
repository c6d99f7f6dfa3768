#pragma once
// "点式布筋": one long bar where the left button clicks, snapped to a grid
// point or a key point of the section; a bar that would overlap a placed one
// is refused. A right click hides the placement-mode panel and ends.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"

class TCaDisposePointSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposePointSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposePointSteelCommand();

    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;


private:
    // The snapped point, else the point itself.
    TCaImagePoint Snapped(TCaImagePoint Point) const;
};
