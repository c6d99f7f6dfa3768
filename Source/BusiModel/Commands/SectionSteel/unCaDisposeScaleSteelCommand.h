#pragma once
// "比例布筋": a long bar on the line through two bars at a ratio of their
// distance. The two bars are picked one after the other or both by their
// steel line; the ratio follows the cursor's foot on the line in the number
// box (negative behind the start bar, above 1 beyond the end bar) or is typed
// there and taken by Enter.
#include "BusiModel/Commands/SectionSteel/unCaBaseDisposeSteelCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <string>

class TCaDisposeScaleSteelCommand : public TCaBaseDisposeSteelCommand {
    KVLD_CLASS(TCaDisposeScaleSteelCommand, TCaBaseDisposeSteelCommand)

public:
    TCaDisposeScaleSteelCommand();

    // Enter in the number box: the bar at this ratio, unless it overlaps a
    // placed bar or the text is no number.
    void SetRatio(const std::string& Text);

    bool DoStart() override;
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

    std::int32_t StartNumber = 0;
    std::int32_t EndNumber = 0;
    GPointF StartCentre;
    GPointF CurrentPoint;
    GPointF EndCentre;
    std::string RatioText;

private:
    // The bar at RatioText, placed unless it overlaps; then a new start bar
    // is picked.
    void Place();

    double FRatio = 0;
};
