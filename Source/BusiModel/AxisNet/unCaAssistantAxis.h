#pragma once
// A free straight axis of the assistant net, drawn by two picks: it keeps the
// ends the user picked, takes no part in renumbering, has no tick marks, and
// its number hangs at its own begin point rather than at the layout's start.
#include "BusiModel/AxisNet/unCaBeeLineAxis.h"

class TCaAssistantAxis : public TCaBeeLineAxis {
    KVLD_CLASS(TCaAssistantAxis, TCaBeeLineAxis)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaAssistantAxis() { SetNoRenumber(true); }

    // Number points at 2, 3 and 3.5 bubble radii from the begin point, along
    // the net's rotation (left and right sides) or the rotation plus the net's
    // and the axis's own angle (lower and upper sides).
    void PlaceNumberPoints(double AxisAngle, double RotateAngle) override;
    void DrawTick(TCaAxisPoint&, ICaAxisNetCanvas&, double, const kvld::TViewTransform&) override {}
};
