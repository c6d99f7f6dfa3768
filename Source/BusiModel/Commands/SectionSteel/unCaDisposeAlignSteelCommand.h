#pragma once
// "对齐布筋": a new long bar level with one picked bar and plumb with another,
// at the crossing of the horizontal through the first and the vertical
// through the second; it follows both bars later. A right click after one
// pick starts over, with none ends the tool.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>

class TCaDisposeAlignSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeAlignSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeAlignSteelCommand();

    void DoPointAdded() override;
    bool DoExecute() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::int32_t FirstNumber = 0;
    std::int32_t SecondNumber = 0;
    GPointF FirstCentre;
    // The cursor's X at the first bar's Y: where the new bar goes.
    GPointF FootPoint;
    GPointF SecondCentre;
    GPointF CursorPoint;

private:
    void FollowCursor(const TCaImagePoint& Point);
};
