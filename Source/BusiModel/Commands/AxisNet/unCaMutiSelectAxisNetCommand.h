#pragma once
// The rubber band of the axis-net editor: a press with nothing under it spans
// a rectangle, and every net whose outline lies inside it is selected. The
// band ends when the button is let go elsewhere or pressed a second time;
// moving with the button up drops it without selecting.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

class TCaMutiSelectAxisNetCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaMutiSelectAxisNetCommand, TCaAxisNetEditCommand)

public:
    bool HasHint() override { return false; }
    // The band's first corner, taken only while it has none.
    void AddFirstPoint(TCaImagePoint ImagePoint);
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

private:
    // A second corner differing from the first in X and in Y.
    void AddSecondPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint);
};
