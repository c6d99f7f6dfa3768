#pragma once
// "布置轴网": the whole axis system is placed on the sheet by one pick, its
// insertion point landing there (snapped to the drawing), inside the sheet's
// work area when it has one. One undo step captioned for the class.
#include "BusiModel/Commands/AxisNet/unCaAxisSystemCommand.h"

class TCaAxisNetDisposeCommand : public TCaAxisSystemCommand {
    KVLD_CLASS(TCaAxisNetDisposeCommand, TCaAxisSystemCommand)

public:
    void GetHint(std::string& Hint) override { Hint = "请选择轴网布置位置"; }
    // The view's permission; without a view it may start.
    bool CanStart() override;
    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void DoPointAdded() override;
    bool DoExecute() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The nets where a click at the pointer (or the snapped point) places them.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

protected:
    // The mediator's own link becomes a copy of the sheet's.
    void MediatorSet() override;
};
