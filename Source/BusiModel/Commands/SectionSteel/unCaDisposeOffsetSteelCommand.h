#pragma once
// "偏移布筋": a long bar at a distance from a picked base bar, in the direction
// of the cursor. The distance follows the cursor in the number box, or is
// typed there and taken by Enter; the bar keeps its base bar, angle and
// distance, so it follows the base bar.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>

class TCaDisposeOffsetSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeOffsetSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeOffsetSteelCommand();

    // Enter in the number box: the bar at this distance, unless it overlaps
    // a placed bar or the text is no number.
    void SetDistance(const std::string& Text);

    bool DoExecute() override;
    bool DoFinish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint Point) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint Point) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint Point) override;

    std::int32_t BaseNumber = 0;
    GPointF BaseCentre;
    GPointF CursorPoint;
    std::string DistanceText;

private:
    // The new bar from DistanceText and the cursor's direction, placed unless
    // it overlaps; then a new base bar is picked.
    void Place();
    // The direction from the base bar to the cursor, in radians.
    double Angle() const;

    double FDistance = 0;
};
